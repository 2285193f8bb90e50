#pragma once

#include "game/player/inventory/InventoryComponent.h"

// The two lists of the exchange panel, which trades items between the inventory and the ground. They rebuild
// only while it is open.

namespace Tolvane {

/// What lies within reach; a tap takes it.
class Player_ChangeFarmingItem : public InventoryComponent {
public:
    engine::Template uiButton;
    ItemList listChangeFarmingItem;  ///< Player_DetectFarming fills it
    FIELDS(uiButton, listChangeFarmingItem)

private:
    void onEnable() override;
    void UpdateClickToChangeFarmingItem();
    void MoveFarmingItem(int FarmingItemIndex);
    engine::Sequence PlaceItemInInventory(engine::Ref<engine::Object> item);
};

/// What is carried; a tap drops it.
class Player_ChangeInventoryItem : public InventoryComponent {
public:
    engine::Template uiButton;
    float timeToPlaceInStorage = 0.1f;  ///< seconds from the tap to the drop
    ItemList listChangeInventoryItem;
    FIELDS(uiButton, timeToPlaceInStorage, listChangeInventoryItem)

private:
    void onEnable() override;
    void UpdateClickToChangeInventoryItem();
    void MoveInventoryItem(int InventoryItemIndex);
    engine::Sequence PlaceItemInStorage(engine::Ref<engine::Object> item);
};

}  // namespace Tolvane
