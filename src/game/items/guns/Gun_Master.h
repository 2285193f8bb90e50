#pragma once

#include "game/items/Item_Master.h"

namespace engine {
struct Hit;
}

namespace Tolvane {

/// The event hub of a gun.
class Gun_Master : public engine::Component {
public:
    bool isGunLoaded = true;
    bool shootTrigger = false;   ///< the fire control is held
    bool isBurstShoot = false;   ///< one round is ten scattered rays
    bool isFlameShoot = false;   ///< the ray sets zombies alight
    bool isBulletShoot = false;  ///< it launches a projectile
    bool isSniper = false;       ///< aiming shows the scope
    FIELDS(isGunLoaded, shootTrigger, isBurstShoot, isFlameShoot, isBulletShoot, isSniper)

    HUB_EVENT(EventGunInput);   ///< once for each ray or projectile
    HUB_EVENT(EventGunOutput);  ///< each frame in which the gun is not being fired
    HUB_EVENT(EventShotDefault, const engine::Hit&, engine::Ref<engine::Object>);
    HUB_EVENT(EventShotEnemy, const engine::Hit&, engine::Ref<engine::Object>);
    HUB_EVENT(EventAmmoChanged, int);
    HUB_EVENT(EventSpeedCaptured, float);  ///< how far the ray's origin may scatter, in metres
};

class Item_Info;

/// Base of the components that sit beside a gun's hub.
class GunComponent : public ItemComponent {
protected:
    void onCreate() override;

    /// Its forward is where the player aims.
    engine::Object& CamPivot() const;

    engine::Ref<Gun_Master> gunMaster;
    engine::Ref<Item_Info> itemInfo;
};

}  // namespace Tolvane
