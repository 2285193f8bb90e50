#include "game/core/flow/GameManager_GoToTheScene.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "game/floors/Hall_Master.h"
#include "game/ui/SceneFlowPanels.h"

namespace Tolvane {
namespace {

/// How long a scene remembers that it began a new game or resumed one.
constexpr float kStartFlagSeconds = 2.0f;
// Metres. A saved position beyond these is in no room, and the player would fall for ever.
constexpr float kFarthestPosition = 1000.0f;
constexpr float kFarthestFromMesh = 1.0f;

constexpr std::string_view kNewGameKey = "IsNewGame";
constexpr std::string_view kResumeStartKey = "IsResumeStart";
constexpr std::string_view kResumeSceneKey = "IsResumeScene";
constexpr std::string_view kPositionXKey = "isPlayerLoadPositionX";
constexpr std::string_view kPositionZKey = "isPlayerLoadPositionZ";

}  // namespace

REGISTER_COMPONENT(GameManager_GoToTheScene);

void GameManager_GoToTheScene::onCreate() {
    LoadGotoScene();
}

void GameManager_GoToTheScene::onEnable() {
    GameManager_Master& master = *GameMaster();
    if (master.isNewGame) {
        master.CallEventStateNew();
    } else {
        master.CallEventStateLoad();
    }
    listen(master.EventGoToMenuScene, &GameManager_GoToTheScene::GoToMenuScene);
    listen(master.EventGoToNewGameScene, &GameManager_GoToTheScene::GoToNewGameScene);
    listen(master.EventGoToResumeScene, &GameManager_GoToTheScene::GoToResumeScene);
    listen(master.EventGoToFloorScene, &GameManager_GoToTheScene::GoToFloorScene);
    ListenToState(&GameManager_GoToTheScene::NewGotoScene, &GameManager_GoToTheScene::SaveGotoScene,
                  &GameManager_GoToTheScene::LoadGotoScene);
}

engine::Sequence GameManager_GoToTheScene::CoruSetPlayerResumePos() {
    // An arrival by the elevator moves the player in this same frame, but later: its sequence began later.
    co_await nextFrame();
    co_await nextFrame();
    Player()->setLocalPosition(StartPosition());

    co_await seconds(kStartFlagSeconds);
    GameMaster()->isNewGame = false;
    GameMaster()->isResumeStart = false;
}

engine::Vec3 GameManager_GoToTheScene::StartPosition() const {
    if (GameMaster()->isNewGame) return newGamePosition;
    if (!GameMaster()->isResumeStart) return engine::kZero;
    const engine::Vec3 saved{store().getFloat(kPositionXKey), 0.0f, store().getFloat(kPositionZKey)};
    const bool isIndoors =
        length(saved) < kFarthestPosition && navigation().samplePosition(saved, kFarthestFromMesh);
    return isIndoors ? saved : Hall_Master::_instance->elevatorTransPlayer->position();
}

void GameManager_GoToTheScene::GoToMenuScene() {
    CheckSaveLoadScene(scenes::MainMenu);
}

void GameManager_GoToTheScene::GoToNewGameScene() {
    GameMaster()->isNewGame = true;
    GameMaster()->isResumeStart = false;
    CheckSaveLoadScene(scenes::OfFloor(floors::StorageFloor));
}

void GameManager_GoToTheScene::GoToResumeScene() {
    // That game was left before its first save: whatever else the store holds is of the game before.
    if (GameMaster()->isNewGame) {
        GoToNewGameScene();
        return;
    }
    GameMaster()->isResumeStart = true;
    CheckSaveLoadScene(scenes::OfFloor(GameMaster()->isResumeScene));
}

void GameManager_GoToTheScene::GoToFloorScene(std::string_view floor) {
    GameMaster()->isResumeStart = false;  // the saved position is of this floor
    CheckSaveLoadScene(scenes::OfFloor(floor));
}

void GameManager_GoToTheScene::CheckSaveLoadScene(std::string_view sceneName) {
    get<GameManager_ToggleLoadingUI>()->ToggleLoadingUI();
    start(CoruCheckSaveLoadScene(std::string(sceneName)));
}

engine::Sequence GameManager_GoToTheScene::CoruCheckSaveLoadScene(std::string sceneName) {
    co_await nextFrame();
    if (!GameMaster()->isBattle) GameMaster()->CallEventStateSave();
    co_await nextFrame();
    world().requestScene(sceneName);
}

void GameManager_GoToTheScene::NewGotoScene() const {
    GameMaster()->isResumeScene = floors::StorageFloor;
}

void GameManager_GoToTheScene::SaveGotoScene() const {
    const GameManager_Master& master = *GameMaster();
    if (!master.isBattle) {
        SaveFlag(kNewGameKey, master.isNewGame);
        SaveFlag(kResumeStartKey, master.isResumeStart);
        store().setString(kResumeSceneKey, master.isResumeScene);
    }
    if (Player()) {
        store().setFloat(kPositionXKey, Player()->localPosition().x);
        store().setFloat(kPositionZKey, Player()->localPosition().z);
    }
}

void GameManager_GoToTheScene::LoadGotoScene() {
    GameManager_Master& master = *GameMaster();
    // A missing flag reads as true, but losing this one must not let a new game overwrite a saved one.
    const bool hasSave = store().has(kPositionXKey);
    master.isNewGame = store().getInt(kNewGameKey, hasSave ? 1 : 0) == 0;
    master.isResumeStart = LoadFlag(kResumeStartKey);
    if (!Hall_Master::_instance) master.isResumeScene = store().getString(kResumeSceneKey);
    if (Player()) start(CoruSetPlayerResumePos());
}

}  // namespace Tolvane
