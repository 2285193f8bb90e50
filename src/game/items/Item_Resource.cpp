/*
 * Turns a pickup or a move into its effect on the player: a sound, then health or a resource, then
 * the object's return to its pool.
 */
#include "game/items/Item_Resource.h"

#include "engine/scene/Register.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

REGISTER_COMPONENT(Item_Resource);

void Item_Resource::onEnable() {
    // With quantity 5 the draw runs from 5 to 9, while food stays at 5.
    ranQuantity = isFood ? quantity : random().range(quantity, 2 * quantity);
    listen(itemMaster->EventObjectPickup, &Item_Resource::PickupResource);
    listen(itemMaster->EventObjectMove, &Item_Resource::PickupResource);
}

void Item_Resource::PickupResource() {
    itemMaster->CallEventPlayItemSound();
    const auto playerMaster = OnPlayer<Player_Master>();
    if (isFood) {
        playerMaster->CallEventPlayerHealthIncrease(static_cast<float>(ranQuantity));
    } else {
        playerMaster->CallEventPickedUpResource(resourceName, ranQuantity);
        GameMaster()->CallEventPickUpResource(resourceName, ranQuantity);
    }
    // Comes last, since the steps above still use the item's fields.
    ObjectPooling_Resource::instance->InsertResourceAllQueue(object());
}

}  // namespace Tolvane
