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

    engine::Event<> EventGunInput;   ///< once for each ray or projectile
    engine::Event<> EventGunOutput;  ///< each frame in which the gun is not being fired
    engine::Event<const engine::Hit&, engine::Ref<engine::Object>> EventShotDefault;
    engine::Event<const engine::Hit&, engine::Ref<engine::Object>> EventShotEnemy;
    engine::Event<int> EventAmmoChanged;
    engine::Event<float> EventSpeedCaptured;  ///< how far the ray's origin may scatter, in metres

    void CallEventGunInput() { EventGunInput.raise(); }
    void CallEventGunOutput() { EventGunOutput.raise(); }
    void CallEventShotDefault(const engine::Hit& hPos, engine::Ref<engine::Object> hTransform) {
        EventShotDefault.raise(hPos, hTransform);
    }
    void CallEventShotEnemy(const engine::Hit& hPos, engine::Ref<engine::Object> hTransform) {
        EventShotEnemy.raise(hPos, hTransform);
    }
    void CallEventAmmoChanged(int curAmmo) { EventAmmoChanged.raise(curAmmo); }
    void CallEventSpeedCaptured(float spd) { EventSpeedCaptured.raise(spd); }
};

class Item_Info;

/// Base of the components that sit beside a gun's hub.
class GunComponent : public ItemComponent {
protected:
    void onCreate() override;

    engine::Ref<Gun_Master> gunMaster;
    engine::Ref<Item_Info> itemInfo;
};

}  // namespace Tolvane
