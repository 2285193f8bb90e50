/*
 * Turns clicks on the menu's buttons into events on the hub and calls to other components, and
 * keeps the stored flag behind the resume button. Most buttons get their handlers on enabling; the
 * resume button waits for the first frame, because its handler depends on hub flags that the
 * new-game and load events set before then. The flag itself travels between hub and store through
 * the three state handlers.
 */
#include "game/core/flow/GameManager_MainMenu.h"

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "game/floors/Hall_Master.h"
#include "game/progress/GooglePlayServiceManager.h"
#include "game/ui/SceneFlowPanels.h"

namespace Tolvane {
namespace {

constexpr std::string_view kFirstGameKey = "IsFirstGame";
constexpr float kUnavailableAlpha = 0.3f;

}  // namespace

REGISTER_COMPONENT(GameManager_MainMenu);

void GameManager_MainMenu::onEnable() {
    const auto master = GameMaster();
    // One toggle serves both ways: the New button opens the question with it and the No button
    // closes it.
    const auto flipQuestion = [this] { get<GameManager_ToggleNewGameUI>()->ToggleNewGameUI(); };
    OnClick("CanvasBackToMain/PanelBackToMain/ButtonBackToMain",
            [master] { master->CallEventGoToMenuScene(); });
    OnClick("CanvasMainMenu/PanelMainMenu/ButtonNew", flipQuestion);
    OnClick("CanvasMainMenu/PanelMainMenu/ButtonAchievement",
            [] { GooglePlayServiceManager::Instance->ShowAchivementUI(); });
    OnClick("CanvasMainMenu/PanelMainMenu/ButtonExit", [master] { master->ExitGame(); });
    OnClick("CanvasNewGameStart/PanelNewGameStart/ButtonYesNewGameStart",
            [master] { master->CallEventGoToNewGameScene(); });
    OnClick("CanvasNewGameStart/PanelNewGameStart/ButtonNoNewGameStart", flipQuestion);
    ListenToState(&GameManager_MainMenu::NewFirstGame, &GameManager_MainMenu::SaveFirstGame,
                  &GameManager_MainMenu::LoadFirstGame);
}

void GameManager_MainMenu::onFirstFrame() {
    BindResumeButton();
    // With a hall present this is a floor, and its clock and pause flag stay as they are.
    if (Hall_Master::_instance) return;
    // The floor before was left from its paused menu.
    time().scale = 1.0f;
    GameMaster()->isPaused = false;
}

void GameManager_MainMenu::BindResumeButton() {
    const auto master = GameMaster();
    const auto button = FindUI("CanvasMainMenu/PanelMainMenu/ButtonResume");
    if (!button) return;
    // A flag missing from the store loads as true, so the key is looked up as well; without that,
    // a first launch would offer a game to resume.
    if (!master->isFirstGame || !store().has(kFirstGameKey)) {
        // No handler is attached in this case, so the button is dimmed and a click on it resumes
        // nothing.
        button->find<engine::Label>("TextResume")->color.a = kUnavailableAlpha;
    } else if (master->isEndGame) {
        OnClick(button, [master] { master->CallEventCheckGameComplete(); });
    } else {
        OnClick(button, [master] { master->CallEventGoToResumeScene(); });
    }
}

void GameManager_MainMenu::NewFirstGame() const {
    GameMaster()->isFirstGame = true;
}

void GameManager_MainMenu::SaveFirstGame() const {
    SaveFlag(kFirstGameKey, GameMaster()->isFirstGame);
}

void GameManager_MainMenu::LoadFirstGame() const {
    GameMaster()->isFirstGame = LoadFlag(kFirstGameKey);
}

}  // namespace Tolvane
