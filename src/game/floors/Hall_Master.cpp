/*
 * Prepares a floor when its scene is created and then answers events. Creation publishes the
 * instance, finds the arrival points and numbers the stages, and enabling connects the handlers
 * for fog, light, map, exit doors and saved state. Other components reach the floor through the
 * shared instance and raise its events, and the handlers here act on the stage list and the fog
 * limits. Hall_EnemyAllDead sits on the same object and turns the hub's event about dead enemies
 * into the end of the battle.
 */
#include "game/floors/Hall_Master.h"

#include <algorithm>

#include "engine/render/Highlight.h"
#include "engine/render/Light.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/floors/Stage_EnemySpawner.h"
#include "game/floors/Stage_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Hall_Master);
REGISTER_COMPONENT(Hall_EnableHall);
REGISTER_COMPONENT(Hall_EnemyAllDead);

namespace {
constexpr int kLeastMaxFog = 50;
constexpr int kMostMaxFog = 99;
constexpr float kCameraLightInDarkness = 2.0f;

constexpr std::string_view kMaxFogKey = "MaxFog";
constexpr std::string_view kExitDoors = "Doors/DoorExit";
constexpr std::string_view kMap = "CanvasMiniMapUI/PanelImageMiniMapUI";
}  // namespace

void Hall_Master::onCreate() {
    _instance = this;
    directionalLightTrans = findNamed("DirectionalLights");
    FindAnchors();
    UpdateStageAll();
    SetCurrentHallFloor();
}

void Hall_Master::onEnable() {
    listen(EventFogFullOn, &Hall_Master::ChangeFullFogOnOther);
    listen(EventFogFullOff, &Hall_Master::ChangeFullFogOffOther);
    listen(EventDeactiveAllStage, &Hall_Master::CheckDeactiveAllStage);
    if (!GameMaster()) return;

    GameManager_Master& master = *GameMaster();
    listen(master.EventMiniMapUIToggle, &Hall_Master::CheckCanSpawnNpcStage);
    listen(master.EventMiniMapUIToggle, &Hall_Master::CheckElevatorResource);
    listen(master.EventExitingStart, &Hall_Master::ChangeFullFogOnOther);
    listen(master.EventExitingEnd, &Hall_Master::ChangeFullFogOffOther);
    listen(master.EventBattleStart, &Hall_Master::DisableExitDoor);
    listen(master.EventStateNew, [this] { Stage_EnemySpawner::ForgetAllStages(store()); });
    // Saving runs within the event, so it writes the limits as they are at that moment. Drawing
    // and loading wait for the next frame, so code that runs in the meantime still sees the old
    // limits.
    ListenToState([this] { after(nextFrame(), &Hall_Master::SetNewMaxFog); }, &Hall_Master::SaveMaxFog,
                  [this] { after(nextFrame(), &Hall_Master::LoadMaxFog); });
}

// The arrival points lie in the lobby, which is a sibling of the hall under the same parent. The
// path to them is not checked, so each floor scene needs a lobby with these objects.
void Hall_Master::FindAnchors() {
    const auto anchors = object().parent()->find(concat(Stage_Master::kLobby, "/Stage_Objects/Temp_Objects"));
    elevatorTransPlayer = anchors->find("Elevator_Trans/ElevatorPlayer");
    elevatorTransCamera = anchors->find("Elevator_Trans/ElevatorCamera");
    exitTransPlayer = anchors->find("Exit_Trans/ExitPlayer");
    exitTransCamera = anchors->find("Exit_Trans/ExitCamera");
}

void Hall_Master::SetCurrentHallFloor() const {
    if (GameMaster()) GameMaster()->isResumeScene = _hallFloor;
}

// --- Stages ---

void Hall_Master::UpdateStageAll() {
    // Numbers start at 0 and follow the order of the children; siblings without the stage tag use
    // up no number. The list and the counter are not cleared first, so this may run only once for
    // an instance.
    for (const auto& sibling : object().parent()->children()) {
        if (!sibling->hasTag(tags::Stage)) continue;
        listStageAll.push_back(sibling);
        sibling->get<Stage_Master>()->myStageNum = stageCounter++;
    }
}

void Hall_Master::CheckDeactiveAllStage() const {
    // Each stage, the current one included, receives the number of the stage to keep, and what to
    // do with it is left to the stage's listeners. Whoever raises the event must therefore set
    // currentStageNum beforehand.
    for (const auto& stage : listStageAll) stage->get<Stage_Master>()->CallEventDisableStage(currentStageNum);
}

// --- Fog ---

int Hall_Master::DrawMaxFog() const {
    // The 1 is added because the upper end of the range is left out: both 50 and 99 can be drawn.
    return random().range(kLeastMaxFog, kMostMaxFog + 1);
}

void Hall_Master::SetNewMaxFog() {
    for (int& most : maxFog) most = DrawMaxFog();
}

