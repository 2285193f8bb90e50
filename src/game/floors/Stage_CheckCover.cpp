/*
 * Runs two loops at one pace: one tests by overlap whether the spot is free, the other switches
 * the component on or off by the player's distance. Both idle outside battles.
 */
#include "game/floors/Stage_CheckCover.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"

namespace Tolvane {

REGISTER_COMPONENT(Stage_CheckCover);

namespace {
constexpr float kOccupiedWithin = 2.0f;  ///< metres
}

void Stage_CheckCover::onEnable() {
    get<engine::Collider>()->isTrigger = true;
    object().setLayer(layers::Cover);
    restart(nearCheck, CheckNearCanCover());
    // Kept across disabling and so started once; it is the loop that enables a distant spot again.
    if (!distanceCheck) distanceCheck = start(DisableAtADistance());
}

engine::Sequence Stage_CheckCover::DisableAtADistance() {
    while (true) {
        co_await seconds(nextCheckCover);
        if (GameMaster()->isBattle) setEnabled(distance(position(), Player()->position()) < _maxDistance);
    }
}

engine::Sequence Stage_CheckCover::CheckNearCanCover() {
    while (isEnabled()) {
        if (GameMaster()->isBattle)
            isCanCover = !physics().anyOverlap(position(), kOccupiedWithin, myCanCoverLayers);
        co_await seconds(nextCheckCover);
    }
}

}  // namespace Tolvane
