#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tolvane {

/// The event hub of an item or a farming spot. An item's kind is its tag, its pool key its name and its place
/// its parent. Handlers listen only while the item is switched on, so whoever raises an event on a carried or
/// stored item switches it on first.
class Item_Master : public engine::Component {
public:
    bool isWeaponUpdate = false;  ///< this is the item in the player's hands
    bool hasKnockUpper = false;
    bool hasKnockBack = false;
    bool hasKnockDown = false;
    std::string KnockType;  ///< what its hits pass to a zombie; follows from the three flags
    /// The item's root is the player. While a throw, pickup or move is being raised it still tells where the
    /// item came from.
    bool isOnPlayer = false;
    FIELDS(isWeaponUpdate, hasKnockUpper, hasKnockBack, hasKnockDown, KnockType, isOnPlayer)

    engine::Event<> EventObjectThrow;   ///< the item becomes a free body in the world
    engine::Event<> EventObjectPickup;  ///< it becomes carried, from the world
    engine::Event<> EventObjectMove;    ///< it becomes carried or stored, from anywhere
    engine::Event<> EventResetHandIk;   ///< it leaves the hands
    engine::Event<> EventSetHandIk;     ///< it enters the hands
    engine::Event<> EventObjectDrop;
    engine::Event<> EventFarmingDrop;
    engine::Event<> EventItemInformation;
    engine::Event<> EventDetectingFxOn;
    engine::Event<> EventDetectingFxOff;
    engine::Event<> EventItemSell;
    engine::Event<> EventPlayItemSound;
    engine::Event<> EventItemRespawn;  ///< the pool has just handed it out
    engine::Event<engine::Ref<engine::Object>> EventPickupAction;
    engine::Event<engine::Ref<engine::Object>> EventPickUpTriggerItem;
    engine::Event<engine::Ref<engine::Object>> EventMoveAction;
    engine::Event<engine::Ref<engine::Object>> EventMoveRoom;
    engine::Event<float> EventDurabilityDeduction;
    engine::Event<float> EventDurabilityIncrease;

    /// Takes the item from the world to `tParent`, unless it is too heavy for the player.
    void CallEventPickupAction(engine::Ref<engine::Object> tParent);
    /// Moves it to `tParent`; if it is not on the player yet, only if it is not too heavy.
    void CallEventMoveAction(engine::Ref<engine::Object> tParent);
    /// Moves it to `tParent` whatever it weighs.
    void CallEventMoveRoom(engine::Ref<engine::Object> tParent) { EventMoveRoom.raise(tParent); }

    /// These three also tell the player's list of the item's kind.
    void CallEventObjectThrow();
    void CallEventObjectPickup();
    void CallEventObjectMove();
    void CallEventObjectDrop();

    void CallEventResetHandIk() { EventResetHandIk.raise(); }
    void CallEventSetHandIk() { EventSetHandIk.raise(); }
    void CallEventFarmingDrop() { EventFarmingDrop.raise(); }
    void CallEventItemInformation() { EventItemInformation.raise(); }
    void CallEventDetectingFxOn() { EventDetectingFxOn.raise(); }
    void CallEventDetectingFxOff() { EventDetectingFxOff.raise(); }
    void CallEventItemSell() { EventItemSell.raise(); }
    void CallEventPlayItemSound() { EventPlayItemSound.raise(); }
    void CallEventItemRespawn() { EventItemRespawn.raise(); }
    void CallEventPickUpTriggerItem(engine::Ref<engine::Object> tParent) {
        EventPickUpTriggerItem.raise(tParent);
    }
    void CallEventDurabilityDeduction(float duraDmg) { EventDurabilityDeduction.raise(duraDmg); }
    void CallEventDurabilityIncrease(float increase) { EventDurabilityIncrease.raise(increase); }

    /// Whether the item's root is the player at this very moment.
    bool IsUnderPlayer() const;
    /// Takes the item off whatever holds it and raises the throw event.
    void Release();

private:
    void onCreate() override;
    void onFirstFrame() override { CheckIfOnPlayer(); }

    void CheckIfOnPlayer() { isOnPlayer = IsUnderPlayer(); }
    /// Shows the refusal if not.
    bool PassesWeightCheck() const;
    void RaiseHandsEmpty() const;
    void RaiseInventoryChanged() const;
};

/// Base of the components that sit beside an item's hub.
class ItemComponent : public engine::Component {
protected:
    void onCreate() override { itemMaster = get<Item_Master>(); }

    engine::Ref<Item_Master> itemMaster;
};

}  // namespace Tolvane
