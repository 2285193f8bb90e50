#pragma once

#include "game/items/guns/Gun_Master.h"

namespace Tolvane {

/// A gun's rounds. Nothing reloads it: once they are spent the gun is worn out.
class Gun_Ammo : public GunComponent {
public:
    int currentAmmo = 0;  ///< mirrors the count in the item's stats
    FIELDS(currentAmmo)

    void DeductAmmo();
    void CheckAmmoStatus();

private:
    void onEnable() override;
    void onFirstFrame() override { GetItemInfoAmmo(); }

    void GetItemInfoAmmo();
    void UIGunAmmoUpdateRequest() { gunMaster->CallEventAmmoChanged(currentAmmo); }
};

}  // namespace Tolvane
