#pragma once

#include "game/core/GameComponent.h"

namespace Tolvane {

/// The event hub of a breakable object. Hitters look for it on the object of the collider they hit.
class Destructible_Master : public engine::Component {
public:
    HUB_EVENT(EventDeductHealth, int);
    HUB_EVENT(EventDestroyMe);
    HUB_EVENT(EventHealthLow);  ///< with every hit that leaves half of the health or less
};

/// Base of the components that sit beside a breakable object's hub.
class DestructibleComponent : public GameComponent {
protected:
    void onCreate() override { destructibleMaster = get<Destructible_Master>(); }

    engine::Ref<Destructible_Master> destructibleMaster;
};

}  // namespace Tolvane
