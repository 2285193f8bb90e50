#pragma once

#include "game/core/GameComponent.h"

namespace Tolvane {

/// The event hub of a throwable or a burn zone.
class Throwing_Master : public engine::Component {
public:
    /// The player has thrown it. Only a bottle's break clears this; the pool does not.
    bool isCanBroken = false;
    FIELDS(isCanBroken)

    HUB_EVENT(EventGrenadeExplode);   ///< lights the fuse
    HUB_EVENT(EventFireBombExplode);  ///< arms a fire bomb
    HUB_EVENT(EventBrokenExplode);    ///< arms a bottle
    HUB_EVENT(EventExplodeAfter);     ///< it has gone off
    HUB_EVENT(EventThrowingOnGround);
    HUB_EVENT(EventThrowingThrow);  ///< the player wants to throw it
    HUB_EVENT(EventNPCThrow);
};

/// Base of the components that sit beside a throwable's hub.
class ThrowingComponent : public GameComponent {
protected:
    void onCreate() override { throwingMaster = get<Throwing_Master>(); }

    engine::Ref<Throwing_Master> throwingMaster;
};

}  // namespace Tolvane
