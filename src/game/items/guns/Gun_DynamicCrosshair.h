#pragma once

#include "game/items/guns/Gun_Master.h"

namespace engine {
class Animator;
}

namespace Tolvane {

/// Shows the crosshair while the player aims, opens it with movement and recoil, and tells the shot how far
/// to scatter.
class Gun_DynamicCrosshair : public GunComponent {
public:
    engine::Ref<engine::Object> canvasDynamicCrosshair;
    engine::Ref<engine::Animator> crosshairAnimator;  ///< its float "Speed" opens the crosshair
    float recoil = 0.0f;                              ///< a tenth of the gun's
    float offsetShooting = 0.0f;                      ///< the spread last shown
    float tempMoving = 0.0f;                          ///< the present spread
    float playerSpeed = 0.0f;                         ///< the present scatter, in metres
    FIELDS(canvasDynamicCrosshair, crosshairAnimator, recoil, offsetShooting, tempMoving, playerSpeed)

private:
    void onEnable() override;

    void FollowAim();
    void ApplySpeedToAnimation();
    void CapturePlayerSpeed();
    void DisableMyUI() { Show(canvasDynamicCrosshair, false); }
};

}  // namespace Tolvane
