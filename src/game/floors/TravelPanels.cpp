/*
 * Drives the panels for travelling between floors. Toggling the elevator panel labels it by the
 * fog; choosing a floor shows that floor's page and records whether the elevator will be used, and
 * the page's Yes button then asks for the trip. A separate component covers the screen between the
 * start and end events of exiting.
 */
#include "game/floors/TravelPanels.h"

#include "engine/scene/Register.h"
#include "engine/ui/Label.h"
#include "game/floors/GameManager_ToggleFloorUI.h"
#include "game/floors/Hall_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(GameManager_ToggleElevatorUI, ToggleElevatorUIEnable, ToggleElevatorUIDisable);
REGISTER_COMPONENT(GameManager_PanelFloor);
REGISTER_COMPONENT(GameManager_ToggleExitingUI);

GameManager_ToggleElevatorUI::GameManager_ToggleElevatorUI()
    : PanelToggle({.path = "CanvasElevatorUI",
                   .flag = &GameManager_Master::isElevatorUIOn,
                   .event = &GameManager_Master::EventElevatorUIToggle,
                   .button = "CanvasElevatorToggle/PanelElevatorToggle/ButtonElevatorToggle"}) {}

// Written on each toggle, so the text follows the fog as it changes between openings.
void GameManager_ToggleElevatorUI::OnToggled(bool /*open*/) {
    panelUI->find<Label>("PanelElevatorUI/TextElevator")->text =
        Hall_Master::_instance->isFogFull ? "Exit" : "Elevator";
}

void GameManager_PanelFloor::onEnable() {
    for (std::size_t floor = 0; floor < floors::Count; ++floor) {
        // The floor is captured by value, so each button keeps its own number after the loop moves
        // on.
        OnClick(get<GameManager_ToggleFloorUI>()->FloorUI(floor)->findDescendant("ButtonYesFloor"),
                [this, floor] { GameMaster()->CallEventGoToFloorScene(floors::All[floor]); });
    }
    listen(GameMaster()->EventFloorUIToggle, &GameManager_PanelFloor::TurnOnFloorPanel);
}

void GameManager_PanelFloor::TurnOnFloorPanel(std::string_view floor) const {
    Show(FindUI(concat("CanvasElevatorUI/Panel", floor, "UI/Panel", floor, "Info")), true);
    CheckhasUseElevator();
}

void GameManager_PanelFloor::CheckhasUseElevator() const {
    GameMaster()->isUseElevator = !Hall_Master::_instance->isFogFull;
}

void GameManager_ToggleExitingUI::onEnable() {
    listen(GameMaster()->EventExitingStart, &GameManager_ToggleExitingUI::EnableExitingUI);
    listen(GameMaster()->EventExitingEnd, &GameManager_ToggleExitingUI::DisableExitingUI);
}

void GameManager_ToggleExitingUI::ShowExitingUI(bool shown) const {
    const auto exitingUI = FindUI("CanvasExiting");
    // Without the canvas the flag stays unchanged too.
    if (!exitingUI) return;
    exitingUI->setActive(shown);
    GameMaster()->isExitingUIOn = shown;
}

}  // namespace Tolvane
