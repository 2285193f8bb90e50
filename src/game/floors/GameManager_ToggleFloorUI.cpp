/*
 * Runs the elevator's floor panels, the level each floor asks for, and the walk over the stairs on
 * arrival. A new game draws the levels, while loading restores them and then raises the event that
 * leads to StartExiting(). That either ends the arrival at once or starts a coroutine that moves
 * `pastFloor` step by step to `currentFloor`. Arrays here are indexed by position in floors::All,
 * whereas `pastFloor` and `currentFloor` hold floor numbers; kFloors translates between the two.
 */
#include "game/floors/GameManager_ToggleFloorUI.h"

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager_Language.h"
#include "game/floors/Hall_Master.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(GameManager_ToggleFloorUI);

namespace {

struct FloorFacts {
    int number;  ///< there is no floor 0, though the stairs count a step there
    std::string_view label;
    int leastLevel;  ///< each game draws the unlock level anew
    int mostLevel;
};
// Must keep the order of floors::All, since the same index is used for both. The numbers must
// ascend too, because loading takes the first and last as the limits for `pastFloor`.
constexpr std::array<FloorFacts, floors::Count> kFloors{{{-2, "B2", 20, 24},
                                                         {-1, "B1", 1, 1},
                                                         {1, "1", 10, 14},
                                                         {2, "2", 3, 4},
                                                         {3, "3", 1, 1},
                                                         {4, "4", 40, 44},
                                                         {5, "5", 45, 49}}};

constexpr float kStepSeconds = 2.0f;
constexpr std::array kLostOnStairs{resources::Metal, resources::Cloth, resources::Alcohol, resources::Parts};
constexpr int kMostLost = 3;
constexpr int kHurtOnceIn = 3;  ///< steps

constexpr std::string_view kLevelKey = "IsLevel";
constexpr std::string_view kUseElevatorKey = "IsUseElevator";
constexpr std::string_view kPastFloorKey = "isPastFloor";
constexpr std::string_view kFogKey = "CurrentFog";
constexpr std::string_view kWalkPanel = "CanvasExiting/PanelExiting/";

}  // namespace

void GameManager_ToggleFloorUI::onEnable() {
    for (std::size_t floor = 0; floor < floors::Count; ++floor) {
        // The floor's button and the panel's own ButtonNoFloor share one request, so the second
        // closes what the first opened. `floor` is captured by value because the loop variable is
        // gone by the time of a click.
        const auto request = [this, floor] { CheckForFloorUIToggleRequest(floor); };
        OnClick(FloorButton(floor), request);
        OnClick(FloorUI(floor)->findDescendant("ButtonNoFloor"), request);
    }
    ListenToState([this] { after(nextFrame(), &GameManager_ToggleFloorUI::NewFloor); },
                  &GameManager_ToggleFloorUI::SaveFloor, [this] { start(CorLoadFloor()); });
    listen(GameMaster()->EventStartExiting, &GameManager_ToggleFloorUI::StartExiting);
}

// --- The panel ---

Ref<Object> GameManager_ToggleFloorUI::FloorButton(std::size_t floor) const {
    return FindUI(
        concat("CanvasElevatorUI/PanelElevatorUI/Scroll View/Viewport/Content/Button", floors::All[floor]));
}

Ref<Object> GameManager_ToggleFloorUI::FloorUI(std::size_t floor) const {
    return FindUI(concat("CanvasElevatorUI/Panel", floors::All[floor], "UI"));
}

void GameManager_ToggleFloorUI::CheckForFloorUIToggleRequest(std::size_t floor) const {
    // Panels answer only while `isMoveStop` is set and there is a player to compare levels with.
    if (!GameMaster()->isMoveStop || !Player()) return;
    // The level itself is enough: a floor drawn at 22 opens to a player of level 22 and shows the
    // message to one of level 21.
    if (OnPlayer<Player_Master>()->playerLevel >= isFloorLevel[floor]) {
        ToggleFloorUI(floor);
    } else {
        ShowMessage(Texts().textLevelIsLow);
    }
}

void GameManager_ToggleFloorUI::ToggleFloorUI(std::size_t floor) const {
    // The floor the player stands on has no panel to open.
    if (floor == Hall_Master::_instance->FloorIndex()) return;
    Flip(FloorUI(floor));
    // Read back after the flip, so the flag matches what is on screen. The event comes last, for
    // its listeners to find the flag up to date.
    GameMaster()->isFloorUIOn[floor] = FloorUI(floor)->isSwitchedOn();
    GameMaster()->CallEventFloorUIToggle(floors::All[floor]);
}

void GameManager_ToggleFloorUI::SetTextFloorLevel() const {
    const auto playerMaster = OnPlayer<Player_Master>();
    for (std::size_t floor = 0; floor < floors::Count; ++floor) {
        Label& label = *FloorButton(floor)->find<Label>("PanelFloorLevel/TextFloorLevel");
        label.text =
            floors::All[floor] == floors::StorageFloor ? "Storage" : concat("Lv. ", isFloorLevel[floor]);
        // Without a player the colours stay as they are; the texts are still set.
        if (playerMaster)
            label.color = playerMaster->playerLevel < isFloorLevel[floor] ? colors::red : colors::white;
    }
}

void GameManager_ToggleFloorUI::SetCurrentFloor() const {
    const auto hall = Hall_Master::_instance;
    if (!hall) return;
    GameMaster()->currentFloor = kFloors[hall->FloorIndex()].number;
    hall->floorNumStr = kFloors[hall->FloorIndex()].label;
    Show(FloorButton(hall->FloorIndex())->find("ImageCurrentFloorShow"), true);
}

