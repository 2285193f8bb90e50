/*
 * Passes on the gain or loss of an enemy's target, and updates myTarget once the handlers have
 * run.
 */
#include "game/enemies/Enemy_Master.h"

#include "engine/scene/Register.h"

namespace Tolvane {

REGISTER_COMPONENT(Enemy_Master);

void Enemy_Master::CallEventEnemySetNavTarget(engine::Ref<engine::Object> targTransform) {
    EventEnemySetNavTarget.raise(targTransform);
    myTarget = targTransform;
}

void Enemy_Master::CallEventEnemyLostTarget() {
    EventEnemyLostTarget.raise();
    myTarget = nullptr;
}

}  // namespace Tolvane
