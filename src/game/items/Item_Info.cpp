/*
 * Fills in what an item's stats and object lack when it is switched on: icon, name and tag.
 */
#include "game/items/Item_Info.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

namespace Tolvane {

REGISTER_COMPONENT(Item_Info);
REGISTER_COMPONENT(Item_Name);
REGISTER_COMPONENT(Item_Tag);

void Item_Info::onEnable() {
    infoTypes.infoImage = object().find<engine::Image>("ImageInfo");
    // A reused item would otherwise keep the ammunition it had when it went back to the pool.
    listen(itemMaster->EventItemRespawn, &Item_Info::RespawnItemAmmo);
}

void Item_Name::SetItemInfoName() {
    if (const auto itemInfo = get<Item_Info>()) itemInfo->SetItemName(itemName);
}

void Item_Name::onEnable() {
    SetItemInfoName();
    object().setName(itemName);
}

void Item_Tag::onEnable() {
    if (itemTag.empty()) itemTag = tags::Untagged;
    object().setTag(itemTag);
}

}  // namespace Tolvane