// --- Saving ---

int GameManager_ToggleFloorUI::DrawFloorLevel(std::size_t floor) const {
    // The upper end of range() is exclusive, hence the 1. B2 gives 20 to 24, and B1, with 1 and 1,
    // always gives 1.
    return random().range(kFloors[floor].leastLevel, kFloors[floor].mostLevel + 1);
}

void GameManager_ToggleFloorUI::NewFloor() {
    for (std::size_t floor = 0; floor < floors::Count; ++floor) {
        isFloorLevel[floor] = DrawFloorLevel(floor);
        // The fog goes into the store, not into the hall.
        if (Hall_Master::_instance) store().setFloat(concat(kFogKey, floor), 0.0f);
    }
    SetTextFloorLevel();
    // Makes StartExiting() skip the stairs, as a new game has no earlier floor to walk from.
    GameMaster()->isUseElevator = true;
}

void GameManager_ToggleFloorUI::SaveFloor() const {
    // Without a hall nothing was loaded, and zeros would unlock every floor.
    const auto hall = Hall_Master::_instance;
    if (!hall) return;
    for (std::size_t floor = 0; floor < floors::Count; ++floor) {
        // Levels are stored under the floor's name but fog under its index, so a new order of
        // floors would give the stored fog to other floors.
        store().setInt(concat(kLevelKey, floors::All[floor]), isFloorLevel[floor]);
        store().setFloat(concat(kFogKey, floor), hall->currentFog[floor]);
    }
    SetTextFloorLevel();
    SaveFlag(kUseElevatorKey, GameMaster()->isUseElevator);
    // The floor being saved becomes the start of the next walk over the stairs.
    GameMaster()->pastFloor = kFloors[hall->FloorIndex()].number;
    store().setInt(kPastFloorKey, GameMaster()->pastFloor);
}

Sequence GameManager_ToggleFloorUI::CorLoadFloor() {
    co_await nextFrame();
    const auto hall = Hall_Master::_instance;
    if (!hall) co_return;
    for (std::size_t floor = 0; floor < floors::Count; ++floor) {
        const int saved = LoadCount(concat(kLevelKey, floors::All[floor]));
        // Real levels start at 1, so a stored value of zero or less counts as missing and is drawn
        // anew.
        isFloorLevel[floor] = saved > 0 ? saved : DrawFloorLevel(floor);
        hall->currentFog[floor] = LoadAmount(concat(kFogKey, floor));
    }
    GameMaster()->isUseElevator = LoadFlag(kUseElevatorKey);
    GameMaster()->pastFloor =
        clamp(store().getInt(kPastFloorKey), kFloors.front().number, kFloors.back().number);

    co_await nextFrame();
    SetTextFloorLevel();  // the player's level has been loaded by now
    GameMaster()->CallEventStartExiting();
}

// --- The arrival ---

void GameManager_ToggleFloorUI::StartExiting() {
    GameManager_Master& master = *GameMaster();
    // A resumed game or a ride in the elevator has no stairs to show, so the end is announced
    // without a start.
    if (master.isResumeStart || master.isUseElevator) {
        master.CallEventExitingEnd();
        return;
    }
    // Set before the coroutine starts, because its loop runs only while this flag is up.
    master.isExiting = true;
    master.CallEventExitingStart();
    start(CoruExiting());
}

// Walks one floor number at a time, counting 0 as a step. From -1 to 2 it passes 0, 1 and 2: three
// steps, or 8 seconds with the opening wait. If `isExiting` is cleared during a wait, no further
// step is taken and the end event is not raised here.
Sequence GameManager_ToggleFloorUI::CoruExiting() {
    const auto master = GameMaster();
    SetCurrentFloor();
    SetBasementText();
    co_await seconds(kStepSeconds);
    while (master->isExiting && master->pastFloor != master->currentFloor) {
        const bool upwards = master->pastFloor < master->currentFloor;
        master->pastFloor += upwards ? 1 : -1;
        SetBasementText();
        Show(FindUI(concat(kWalkPanel, upwards ? "ImageExitingUp" : "ImageExitingDown")), true);
        // Runs beside the wait below, so the losses of a step do not lengthen it.
        start(CoruPlayerUseExit());
        co_await seconds(kStepSeconds);
    }
    if (!master->isExiting) co_return;
    master->isExiting = false;
    master->CallEventExitingEnd();
}

// Charges the player for one step: 1 to 3 of a random resource and, one time in three, the same
// amount of health. A step that costs 2 cloth can thus also cost 2 health.
Sequence GameManager_ToggleFloorUI::CoruPlayerUseExit() {
    const std::string_view resource = random().pick(kLostOnStairs);
    const int quantity = random().range(1, kMostLost + 1);
    const bool exitingDmg = random().range(0, kHurtOnceIn) == 0;
    co_await nextFrame();
    GameMaster()->CallEventCheckCanDropResource(resource, quantity);
    if (exitingDmg) OnPlayer<Player_Master>()->CallEventPlayerHealthDeduction(static_cast<float>(quantity));
}

void GameManager_ToggleFloorUI::SetBasementText() const {
    const int number = GameMaster()->pastFloor;
    // There is no floor 0, so the text of the previous step stays during it. Going up from -1, it
    // reads "B 1", "B 1", then "1".
    if (number == 0) return;
    FindUI<Label>(concat(kWalkPanel, "TextExiting"))->text =
        number < 0 ? concat("B ", -number) : toText(number);
}

}  // namespace Tolvane
