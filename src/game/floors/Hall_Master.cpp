#include "game/floors/Hall_Master.h"

#include "engine/scene/Register.h"

namespace Tolvane {

REGISTER_COMPONENT(Hall_Master);

void Hall_Master::onCreate() {
    _instance = this;
    FindAnchors();
    SetCurrentHallFloor();
}

void Hall_Master::FindAnchors() {
    const auto anchors = object().parent()->find("Stage_N_00/Stage_Objects/Temp_Objects");
    elevatorTransPlayer = anchors->find("Elevator_Trans/ElevatorPlayer");
    elevatorTransCamera = anchors->find("Elevator_Trans/ElevatorCamera");
    exitTransPlayer = anchors->find("Exit_Trans/ExitPlayer");
    exitTransCamera = anchors->find("Exit_Trans/ExitCamera");
}

void Hall_Master::SetCurrentHallFloor() const {
    if (GameMaster()) GameMaster()->isResumeScene = _hallFloor;
}

}  // namespace Tolvane
