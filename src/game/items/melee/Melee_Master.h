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

    HUB_EVENT(EventPlayerInput);  ///< an attack starts
    HUB_EVENT(EventHit, const engine::Collision&, engine::Ref<engine::Object>);
    HUB_EVENT(EventHitApplyForce, engine::Ref<engine::Object>);
    engine::Event<> EventMeleeReset;
    HUB_EVENT(EventChangeMeleeAttack);

    void CallEventMeleeRest() { EventMeleeReset.raise(); }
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
