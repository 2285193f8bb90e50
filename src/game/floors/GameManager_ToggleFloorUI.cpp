#include "game/floors/GameManager_ToggleFloorUI.h"

#include "engine/scene/Register.h"

namespace Tolvane {
namespace {

constexpr std::string_view kUseElevatorKey = "IsUseElevator";

}  // namespace

REGISTER_COMPONENT(GameManager_ToggleFloorUI);

void GameManager_ToggleFloorUI::onEnable() {
    ListenToState(&GameManager_ToggleFloorUI::NewFloor, &GameManager_ToggleFloorUI::SaveFloor,
                  [this] { start(CorLoadFloor()); });
    listen(GameMaster()->EventStartExiting, &GameManager_ToggleFloorUI::StartExiting);
}

void GameManager_ToggleFloorUI::NewFloor() const {
    GameMaster()->isUseElevator = true;
}

void GameManager_ToggleFloorUI::SaveFloor() const {
    SaveFlag(kUseElevatorKey, GameMaster()->isUseElevator);
}

engine::Sequence GameManager_ToggleFloorUI::CorLoadFloor() {
    co_await nextFrame();
    GameMaster()->isUseElevator = LoadFlag(kUseElevatorKey);
    co_await nextFrame();
    GameMaster()->CallEventStartExiting();
}

void GameManager_ToggleFloorUI::StartExiting() const {
    if (GameMaster()->isResumeStart || GameMaster()->isUseElevator) GameMaster()->CallEventExitingEnd();
}

}  // namespace Tolvane
