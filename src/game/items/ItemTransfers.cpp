/*
 * Moves an item between world, inventory and storage, sells it, drops it or throws it. Pickup and
 * move set the new parent, raise the hub's event and then switch the item off, in that order. Drop
 * and throw go the other way through the hub's Release, and both need the item to be under the
 * player and the game clock to be running.
 */
#include "game/items/ItemTransfers.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"
#include "game/bench/Room_Master.h"
#include "game/items/Item_Info.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Item_Pickup);
REGISTER_COMPONENT(Item_Move);
REGISTER_COMPONENT(Item_Drop);
REGISTER_COMPONENT(Item_Throw);

void Item_Pickup::onEnable() {
    listen(itemMaster->EventPickupAction, &Item_Pickup::CarryOutPickupActions);
    listen(itemMaster->EventItemSell, &Item_Pickup::CarryOutSellActions);
    // Pooled items are used again, so without this reset an item sold once could not be sold a
    // second time.
    listen(itemMaster->EventItemRespawn, [this] { isSold = false; });
}

void Item_Pickup::CarryOutPickupActions(Ref<Object> isTransform) {
    object().setParent(isTransform);
    // Listeners such as Item_SetPosition ask whether the item is under the player, so the parent
    // must be set first. The item is switched off last, while its components have already reacted.
    itemMaster->CallEventObjectPickup();
    object().setActive(false);
}

void Item_Pickup::CarryOutSellActions() {
    // A repeated sell event pays nothing: at a price of 30, two events in a row still bring 30
    // coins.
    if (std::exchange(isSold, true)) return;
    OnPlayer<Player_Master>()->CallEventPickedUpResource(resources::Coins,
                                                         get<Item_Info>()->GetItemSellPrice());
    // The pool runs the rest: the coins are paid, so it must finish even if the item is switched off.
    ObjectPooling_Item::instance->start(SellRoomUpdate());
}

Sequence Item_Pickup::SellRoomUpdate() {
    co_await nextFrame();
    // A stored item is switched off, so it is switched on again before its release. The room hears
    // of the sale one frame later, before the item enters the pool.
    object().setActive(true);
    itemMaster->Release();
    co_await nextFrame();
    if (const auto roomMaster = findTagged<Room_Master>(tags::Room)) roomMaster->CallEventRoomSellStorage();
    ObjectPooling_Item::instance->InsertItemAllQueue(object());
}

void Item_Move::onEnable() {
    listen(itemMaster->EventMoveAction, &Item_Move::CarryOutMoveActions);
    listen(itemMaster->EventMoveRoom, &Item_Move::CarryOutMoveActions);
}

void Item_Move::CarryOutMoveActions(Ref<Object> isTransform) {
    object().setParent(isTransform);
    itemMaster->CallEventObjectMove();
    object().setActive(false);
}

void Item_Drop::onEnable() {
    listen(itemMaster->EventObjectDrop, &Item_Drop::MobileForDropInput);
}

void Item_Drop::MobileForDropInput() {
    if (time().scale > 0.0f && itemMaster->IsUnderPlayer()) DropTransUp();
}

void Item_Drop::DropTransUp() {
    if (!weaponPosition) weaponPosition = findTagged(tags::PlayerInventory);
    // The item is placed before it is released, so that it falls from the hand and not from where
    // it was.
    object().setPose(weaponPosition->position(), weaponPosition->rotation());
    itemMaster->Release();
}

void Item_Throw::CheckForThrowInput() {
    if (!canBeThrown || !IsDesktop() || time().scale <= 0.0f) return;
    if (input().buttonPressed(throwButtonName) && itemMaster->IsUnderPlayer()) CarryOutThrowActions();
}

void Item_Throw::CarryOutThrowActions() {
    // The direction comes from the camera's parent, not from the camera itself.
    const Vec3 throwDirection = findTagged(tags::MainCamera)->parent()->forward();
    // A carried item's bodies are kinematic and would ignore the impulse, so the release comes
    // first.
    itemMaster->Release();
    get<Rigidbody>()->addForce(throwDirection * throwForce, ForceMode::Impulse);
}

}  // namespace Tolvane
