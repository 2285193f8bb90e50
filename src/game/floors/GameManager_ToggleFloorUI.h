#pragma once

#include "game/core/GameComponent.h"

namespace Tolvane {

/// Travel between the floors: the arrival on a floor that was loaded.
class GameManager_ToggleFloorUI : public GameComponent {
private:
    void onEnable() override;

    void NewFloor() const;
    void SaveFloor() const;
    engine::Sequence CorLoadFloor();
    void StartExiting() const;
};

}  // namespace Tolvane
