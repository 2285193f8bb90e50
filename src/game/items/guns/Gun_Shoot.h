#pragma once

#include "game/items/guns/Gun_Master.h"

namespace Tolvane {

/// Casts a shot's ray from the camera's pivot, or launches its projectile from the muzzle.
class Gun_Shoot : public GunComponent {
public:
    float range = 400.0f;          ///< metres
    engine::LayerMask shotLayers;  ///< what the ray can hit; not the capsule around a zombie's hit boxes
    engine::Template bulletGo;
    float bulletSpeed = 0.0f;                    ///< metres a second
    float endWaitNum = 0.2f;                     ///< seconds for which the shot marker shows
    engine::Vec3 startPosition = engine::kZero;  ///< the ray's origin, in the pivot's space
    FIELDS(range, shotLayers, bulletGo, bulletSpeed, endWaitNum, startPosition)

    void OpenFire();
    void SetStartOfShootingPosition(float playerSpeed);

private:
    void onEnable() override;
    void onDisable() override { HideShootinghair(); }

    engine::Vec3 SetForwardOfShootingPosition();
    void Launch();
    engine::Vec3 LaunchDirection(engine::Vec3 muzzle) const;
    void ReportHit(const engine::Hit& hit);
    engine::Sequence CoruShowShootinghair();
    void HideShootinghair();

    engine::Ref<engine::Object> shootinghair;  ///< while this gun shows it
    engine::SequenceHandle marking;
};

}  // namespace Tolvane
