/*
 * Runs the screens around play: loading, the start of a new game, the in-game menu and the revive.
 * The menu doubles as the game-over screen, told apart by isGameOverScreen. Its requests wait a
 * frame and end in SetMenuOpen, where panel, flag and event change together. The revive button
 * only raises the respawn event, which the menu answers by closing.
 */
#include "game/ui/SceneFlowPanels.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/Label.h"
#include "game/floors/Hall_Master.h"

namespace Tolvane {

REGISTER_COMPONENT(GameManager_ToggleLoadingUI);
REGISTER_COMPONENT(GameManager_ToggleNewGameUI);
REGISTER_COMPONENT(GameManager_ToggleBackToMainUI);
REGISTER_COMPONENT(GameManager_ToggleRespawnUI);

// --- Loading ---

void GameManager_ToggleLoadingUI::ToggleLoadingUI() const {
    const auto loadingUI = FindUI("CanvasLoading");
    if (!loadingUI) return;
    GameManager_Master& master = *GameMaster();

    const auto screens = loadingUI->children();
    const auto chosen = random().pick(screens);
    // Exactly one screen is left on, whichever was showing before.
    for (const auto& screen : screens) screen->setActive(screen == chosen);
    // With a player in the scene and 12 days left this reads "D-DAY 12"; without one it shows the
    // title.
    chosen->find<engine::Label>("TextLoadingDDay")->text =
        Player() ? engine::concat("D-DAY ", master.remainingDays) : "VARNHOLM";

    PlayGameSound(gameSounds::ClickSound);
    // A flip, so the same call both shows and hides the screen, and calls have to come in pairs.
    Flip(loadingUI);
    master.isLoadingOn = !master.isLoadingOn;
    master.CallEventLoadingUIToggle();
}

// --- New game ---

void GameManager_ToggleNewGameUI::onFirstFrame() {
    // On a floor the canvases are left as they are; elsewhere everything but the main menu is
    // switched off.
    if (Hall_Master::_instance) return;
    for (const auto& canvas : FindUI()->children()) canvas->setActive(canvas->name() == "CanvasMainMenu");
}

void GameManager_ToggleNewGameUI::ToggleNewGameUI() const {
    GameManager_Master& master = *GameMaster();
    PlayGameSound(gameSounds::MainClickSound);
    // The two canvases trade places only if exactly one of them is on, which onFirstFrame sets up
    // by leaving the main menu alone.
    Flip(FindUI("CanvasMainMenu"));
    Flip(FindUI("CanvasNewGameStart"));
    master.isNewGameUIOn = !master.isNewGameUIOn;
    master.CallEventNewGameUIToggle();
}

// --- In-game menu ---

void GameManager_ToggleBackToMainUI::onEnable() {
    using Self = GameManager_ToggleBackToMainUI;
    backToMainUI = FindUI("CanvasBackToMain");
    OnClick("CanvasExit/PanelExit/ButtonExit", &Self::MobileCheckForBackToMainUIToggleRequest);
    listen(GameMaster()->EventCloseCurrentCanvas, &Self::ToggleCloseMenuUI);
    listen(GameMaster()->EventGameOver, &Self::OpenForGameOver);
    listen(GameMaster()->EventPlayerRespawn, &Self::CloseAfterRevive);
}

void GameManager_ToggleBackToMainUI::onUpdate() {
    if (IsDesktop() && Hall_Master::_instance && input().keyReleased("Escape"))
        MobileCheckForBackToMainUIToggleRequest();
}

void GameManager_ToggleBackToMainUI::MobileCheckForBackToMainUIToggleRequest() {
    if (!MayOpen()) return;
    after(nextFrame(), [this] {
        if (MayOpen()) SetMenuOpen(true);  // another panel may have opened meanwhile
    });
}

void GameManager_ToggleBackToMainUI::ToggleCloseMenuUI() {
    // The close event reaches every panel, so a menu that is not up ignores it. So does the
    // game-over screen, which only a revive ends.
    if (backToMainUI->isSwitchedOn() && !isGameOverScreen) after(nextFrame(), [this] { SetMenuOpen(false); });
}

void GameManager_ToggleBackToMainUI::OpenForGameOver() {
    // The old value tells whether this screen is already due, so a repeated game over schedules
    // nothing more.
    if (std::exchange(isGameOverScreen, true)) return;
    after(nextFrame(), [this] {
        // Over a panel that slipped in first, this one would flip the locks open again.
        if (GameMaster()->isMoveStop) GameMaster()->CallEventCloseCurrentCanvas();
        Show(FindUI("CanvasCloseCanvas"), false);
        // A menu that was already open ignores the close event, since isGameOverScreen is set.
        // This call then only hides its two buttons.
        SetMenuOpen(true);
    });
}

void GameManager_ToggleBackToMainUI::CloseAfterRevive() {
    // The mark is cleared at once and the menu closes a frame later, so SetMenuOpen brings the two
    // buttons back. A respawn without a game-over screen changes nothing.
    if (std::exchange(isGameOverScreen, false)) after(nextFrame(), [this] { SetMenuOpen(false); });
}

bool GameManager_ToggleBackToMainUI::MayOpen() const {
    // Not on the stairs either, where the touch button is hidden: a save there would cut the walk short.
    return !GameMaster()->isMoveStop && !isGameOverScreen && !GameMaster()->isExiting;
}

void GameManager_ToggleBackToMainUI::SetMenuOpen(bool open) const {
    // The game-over screen has no close button, so nothing may open on top of it.
    for (const std::string_view button : {"PanelSettings", "PanelQuest"})
        Show(backToMainUI->find(button), !isGameOverScreen);
    // Raising the event without a real change would flip the movement, pause and cursor locks the
    // wrong way.
    if (backToMainUI->isSwitchedOn() == open) return;
    PlayGameSound(gameSounds::ClickSound);
    backToMainUI->setActive(open);
    GameMaster()->isMenuUIOn = open;
    GameMaster()->CallEventMenuUIToggle();
}

// --- Revive ---

void GameManager_ToggleRespawnUI::onEnable() {
    respawnButton = FindUI("CanvasBackToMain/PanelPlayerRespawn/ButtonPlayerRespawn");
    OnClick(respawnButton, &GameManager_ToggleRespawnUI::MobileChargeResourceRespawnButton);
}

void GameManager_ToggleRespawnUI::MobileChargeResourceRespawnButton() const {
    if (GameMaster()->isBuyUI) return;
    // The count is tested here, not lowered: at 0 the click is refused, from 1 up it goes through.
    if (GameMaster()->revive < 1) {
        Refuse();
    } else {
        ClickPlayerRespawn();
    }
}

void GameManager_ToggleRespawnUI::ClickPlayerRespawn() const {
    PlayGameSound(gameSounds::PlayerLevelUp);
    GameMaster()->CallEventPlayerRespawn();
}

}  // namespace Tolvane
