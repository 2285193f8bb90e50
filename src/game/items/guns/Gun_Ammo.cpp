/*
 * Keeps the gun's round count, read from the item's info on enabling and respawn and written back
 * with each deduction.
 */
#include "game/items/guns/Gun_Ammo.h"

#include "engine/scene/Register.h"
#include "game/items/Item_Info.h"

namespace Tolvane {

REGISTER_COMPONENT(Gun_Ammo);

namespace {
constexpr float kWearOfAnEmptyGun = 1000.0f;
constexpr float kLabelDelay = 0.1f;
}  // namespace

void Gun_Ammo::onEnable() {
    GetItemInfoAmmo();
    listen(itemMaster->EventItemRespawn, &Gun_Ammo::GetItemInfoAmmo);
    after(seconds(kLabelDelay), &Gun_Ammo::UIGunAmmoUpdateRequest);
}

void Gun_Ammo::GetItemInfoAmmo() {
    currentAmmo = itemInfo->GetItemAmmo();
    CheckAmmoStatus();
}

void Gun_Ammo::DeductAmmo() {
    itemInfo->SetItemAmmo(--currentAmmo);
    UIGunAmmoUpdateRequest();
}

void Gun_Ammo::CheckAmmoStatus() {
    // At zero or below, the count is set to 0, the label refreshed and the empty gun charged 1000
    // durability. DeductAmmo does not call this itself.
    gunMaster->isGunLoaded = currentAmmo > 0;
    if (gunMaster->isGunLoaded) return;
    currentAmmo = 0;
    UIGunAmmoUpdateRequest();
    itemMaster->CallEventDurabilityDeduction(kWearOfAnEmptyGun);
}

}  // namespace Tolvane
