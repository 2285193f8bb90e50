#pragma once

#include "engine/scene/Component.h"
#include "game/core/HubEvent.h"

namespace Tolvane {

/// A general hub for an enemy that walks to a target. The zombies have their own, NPC_Master.
class Enemy_Master : public engine::Component {
public:
    engine::Ref<engine::Object> myTarget;  ///< changes after the handlers of its two events have run
    FIELDS(myTarget)

    HUB_EVENT(EventEnemyDie);
    HUB_EVENT(EventEnemyWalking);
    HUB_EVENT(EventEnemyReachedNavTarget);
    HUB_EVENT(EventEnemyAttack);
    HUB_EVENT(EventEnemyHealthLow);
    HUB_EVENT(EventEnemyHealthRecovered);
    HUB_EVENT(EventEnemyDeductHealth, int);
    HUB_EVENT(EventEnemyIncreaseHealth, int);

    engine::Event<engine::Ref<engine::Object>> EventEnemySetNavTarget;
    engine::Event<> EventEnemyLostTarget;
    void CallEventEnemySetNavTarget(engine::Ref<engine::Object> targTransform);
    void CallEventEnemyLostTarget();
};

}  // namespace Tolvane
