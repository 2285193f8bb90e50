#pragma once

#include "game/player/PlayerComponent.h"

namespace Tolvane {

/// While the exchange panel is open, keeps Player_ChangeFarmingItem's list of the items that lie around the
/// player.
class Player_DetectFarming : public PlayerComponent {
public:
    float farmingRange = 2.0f;  ///< metres
    engine::LayerMask applicableItemLayer;
    FIELDS(farmingRange, applicableItemLayer)

    void CheckFarmingBool();

private:
    void onEnable() override;
    void FarmingOn();
    void FarmingOff();
};

}  // namespace Tolvane
