/*
 * Registers the gun's hub and links the components beside it to that hub and the item's stats.
 */
#include "game/items/guns/Gun_Master.h"

#include "engine/scene/Register.h"
#include "game/items/Item_Info.h"

namespace Tolvane {

REGISTER_COMPONENT(Gun_Master);

void GunComponent::onCreate() {
    ItemComponent::onCreate();
    gunMaster = get<Gun_Master>();
    itemInfo = get<Item_Info>();
}

// The tagged camera must have a parent and a grandparent; the latter is the pivot.
engine::Object& GunComponent::CamPivot() const {
    return *findTagged(tags::MainCamera)->parent()->parent();
}

}  // namespace Tolvane
