#pragma once

#include "game/core/GameComponent.h"
#include "game/player/inventory/ItemRows.h"

namespace Tolvane {

/// The bench popup's storage screen, where items are looked at and sold. The stored items are the hidden
/// children of the object tagged "RoomStorage", oldest first; there is no limit to them.
class Room_Storage : public GameComponent {
public:
    engine::Template uiButton;
    float timeToPlaceInHands = 0.1f;  ///< seconds from a row's tap to the item's information panel
    ItemList listStorageAll;          ///< as of the last time the rows were built
    FIELDS(uiButton, timeToPlaceInHands, listStorageAll)

private:
    void onEnable() override;
    void DeactivateAllStorageItems() const;
    void UpdateStorageListAndUI();
    void ActivateStorageItem(int storageIndex);
    engine::Sequence PlaceItemInHands(engine::Ref<engine::Object> item);
    void AllSellStorage(std::size_t tab) const;

    engine::Ref<engine::Object> storageRoomParent;
};

}  // namespace Tolvane
