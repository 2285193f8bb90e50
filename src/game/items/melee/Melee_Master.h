#pragma once

#include "game/items/Item_Master.h"

namespace Tolvane {

/// The event hub of a melee weapon.
class Melee_Master : public engine::Component {
public:
    bool isInUse = false;        ///< from the start of an attack until its swing window closes
    float stopAnimTime = 0.05f;  ///< seconds for which a strike holds the player's animation
    bool isFireMelee = false;    ///< wins over `isFreezeMelee`
    bool isFreezeMelee = false;
    FIELDS(isInUse, stopAnimTime, isFireMelee, isFreezeMelee)

    engine::Event<> EventPlayerInput;  ///< an attack starts
    engine::Event<const engine::Collision&, engine::Ref<engine::Object>> EventHit;
    engine::Event<engine::Ref<engine::Object>> EventHitApplyForce;
    engine::Event<> EventMeleeReset;
    engine::Event<> EventChangeMeleeAttack;

    void CallEventPlayerInput() { EventPlayerInput.raise(); }
    void CallEventHit(const engine::Collision& hitCollision, engine::Ref<engine::Object> hitTransform) {
        EventHit.raise(hitCollision, hitTransform);
    }
    void CallEventHitApplyForce(engine::Ref<engine::Object> hitTransform) {
        EventHitApplyForce.raise(hitTransform);
    }
    void CallEventMeleeRest() { EventMeleeReset.raise(); }
    void CallEventChangeMeleeAttack() { EventChangeMeleeAttack.raise(); }
};

class Item_Info;

/// Base of the components that sit beside a melee weapon's hub.
class MeleeComponent : public ItemComponent {
protected:
    void onCreate() override;

    engine::Ref<Melee_Master> meleeMaster;
    engine::Ref<Item_Info> itemInfo;
};

}  // namespace Tolvane
