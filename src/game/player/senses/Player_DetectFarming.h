#pragma once

#include <vector>

#include "game/player/PlayerComponent.h"

namespace Tolvane {

/// While the exchange panel is open, keeps the list of the items that lie around the player. It raises
/// Player_Master::EventFarmingItem with each new list.
class Player_DetectFarming : public PlayerComponent {
public:
    float farmingRange = 2.0f;  ///< metres
    engine::LayerMask applicableItemLayer;
    std::vector<engine::Ref<engine::Object>> listChangeFarmingItem;
    FIELDS(farmingRange, applicableItemLayer, listChangeFarmingItem)

    void CheckFarmingBool();

private:
    void onEnable() override;
    void FarmingOn();
    void FarmingOff();
};

}  // namespace Tolvane
