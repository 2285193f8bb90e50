/*
 * Opens and closes the game-over panel and keeps the count of revives. A change is decided at once
 * but reaches the hub's fields a frame later, in a coroutine; until then isGameOverAhead and
 * reviveAhead hold the coming values, and a save made in between stores those. The isDead flag
 * makes deaths and respawns alternate, so repeated events have no effect.
 */
#include "game/core/flow/GameManager_GameOver.h"

#include <utility>

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/ui/PanelLocks.h"
#include "game/ui/SceneFlowPanels.h"

namespace Tolvane {
namespace {

constexpr std::string_view kGameOverKey = "IsGameOver";
constexpr std::string_view kReviveKey = "IsRevive";

}  // namespace

REGISTER_COMPONENT(GameManager_GameOver);

void GameManager_GameOver::onEnable() {
    panelGameOver = FindUI("CanvasBackToMain/PanelGameOver");
    panelRespawn = FindUI("CanvasBackToMain/PanelPlayerRespawn");
    listen(GameMaster()->EventGameOver, &GameManager_GameOver::TurnOnGameOverPanel);
    listen(GameMaster()->EventPlayerRespawn, &GameManager_GameOver::TurnOffGameOverPanel);
    ListenToState(&GameManager_GameOver::NewGameOver, &GameManager_GameOver::SaveGameOver,
                  &GameManager_GameOver::LoadGameOver);
}

void GameManager_GameOver::TurnOnGameOverPanel() {
    // The day clock raises this event again while the loss lasts, so only the first may start the
    // coroutine.
    if (std::exchange(isDead, true)) return;
    isGameOverAhead = true;
    start(CoruTurnOnGameOverPanel());
}

engine::Sequence GameManager_GameOver::CoruTurnOnGameOverPanel() {
    co_await nextFrame();
    // Other components can see the flag for a frame before the panel appears.
    GameMaster()->isGameOver = true;
    Arrived(isGameOverAhead, true);
    co_await nextFrame();
    Show(panelGameOver, true);
    if (panelRespawn) OfferRevive();
}

void GameManager_GameOver::OfferRevive() const {
    const int day = get<GameManager_TodayDate>()->todayDate;
    const int revives = GameMaster()->revive;
    const bool isTooLate = day >= GameMaster()->lastDay;
    // With 2 revives before the last day, the panel shows with its button; with 0 it shows without
    // one; with 2 on the last day it stays hidden.
    panelRespawn->setActive(revives <= 0 || !isTooLate);
    Show(get<GameManager_ToggleRespawnUI>()->respawnButton, revives > 0);
    panelRespawn->find<engine::Label>("PanelSurvivalDay/TextLastToday")->text = engine::toText(day);
    panelRespawn->find<engine::Label>("PanelRevive/TextReviveCurrent")->text = engine::toText(revives);
}

void GameManager_GameOver::TurnOffGameOverPanel() {
    // A respawn without a death before it costs no revive.
    if (!std::exchange(isDead, false)) return;
    isGameOverAhead = false;
    // Counts from a value still on its way, if there is one, since the hub's count is not yet
    // lowered: 2 left gives 1 here.
    if (panelRespawn) reviveAhead = reviveAhead.value_or(GameMaster()->revive) - 1;
    start(CoruTurnOffGameOverPanel());
}

engine::Sequence GameManager_GameOver::CoruTurnOffGameOverPanel() {
    co_await nextFrame();
    GameMaster()->isGameOver = false;
    Arrived(isGameOverAhead, false);
    co_await nextFrame();
    Show(panelGameOver, false);
    if (panelRespawn) {  // without it nothing was offered, and so nothing is spent
        panelRespawn->setActive(false);
        // The revive is spent here; until now reviveAhead only announced it.
        Arrived(reviveAhead, --GameMaster()->revive);
    }
    co_await nextFrame();
    // If a panel has opened during these frames, it still needs the close canvas.
    if (!GameMaster()->isMoveStop) Show(get<GameManager_TogglePlayerMove>()->closeCanvasUI, false);
}

void GameManager_GameOver::NewGameOver() {
    isGameOverAhead = false;
    reviveAhead = revivesOfNewGame;
    start(CorNewGameOver());
}

engine::Sequence GameManager_GameOver::CorNewGameOver() {
    co_await nextFrame();
    GameMaster()->isGameOver = false;
    GameMaster()->revive = revivesOfNewGame;
    Arrived(isGameOverAhead, false);
    Arrived(reviveAhead, revivesOfNewGame);
}

void GameManager_GameOver::SaveGameOver() const {
    SaveFlag(kGameOverKey, isGameOverAhead.value_or(GameMaster()->isGameOver));
    store().setInt(kReviveKey, reviveAhead.value_or(GameMaster()->revive));
}

void GameManager_GameOver::LoadGameOver() {
    // Read here for a save that may come before the next frame, and again in the coroutine for the
    // hub. Such a save writes the same values back, so both reads agree.
    isGameOverAhead = LoadFlag(kGameOverKey);
    reviveAhead = LoadCount(kReviveKey);
    start(CorLoadGameOver());
}

engine::Sequence GameManager_GameOver::CorLoadGameOver() {
    co_await nextFrame();
    GameMaster()->isGameOver = LoadFlag(kGameOverKey);
    GameMaster()->revive = LoadCount(kReviveKey);
    Arrived(isGameOverAhead, GameMaster()->isGameOver);
    Arrived(reviveAhead, GameMaster()->revive);
    co_await nextFrame();
    // A game saved while lost raises its event again, which brings back the panel and sets isDead,
    // so that a respawn is accepted. The menu has no player and skips this.
    if (Player() && GameMaster()->isGameOver) GameMaster()->CallEventGameOver();
}

}  // namespace Tolvane
