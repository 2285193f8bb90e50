#pragma once

#include "game/items/guns/Gun_Master.h"

namespace Tolvane {

/// Fires the gun in the hands while the player aims and holds the trigger, or has it fire by itself.
class Gun_StandardInput : public GunComponent {
public:
    float shootRate = 0.0f;   ///< seconds from raising the gun to its first shot
    float fireRate = 0.0f;    ///< seconds between shots; from the item's stats
    float nextAttack = 0.0f;  ///< game time at which the fire rate allows another shot
    float nextShoot = 0.0f;   ///< game time at which the gun is up
    FIELDS(shootRate, fireRate, nextAttack, nextShoot)

private:
    void onEnable() override;
    void onDisable() override;

    engine::Sequence CoruGunStandardInput();
    void CheckIfWeaponShouldAttack();
    void AttemptAttack();
    void EndShot();
    /// Stops firing and takes the fire button and the scope off the screen.
    void Lower();
    void ShowScope(bool shown);

    engine::Ref<engine::Object> virtualShootGo;
    bool isShooting = false;  ///< it is this gun that has set the player's flag
    bool isScopeShown = false;
};

}  // namespace Tolvane
