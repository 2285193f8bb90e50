#pragma once

#include <string>

#include "game/items/Item_Master.h"

namespace Tolvane {

/// A pickup that gives the player a resource, or health if it is food, and goes back to its pool.
class Item_Resource : public ItemComponent {
public:
    std::string resourceName;
    int quantity = 0;     ///< the least it gives; the most is one short of twice that
    int ranQuantity = 0;  ///< what it gives this time; drawn whenever it is switched on
    bool isFood = false;  ///< heals by exactly `quantity`
    FIELDS(resourceName, quantity, ranQuantity, isFood)

    void PickupResource();

private:
    void onEnable() override;
};

}  // namespace Tolvane
