#pragma once

#include "game/player/inventory/InventoryComponent.h"

// The two lists of the bench popup's change tab, which moves items between the inventory and the storage.
// They rebuild only while the popup is open.

namespace Tolvane {

/// What is carried; a tap stores it.
class Room_ChangeInventoryItem : public InventoryComponent {
public:
    engine::Template uiButton;
    float timeToPlaceInStorage = 0.1f;  ///< seconds from the tap to the move
    ItemList listChangeInventoryItem;
    FIELDS(uiButton, timeToPlaceInStorage, listChangeInventoryItem)

private:
    void onEnable() override;
    void UpdateClickToChangeInventoryItem();
    engine::Sequence PlaceItemInStorage(engine::Ref<engine::Object> item);
};

/// What is stored; a tap takes it, if the weight allows.
class Room_ChangeStorageItem : public InventoryComponent {
public:
    engine::Template uiButton;
    float timeToPlaceInInventory = 0.1f;  ///< seconds from the tap to the move
    ItemList listChangeStorageItem;
    FIELDS(uiButton, timeToPlaceInInventory, listChangeStorageItem)

private:
    void onEnable() override;
    void UpdateClickToChangeStorageItem();
    engine::Sequence PlaceItemInInventory(engine::Ref<engine::Object> item);

    engine::Ref<engine::Object> roomStorageAll;
};

}  // namespace Tolvane
