#pragma once

#include "game/player/PlayerComponent.h"

namespace engine {
class Animator;
}

namespace Kestrune {

/// Turns the player's head and chest to the aim, puts the hands on the held item or on the zombie in a hold,
/// and kicks the right hand with each shot. On the player's root object, beside the animator.
class IKHandler : public Tolvane::PlayerComponent {
public:
    engine::Ref<engine::Object> weaponHolder;  ///< rides on the right shoulder and carries the hand targets
    float lookWeight = 1.0f;
    float headWeight = 0.8f;
    float clampWeight = 1.0f;
    float ctrlShootTime = 0.0f;  ///< seconds that a kick is held
    float minNumNor = 10.0f;     ///< ranges of the two blend rates drawn with each shot
    float maxNumNor = 12.0f;
    float minNumStr = 14.0f;
    float maxNumStr = 16.0f;

    // --- Set for the held item ---

    bool leftHandIkUse = false;  ///< the left hand stays on the item when not aiming
    engine::Ref<engine::Object> overrideLookTarget;
    engine::Ref<engine::Object> rightHandIkTarget;
    engine::Ref<engine::Object> leftHandIkTarget;
    float rightHandPosX = 0.0f;  ///< the right-hand target's local pose at rest
    float rightHandPosY = 0.0f;
    float rightHandPosZ = 0.0f;
    float rightHandRotX = 0.0f;
    float rightHandRotY = 0.0f;
    float rightHandRotZ = 0.0f;
    float shootingPosPowX = 0.0f;  ///< kick a shot: sideways, up, back, and degrees
    float shootingPosPowY = 0.0f;
    float shootingPosPowZ = 0.0f;
    float shootingRotPow = 0.0f;

    float bodyWeight = 0.0f;
    float rightHandIkWeight = 0.0f;
    float leftHandIkweight = 0.0f;
    bool shootingWp = false;  ///< a shot's recoil runs

    FIELDS(weaponHolder, lookWeight, headWeight, clampWeight, ctrlShootTime, minNumNor, maxNumNor, minNumStr,
           maxNumStr, leftHandIkUse, overrideLookTarget, rightHandIkTarget, leftHandIkTarget, rightHandPosX,
           rightHandPosY, rightHandPosZ, rightHandRotX, rightHandRotY, rightHandRotZ, shootingPosPowX,
           shootingPosPowY, shootingPosPowZ, shootingRotPow, bodyWeight, rightHandIkWeight, leftHandIkweight,
           shootingWp)

    /// The recoil of one shot.
    void HandleShootingWeapon();

private:
    void onFirstFrame() override;
    void onStep() override;
    void onAnimatorIK() override;

    void Aim();
    void Lower();
    void HandleShoulderRotation();
    engine::Sequence CoruHandleShootingWeapon();
    void ReachForHeldZombie(const engine::Object& left, const engine::Object& right);
    engine::Vec3 RestPosition() const { return {rightHandPosX, rightHandPosY, rightHandPosZ}; }

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> rightShoulder;
    engine::Vec3 aimHelper = engine::kZero;  ///< trails the look point
    engine::Vec3 rightHandPosTarget = engine::kZero;
    float rightHandRotXTarget = 0.0f;
    float ranMultpleNor = 0.0f;
    float ranMultpleStr = 0.0f;
};

}  // namespace Kestrune
