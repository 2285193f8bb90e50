#pragma once

#include "game/player/PlayerComponent.h"

class VirtualJoystick;

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace Kestrune {

class FreeCameraLook;
class ShakeCamera;

/// Turns the stick or the keys into state on the board, and frames the camera for what the player is doing:
/// distance, field of view, shoulder offset, shake, and keeping out of walls. On the player's root object.
class InputHandler : public Tolvane::PlayerComponent {
public:
    float horizontal = 0.0f;  ///< -1..1
    float vertical = 0.0f;
    float mouse2 = 0.0f;  ///< above 0 while aim is held
    float fire3 = 0.0f;   ///< above 0 while the walk key is held

    // --- Set for the held item ---

    bool isCanAim = false;
    float aimingFov = 0.0f;
    float shakeRecoil = 0.2f;      ///< while firing and after a landed blow
    float fovShake = 0.0f;         ///< degrees of kick a shot
    float crosshairWiggle = 0.0f;  ///< upward kick a shot
    float gunRecoil = 0.0f;        ///< sideways kick a shot

    // --- Vertical field of view, degrees ---

    float normalFov = 0.0f;
    float crouchFov = 0.0f;
    float closeFov = 0.0f;  ///< sprinting, opening a door, finishing
    float exitFov = 0.0f;   ///< on the stairs; narrows as the walk goes on

    // --- Camera distance, metres; negative is behind ---

    float cameraNormalZ = -1.8f;
    float cameraAimingZ = -0.9f;
    float cameraCrouchZ = -1.2f;
    float cameraCrouchAimingZ = -0.7f;
    float cameraMeleeAttackZ = -2.5f;
    float cameraChokeStrangledZ = -1.5f;
    float cameraChangeVelocityNor = 10.0f;  ///< blend rates, per second
    float cameraChangeVelocityAim = 40.0f;
    float meleeRate = 5.0f;      ///< seconds that the melee framing may linger
    float brawlSidestep = 0.0f;  ///< metres aside at close quarters, where the player's back hides the zombie
    engine::LayerMask layerMask;  ///< what stops the camera and what the player stands on

    // --- Shake amounts ---

    float shakeMovement = 0.1f;
    float shakeMin = 0.05f;
    float shakeHitMin = 0.1f;
    float shakeHitNormal = 0.4f;
    float shakeStrong = 0.8f;
    float minNum = 12.0f;  ///< range of the blend rate drawn with each jolt
    float maxNum = 16.0f;

    // --- The framing as it stands ---

    float targetFov = 0.0f;
    float curFov = 0.0f;
    float targetZ = 0.0f;
    float curZ = 0.0f;
    float curX = 0.0f;
    float pivotX = 0.0f;  ///< the shoulder offset that the pivot moves towards
    float pivotY = 0.0f;
    float resetPivotTime = 0.0f;  ///< game time from which the melee framing may go by itself
    float targetShake = 0.0f;
    float curShake = 0.0f;
    float ranNum = 16.0f;  ///< the current rate of the shake and field-of-view blends
    float wiggleCrosshairY = 0.0f;
    float wiggleCrosshairX = 0.0f;
    bool CheckCamColX = false;  ///< a wall is in the camera's way
    bool leftPivot = false;     ///< over the other shoulder

    FIELDS(horizontal, vertical, mouse2, fire3, isCanAim, aimingFov, shakeRecoil, fovShake, crosshairWiggle,
           gunRecoil, normalFov, crouchFov, closeFov, exitFov, cameraNormalZ, cameraAimingZ, cameraCrouchZ,
           cameraCrouchAimingZ, cameraMeleeAttackZ, cameraChokeStrangledZ, cameraChangeVelocityNor,
           cameraChangeVelocityAim, meleeRate, brawlSidestep, layerMask, shakeMovement, shakeMin, shakeHitMin,
           shakeHitNormal, shakeStrong, minNum, maxNum, targetFov, curFov, targetZ, curZ, curX, pivotX,
           pivotY, resetPivotTime, targetShake, curShake, ranNum, wiggleCrosshairY, wiggleCrosshairX,
           CheckCamColX, leftPivot)

    void MobileCrouchClick();

private:
    struct CameraValues {
        engine::Vec3 startingPivotPos = engine::kZero;
    };

    void onFirstFrame() override;
    void SetInitialReferences();
    void SetInventoryWeaponToggle();
    /// One frame's pass. It goes on while a panel has this component disabled.
    void RunPass();

    void HandleInput();
    void UpdateStates();
    void CheckMove();
    /// Whether the player is steering at full tilt.
    bool IsPushedFully() const;
    void ShowStance();

    void ChooseFraming();
    void BlendDistance(float goal);
    void BlendFov(float goal, float rate);
    void ResetMeleePivot();
    void PivotChange();
    void PlaceCamera();
    float Sidestep() const;
    void CameraCollision(float wantedZ, float& actualZ);
    void KeepLensClear();

    void HandleShake();
    void KickCrosshair();
    float SetCrosshailXRandum() const;
    float SituationShake() const;

    engine::Ref<VirtualJoystick> moveJoystick;
    engine::Ref<engine::Image> crouchImage;
    engine::Ref<engine::Image> standUp;
    engine::Ref<engine::Image> standDown;
    engine::Ref<FreeCameraLook> camProperties;
    engine::Ref<engine::Object> camHolder;
    engine::Ref<engine::Object> camPivot;
    engine::Ref<ShakeCamera> shakeCam;
    engine::Ref<engine::Camera> camTrans;

    CameraValues cameraValues;
};

}  // namespace Kestrune
