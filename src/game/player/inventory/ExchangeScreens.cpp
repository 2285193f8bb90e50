/*
 * Fills the two lists of the exchange panel and moves the clicked item across: a found item into
 * the inventory, or a carried one out of it. A click starts a sequence that waits, checks that the
 * item can still be moved, raises an event on the item's own master and refreshes the rows. While
 * the panel is closed the refresh does nothing, so the toggle event has to bring the lists up to
 * date.
 */
#include "game/player/inventory/ExchangeScreens.h"

#include "engine/scene/Register.h"
#include "game/items/Item_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Player_ChangeFarmingItem);
REGISTER_COMPONENT(Player_ChangeInventoryItem);

void Player_ChangeFarmingItem::onEnable() {
    listen(GameMaster()->EventFarmingUIToggle, &Player_ChangeFarmingItem::UpdateClickToChangeFarmingItem);
    listen(playerMaster->EventFarmingItem, &Player_ChangeFarmingItem::UpdateClickToChangeFarmingItem);
}

void Player_ChangeFarmingItem::UpdateClickToChangeFarmingItem() {
    if (!GameMaster()->isFarmingItemUIOn) return;
    // A resource goes back to its pool without a word to the inventory, which would have refreshed the list.
    std::erase_if(listChangeFarmingItem, [](const Ref<Object>& item) { return !item || !item->isActive(); });
    // Rows report an index into the list, so the entries that are gone must be removed before the
    // rows are made.
    FillItemRows(*this, uiButton, *FindUI("CanvasFarmingItem/PanelFarmingItem/Scroll View/Viewport/Content"),
                 listChangeFarmingItem, [this](int index) { MoveFarmingItem(index); });
}

void Player_ChangeFarmingItem::MoveFarmingItem(int FarmingItemIndex) {
    // The click is turned into an item at once, since the indices may change during the wait.
    start(PlaceItemInInventory(ItemAt(listChangeFarmingItem, FarmingItemIndex)));
}

Sequence Player_ChangeFarmingItem::PlaceItemInInventory(Ref<Object> item) {
    co_await nextFrame();
    // Two quick clicks on a row start two sequences; the later one can find the item already
    // carried and ends here.
    if (!item || !item->isActive() || IsHeldBy(item, inventoryPlayerParent)) co_return;
    // The hub tests the weight and shows the refusal; a refused item stays where it lies.
    item->get<Item_Master>()->CallEventMoveAction(inventoryPlayerParent);
    co_await nextFrame();
    UpdateClickToChangeFarmingItem();
}

void Player_ChangeInventoryItem::onEnable() {
    ListenToInventory(&Player_ChangeInventoryItem::UpdateClickToChangeInventoryItem);
    listen(GameMaster()->EventFarmingUIToggle, &Player_ChangeInventoryItem::UpdateClickToChangeInventoryItem);
}

void Player_ChangeInventoryItem::UpdateClickToChangeInventoryItem() {
    if (!GameMaster()->isFarmingItemUIOn) return;
    listChangeInventoryItem = inventoryPlayerParent->children();
    FillItemRows(
        *this, uiButton, *FindUI("CanvasFarmingItem/PanelFarmingInventoryItem/Scroll View/Viewport/Content"),
        listChangeInventoryItem, [this](int index) { MoveInventoryItem(index); }, DurabilityBar::Hidden);
}

void Player_ChangeInventoryItem::MoveInventoryItem(int InventoryItemIndex) {
    start(PlaceItemInStorage(ItemAt(listChangeInventoryItem, InventoryItemIndex)));
}

Sequence Player_ChangeInventoryItem::PlaceItemInStorage(Ref<Object> item) {
    co_await seconds(timeToPlaceInStorage);
    // The item may have been used or dropped during the delay, in which case there is nothing to
    // store.
    if (!IsHeldBy(item, inventoryPlayerParent)) co_return;
    // A carried item that is not in the hands is normally inactive, so it is switched on before it
    // is dropped.
    item->setActive(true);
    item->get<Item_Master>()->CallEventObjectDrop();
    UpdateClickToChangeInventoryItem();
}

}  // namespace Tolvane
