#pragma once

#include <functional>
#include <string>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// The first knock type whose flag is set; a flinch if none is.
std::string_view KnockTypeOf(bool upper, bool back, bool down);

/// The event hub of an item or a farming spot. An item's kind is its tag, its pool key its name and its place
/// its parent. Handlers listen only while the item is switched on, so whoever raises an event on a carried or
/// stored item switches it on first.
class Item_Master : public GameComponent {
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
    HUB_EVENT(EventResetHandIk);        ///< it leaves the hands
    HUB_EVENT(EventSetHandIk);          ///< it enters the hands
    engine::Event<> EventObjectDrop;
    HUB_EVENT(EventFarmingDrop);
    HUB_EVENT(EventItemInformation);
    HUB_EVENT(EventDetectingFxOn);
    HUB_EVENT(EventDetectingFxOff);
    HUB_EVENT(EventItemSell);
    HUB_EVENT(EventPlayItemSound);
    HUB_EVENT(EventItemRespawn);  ///< the pool has just handed it out
    engine::Event<engine::Ref<engine::Object>> EventPickupAction;
    HUB_EVENT(EventPickUpTriggerItem, engine::Ref<engine::Object>);
    engine::Event<engine::Ref<engine::Object>> EventMoveAction;
    HUB_EVENT(EventMoveRoom, engine::Ref<engine::Object>);  ///< a move whatever the item weighs
    HUB_EVENT(EventDurabilityDeduction, float);
    HUB_EVENT(EventDurabilityIncrease, float);

    /// Takes the item from the world to `tParent`, unless it is too heavy for the player.
    void CallEventPickupAction(engine::Ref<engine::Object> tParent);
    /// Moves it to `tParent`; if it is not on the player yet, only if it is not too heavy.
    void CallEventMoveAction(engine::Ref<engine::Object> tParent);

    /// These three also tell the player's list of the item's kind.
    void CallEventObjectThrow();
    void CallEventObjectPickup();
    void CallEventObjectMove();
    void CallEventObjectDrop();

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
};

/// Base of the components that sit beside an item's hub.
class ItemComponent : public GameComponent {
protected:
    void onCreate() override { itemMaster = get<Item_Master>(); }

    /// Calls `step` once a frame for as long as the item is in the hands. It first lets a frame pass, since
    /// the inventory switches an item on before it marks it as held.
    engine::Sequence WhileInHands(std::function<void()> step);

    engine::Ref<Item_Master> itemMaster;
};

}  // namespace Tolvane
