#pragma once

#include "game/items/Item_Master.h"

namespace engine {
class TrajectoryLine;
}

namespace Tolvane {

class Throwing_Master;

/// Draws the arc of the throwable in the hands while the player aims, and arms and launches it on request.
class Item_Throwing : public ItemComponent {
public:
    bool canBeThrown = true;   ///< false from the throw until the pool hands the item out again
    float normalForce = 0.0f;  ///< metres a second
    FIELDS(canBeThrown, normalForce)

    void CheckForThrowItem();
    void RespawnCanThrow() { canBeThrown = true; }

private:
    void onEnable() override;
    void onUpdate() override;
    void onLateUpdate() override;

    void CheckThrowingType();
    void Launch();
    engine::Vec3 LaunchVelocity() const;

    engine::Ref<Throwing_Master> throwingMaster;
    engine::Ref<engine::TrajectoryLine> tp;
    engine::Ref<engine::Object> throwingHitEffect;  ///< marks where the arc ends
};

}  // namespace Tolvane
