/*
 * Sends the scene-change and close requests out as events, each paired with a sound that travels
 * through the hub's own sound event.
 */
#include "game/core/GameManager_Master.h"

#include "engine/scene/Register.h"
#include "engine/scene/World.h"

namespace Tolvane {

REGISTER_COMPONENT(GameManager_Master, CallEventCloseCurrentCanvas);

void GameManager_Master::CallEventGoToMenuScene() const {
    RaiseWithClick(EventGoToMenuScene);
}

void GameManager_Master::CallEventGoToNewGameScene() const {
    RaiseWithClick(EventGoToNewGameScene);
}

void GameManager_Master::CallEventGoToResumeScene() const {
    RaiseWithClick(EventGoToResumeScene);
}

void GameManager_Master::CallEventCloseCurrentCanvas() const {
    if (!EventCloseCurrentCanvas.hasHandlers()) return;
    EventCloseCurrentCanvas.raise();
    CallEventGameManagerOnceSound(gameSounds::CloseSound);
}

void GameManager_Master::ExitGame() const {
    // Sets a flag on the display and returns, so the caller's remaining code still runs.
    world().display().quitRequested = true;
}

void GameManager_Master::RaiseWithClick(const engine::Event<>& event) const {
    // Tested before the sound, so a button that leads nowhere stays silent.
    if (!event.hasHandlers()) return;
    CallEventGameManagerOnceSound(gameSounds::MainClickSound);
    event.raise();
}

}  // namespace Tolvane
