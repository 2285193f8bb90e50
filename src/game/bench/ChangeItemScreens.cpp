/*
 * Fills the change tab's two lists and moves a tapped item to the other side. Each refresh copies
 * the children of one holder into a list and builds rows whose taps carry an index into that list.
 * A tap starts a sequence that waits briefly, checks that the item is still under the same holder
 * and then sends the move event through the item's Item_Master.
 */
#include "game/bench/ChangeItemScreens.h"

#include "engine/scene/Register.h"
#include "game/items/Item_Master.h"
#include "game/player/inventory/CarriedKinds.h"

namespace Tolvane {

using namespace engine;

namespace {

std::string ContentOf(std::string_view panel) {
    return concat("CanvasBenchPopup/PanelChangeItem/", panel, "/Scroll View/Viewport/Content");
}

}  // namespace

REGISTER_COMPONENT(Room_ChangeInventoryItem);
REGISTER_COMPONENT(Room_ChangeStorageItem);

void Room_ChangeInventoryItem::onEnable() {
    ListenToInventory(&Room_ChangeInventoryItem::UpdateClickToChangeInventoryItem);
    listen(GameMaster()->EventMakeItemUIToggle, &Room_ChangeInventoryItem::UpdateClickToChangeInventoryItem);
}

void Room_ChangeInventoryItem::UpdateClickToChangeInventoryItem() {
    if (!GameMaster()->isBenchUIOn) return;
    listChangeInventoryItem = inventoryPlayerParent->children();
    // The index is resolved at the tap and the sequence keeps the item itself, so a rebuild during
    // the wait can't change which item moves.
    FillItemRows(*this, uiButton, *FindUI(ContentOf("PanelBenchInventoryItem")), listChangeInventoryItem,
                 [this](int index) { start(PlaceItemInStorage(ItemAt(listChangeInventoryItem, index))); });
}

Sequence Room_ChangeInventoryItem::PlaceItemInStorage(Ref<Object> item) {
    co_await seconds(timeToPlaceInStorage);
    // The item may have left the inventory during the wait, for example through an earlier tap on
    // the same row.
    if (!IsHeldBy(item, inventoryPlayerParent)) co_return;
    item->setActive(true);
    item->get<Item_Master>()->CallEventMoveRoom(findTagged(tags::RoomStorage));
    co_await nextFrame();
    playerMaster->get<Player_InventoryEmptyHand>()->ActivateInventoryFist();
}

void Room_ChangeStorageItem::onEnable() {
    roomStorageAll = findTagged(tags::RoomStorage);
    for (Event<>* event : {&GameMaster()->EventMakeItemUIToggle, &GameMaster()->EventChangeToMoveItem,
                           &GameMaster()->EventStorageUIToggle}) {
        listen(*event, &Room_ChangeStorageItem::UpdateClickToChangeStorageItem);
    }
}

void Room_ChangeStorageItem::UpdateClickToChangeStorageItem() {
    if (!GameMaster()->isBenchUIOn) return;
    listChangeStorageItem = roomStorageAll->children();
    FillItemRows(*this, uiButton, *FindUI(ContentOf("PanelStorageItem")), listChangeStorageItem,
                 [this](int index) { start(PlaceItemInInventory(ItemAt(listChangeStorageItem, index))); });
}

Sequence Room_ChangeStorageItem::PlaceItemInInventory(Ref<Object> item) {
    co_await seconds(timeToPlaceInInventory);
    if (!IsHeldBy(item, roomStorageAll)) co_return;
    item->setActive(true);
    item->get<Item_Master>()->CallEventMoveAction(inventoryPlayerParent);
    // The item was switched on only for the event. The rows are then rebuilt whether or not it
    // moved, so one too heavy to take shows again.
    item->setActive(false);
    UpdateClickToChangeStorageItem();
}

}  // namespace Tolvane
