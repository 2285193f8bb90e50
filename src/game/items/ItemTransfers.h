#pragma once

#include <string>

#include "game/items/Item_Master.h"

// The ways in which an item passes between the world, the inventory and the storage.

namespace Tolvane {

/// Takes an item from the world into the inventory, and sells a stored one.
class Item_Pickup : public ItemComponent {
public:
    void CarryOutPickupActions(engine::Ref<engine::Object> isTransform);
    /// Pays at once; the item is back in its pool two frames later.
    void CarryOutSellActions();

private:
    void onEnable() override;
    engine::Sequence SellRoomUpdate();

    bool isSold = false;  ///< until the pool hands it out again
};

/// Moves an item into the inventory or the storage.
class Item_Move : public ItemComponent {
public:
    void CarryOutMoveActions(engine::Ref<engine::Object> isTransform);

private:
    void onEnable() override;
};

/// Lets a carried item fall.
class Item_Drop : public ItemComponent {
public:
    engine::Ref<engine::Object> weaponPosition;  ///< where it falls from; by default the player's hand
    FIELDS(weaponPosition)

    void MobileForDropInput();

private:
    void onEnable() override;
    void DropTransUp();
};

/// Hurls a carried item forward, on the desktop.
class Item_Throw : public ItemComponent {
public:
    bool canBeThrown = false;
    std::string throwButtonName;
    float throwForce = 0.0f;  ///< newton seconds
    FIELDS(canBeThrown, throwButtonName, throwForce)

    void CarryOutThrowActions();

private:
    void onUpdate() override { CheckForThrowInput(); }
    void CheckForThrowInput();
};

}  // namespace Tolvane
