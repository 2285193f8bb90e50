#pragma once

#include "engine/scene/Component.h"

namespace Tolvane {

/// The event hub of a breakable object. Hitters look for it on the object of the collider they hit.
class Destructible_Master : public engine::Component {
public:
    engine::Event<int> EventDeductHealth;
    engine::Event<> EventDestroyMe;
    engine::Event<> EventHealthLow;  ///< with every hit that leaves half of the health or less

    void CallEventDeductHealth(int healthToDeduct) { EventDeductHealth.raise(healthToDeduct); }
    void CallEventDestroyMe() { EventDestroyMe.raise(); }
    void CallEventHealthLow() { EventHealthLow.raise(); }
};

/// Base of the components that sit beside a breakable object's hub.
class DestructibleComponent : public engine::Component {
protected:
    void onCreate() override { destructibleMaster = get<Destructible_Master>(); }

    engine::Ref<Destructible_Master> destructibleMaster;
};

}  // namespace Tolvane
