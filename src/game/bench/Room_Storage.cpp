/*
 * Lists the stored items by tab, opens the information of a tapped one and sells a whole tab at
 * once. Three events rebuild the rows from the storage's children while the bench is open. Taps
 * and sales then work on that copy, listStorageAll, which may be out of date, so both check that
 * an item is still in the storage before they touch it.
 */
#include "game/bench/Room_Storage.h"

#include "engine/scene/Register.h"
#include "game/bench/Room_Master.h"
#include "game/items/Item_Master.h"

namespace Tolvane {

using namespace engine;

namespace {

constexpr std::string_view kPanel = "CanvasBenchPopup/PanelStorageAll";

}  // namespace

REGISTER_COMPONENT(Room_Storage);

void Room_Storage::onEnable() {
    storageRoomParent = findTagged(tags::RoomStorage);
    DeactivateAllStorageItems();
    listen(GameMaster()->EventStorageUIToggle, &Room_Storage::UpdateStorageListAndUI);
    // The popup reopens on the tab it was closed on.
    listen(GameMaster()->EventMakeItemUIToggle, &Room_Storage::UpdateStorageListAndUI);
    // Room_Master is taken from this component's own object, so the two must sit together.
    listen(get<Room_Master>()->EventRoomSellStorage, &Room_Storage::UpdateStorageListAndUI);
    for (std::size_t tab = 0; tab < kItemTabs.size(); ++tab) {
        // The tab's name appears twice in the path, once for its scroll view and once for its
        // button, so both must be named after the entry in kItemTabs.
        OnClick(concat(kPanel, "/Scroll View ", kItemTabs[tab], "/ButtonSellAll", kItemTabs[tab]),
                [this, tab] { AllSellStorage(tab); });
    }
}

void Room_Storage::DeactivateAllStorageItems() const {
    for (const Ref<Object>& item : storageRoomParent->children()) item->setActive(false);
}

void Room_Storage::UpdateStorageListAndUI() {
    if (!GameMaster()->isBenchUIOn) return;
    listStorageAll = storageRoomParent->children();
    FillTabbedItemRows(*this, uiButton, *FindUI(kPanel), listStorageAll,
                       [this](int index) { ActivateStorageItem(index); });
}

void Room_Storage::ActivateStorageItem(int storageIndex) {
    start(PlaceItemInHands(ItemAt(listStorageAll, storageIndex)));
}

Sequence Room_Storage::PlaceItemInHands(Ref<Object> item) {
    co_await seconds(timeToPlaceInHands);
    if (!IsHeldBy(item, storageRoomParent)) co_return;
    item->setActive(true);
    item->get<Item_Master>()->CallEventItemInformation();
}

void Room_Storage::AllSellStorage(std::size_t tab) const {
    // Only what the rows show is sold. An item that is being sold already ignores the second request.
    for (const Ref<Object>& item : listStorageAll) {
        // The list holds the items of all tabs, so those of the others are passed over here.
        if (!IsHeldBy(item, storageRoomParent) || TabOf(*item) != tab) continue;
        item->setActive(true);
        item->get<Item_Master>()->CallEventItemSell();
    }
}

}  // namespace Tolvane
