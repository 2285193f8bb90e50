/*
 * Registers the melee hub and links the components beside it to that hub and the stats.
 */
#include "game/items/melee/Melee_Master.h"

#include "engine/scene/Register.h"
#include "game/items/Item_Info.h"

namespace Tolvane {

REGISTER_COMPONENT(Melee_Master);

void MeleeComponent::onCreate() {
    ItemComponent::onCreate();
    meleeMaster = get<Melee_Master>();
    itemInfo = get<Item_Info>();
}

}  // namespace Tolvane
