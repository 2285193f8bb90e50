#pragma once

#include "engine/scene/Component.h"

namespace Tolvane {

/// The event hub of a throwable or a burn zone.
class Throwing_Master : public engine::Component {
public:
    /// The player has thrown it. Only a bottle's break clears this; the pool does not.
    bool isCanBroken = false;
    FIELDS(isCanBroken)

    engine::Event<> EventGrenadeExplode;   ///< lights the fuse
    engine::Event<> EventFireBombExplode;  ///< arms a fire bomb
    engine::Event<> EventBrokenExplode;    ///< arms a bottle
    engine::Event<> EventExplodeAfter;     ///< it has gone off
    engine::Event<> EventThrowingOnGround;
    engine::Event<> EventThrowingThrow;  ///< the player wants to throw it
    engine::Event<> EventNPCThrow;

    void CallEventGrenadeExplode() { EventGrenadeExplode.raise(); }
    void CallEventFireBombExplode() { EventFireBombExplode.raise(); }
    void CallEventBrokenExplode() { EventBrokenExplode.raise(); }
    void CallEventExplodeAfter() { EventExplodeAfter.raise(); }
    void CallEventThrowingOnGround() { EventThrowingOnGround.raise(); }
    void CallEventThrowingThrow() { EventThrowingThrow.raise(); }
    void CallEventNPCThrow() { EventNPCThrow.raise(); }
};

/// Base of the components that sit beside a throwable's hub.
class ThrowingComponent : public engine::Component {
protected:
    void onCreate() override { throwingMaster = get<Throwing_Master>(); }

    engine::Ref<Throwing_Master> throwingMaster;
};

}  // namespace Tolvane
