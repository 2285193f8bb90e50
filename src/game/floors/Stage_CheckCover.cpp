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
}

engine::Sequence Stage_CheckCover::CheckNearCanCover() {
    while (true) {
        if (GameMaster()->isBattle && distance(position(), Player()->position()) < _maxDistance) {
            isCanCover = !physics().anyOverlap(position(), kOccupiedWithin, myCanCoverLayers);
        }
        co_await seconds(nextCheckCover);
    }
}

}  // namespace Tolvane