void Hall_Master::SaveMaxFog() const {
    // The keys are MaxFog0, MaxFog1 and so on by place in floors::All, so reordering that list
    // would give the saved limits to other floors.
    for (std::size_t i = 0; i < floors::Count; ++i) store().setInt(concat(kMaxFogKey, i), maxFog[i]);
}

void Hall_Master::LoadMaxFog() {
    for (std::size_t i = 0; i < floors::Count; ++i) {
        const int saved = LoadCount(concat(kMaxFogKey, i));
        // A missing or zero entry gets a fresh limit. A limit of 0 would count as reached at the
        // very next increase, and the floor would be in full fog at once.
        maxFog[i] = saved > 0 ? saved : DrawMaxFog();
    }
}

// Full fog and the exit events both end here. No count is kept of who asked for darkness, so the
// last call decides. The directional lights are switched before the lamp is looked up, and so
// change even when there is no camera rig.
void Hall_Master::SetDarkness(bool dark) const {
    Show(directionalLightTrans, !dark);
    const auto rig = findTagged(tags::PlayerCamera);
    const auto lamp = rig ? rig->findDescendant("PointLightCamera") : nullptr;
    if (!lamp) return;
    Light& cameraLight = *lamp->get<Light>();
    cameraLight.intensity = dark ? kCameraLightInDarkness : 1.0f;
    cameraLight.setEnabled(dark);
}

// --- The map ---

void Hall_Master::CheckCanSpawnNpcStage() {
    // The toggle event comes for closing as well as for opening, and the numbers are only needed
    // when the map opens.
    if (!GameMaster()->isMiniMapUIOn) return;
    canSpawnNpcNum = static_cast<int>(std::ranges::count_if(
        listStageAll, [](const Ref<Object>& stage) { return stage->get<Stage_Master>()->canNpcSpawn; }));
    const auto map = FindUI(kMap);
    map->find<Label>("Text_MiniMapCurrentFloor")->text = floorNumStr;
    map->find<Label>("PanelMiniMapSpawnText/Text _MiniMapSpawnStageNum")->text = toText(canSpawnNpcNum);
    // The total shown is one less than the number of stages: with 12 stages, numbered 0 to 11, it
    // reads "/ 11".
    map->find<Label>("PanelMiniMapSpawnText/Text _MiniMapStageAllNum")->text = concat("/ ", stageCounter - 1);
}

// Each row of the elevator panel's list bears the name of the template that it was made from.
void Hall_Master::CheckElevatorResource() const {
    const auto list = FindUI(kMap)->find("Scroll View MiniMapReInfo/Viewport/Content");
    // Cleared before the map's state is tested, so that closing the map empties the list and
    // opening it does not double the rows.
    for (const auto& old : list->children()) old->destroy();
    if (!GameMaster()->isMiniMapUIOn) return;

    const auto rows = FindUI(concat("CanvasElevatorUI/Panel", _hallFloor, "UI/Panel", _hallFloor,
                                    "Info/Scroll View FloorInfo/Viewport/Content"));
    for (const auto& row : rows->children()) {
        if (row->isSwitchedOn()) instantiate(world().templateNamed(row->name()), list);
    }
}

// --- The way out ---

void Hall_Master::CheckLastDayExitDoor() {
    const auto doors = object().find(kExitDoors);
    // On other days listDoorExit stays empty, which turns the later highlight calls into loops
    // over nothing.
    if (!doors || !GameManager_TodayDate::_instance->IsEscapeDay()) return;
    listDoorExit = doors->children();
    after(nextFrame(), [this] { HighlightExitDoors(true); });
}

// Runs at the start of each battle, whatever the day. The doors are looked up again because
// listDoorExit may be empty.
void Hall_Master::DisableExitDoor() const {
    if (const auto doors = object().find(kExitDoors)) doors->setLayer(layers::Default);
    HighlightExitDoors(false);
}

// The highlight of the door itself is the use detector's, which switches it off when the player looks away.
void Hall_Master::HighlightExitDoors(bool on) const {
    // Every door in the list must have a child "Leaves" with a Highlight, as the result is used
    // unchecked.
    for (const auto& door : listDoorExit) {
        Highlight& beacon = *door->find<Highlight>("Leaves");
        beacon.highlighted = on;
        beacon.setEnabled(on);
    }
}

// --- The end of a battle ---

void Hall_EnemyAllDead::onEnable() {
    listen(get<Hall_Master>()->EventCheckEnemyIsAllDead, &Hall_EnemyAllDead::CurrentlyStageClear);
}

void Hall_EnemyAllDead::CurrentlyStageClear() const {
    // Cleared before the events, so that listeners already find the battle over. Hall_Door, for
    // one, refuses the player's use while this is set.
    GameMaster()->isBattle = false;
    GameMaster()->CallEventBattleEnd();
    GameMaster()->CallEventCheckQuestChange();
}

}  // namespace Tolvane
