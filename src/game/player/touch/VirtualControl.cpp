/*
 * Lets an item's controls act only while time runs and isWeaponUpdate holds.
 */
#include "game/player/touch/VirtualControl.h"

#include "game/items/Item_Master.h"

namespace Tolvane {

bool VirtualItemControl::IsItemInUse() const {
    return time().scale > 0.0f && OnItem<Item_Master>()->isWeaponUpdate;
}

}  // namespace Tolvane
