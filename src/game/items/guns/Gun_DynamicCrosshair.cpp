/*
 * Turns the player's stance and the gun's recoil into the crosshair's spread and the shot's
 * scatter. On each pass in which the player aims, the stored spread goes to the animator before
 * the new one is worked out, so the picture runs one pass behind. The scatter leaves through the
 * gun's hub, where Gun_Shoot takes it up.
 */
#include "game/items/guns/Gun_DynamicCrosshair.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "game/floors/Hall_Master.h"
#include "game/items/Item_Info.h"
#include "game/player/controller/PlayerMovement.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using Kestrune::StateManager;

REGISTER_COMPONENT(Gun_DynamicCrosshair);

namespace {
constexpr float kSlowdownPerWeight = 0.01f;
constexpr float kScatterPerRecoil = 0.1f;
constexpr float kMovingSpread = 10.0f;
constexpr float kShootingSpread = 10.0f;
constexpr float kStandingSpread = 2.0f;
constexpr float kBlindSpread = 1.2f;
constexpr float kBlindScatter = 0.2f;
constexpr float kCrouchedScatter = 0.5f;
constexpr float kEasingSeconds = 0.06f;
}  // namespace

void Gun_DynamicCrosshair::onEnable() {
    recoil = itemInfo->GetItemGunRecoil() * kScatterPerRecoil;
    if (const auto playerMovement = OnPlayer<Kestrune::PlayerMovement>()) {
        playerMovement->wpSpeed = static_cast<float>(itemInfo->GetItemWeight()) * kSlowdownPerWeight;
    }
    DisableMyUI();
    listen(itemMaster->EventObjectThrow, &Gun_DynamicCrosshair::DisableMyUI);
    start(WhileInHands([this] { FollowAim(); }));
}

void Gun_DynamicCrosshair::FollowAim() {
    const bool aiming = OnPlayer<StateManager>()->aiming;
    Show(canvasDynamicCrosshair, aiming);
    // Without aim nothing is captured, so Gun_Shoot keeps the last offset it drew.
    if (!aiming) return;
    ApplySpeedToAnimation();
    CapturePlayerSpeed();
}

void Gun_DynamicCrosshair::ApplySpeedToAnimation() {
    if (!crosshairAnimator) return;
    const StateManager& states = *OnPlayer<StateManager>();
    // With a spread of 0.2, firing while standing shows 0.2 * 10 * 2 = 4, and while crouching 2.
    offsetShooting = states.actualShooting ? tempMoving * kShootingSpread : tempMoving;
    const float speed = states.crouching ? offsetShooting : offsetShooting * kStandingSpread;
    crosshairAnimator->setFloat("Speed", speed, kEasingSeconds, deltaTime());
}

void Gun_DynamicCrosshair::CapturePlayerSpeed() {
    const StateManager& states = *OnPlayer<StateManager>();
    const bool isFogFull = Hall_Master::_instance && Hall_Master::_instance->isFogFull;
    playerSpeed = 0.0f;
    if (states.moving) {
        tempMoving = recoil * kMovingSpread;
        playerSpeed = recoil;
    } else if (isFogFull && !states.isFlashLighting) {
        tempMoving = recoil * kBlindSpread;
        // A fixed 0.2 metres whatever the recoil, or 0.1 once crouching halves it.
        playerSpeed = kBlindScatter;
    } else if (isFogFull || !states.actualShooting) {
        // Firing while still and out of the fog matches no branch: the spread keeps its earlier
        // value and the scatter is zero.
        tempMoving = recoil;
    }
    if (states.crouching) playerSpeed *= kCrouchedScatter;
    gunMaster->CallEventSpeedCaptured(playerSpeed);
}

}  // namespace Tolvane
