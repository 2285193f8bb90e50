#pragma once

#include "game/player/PlayerComponent.h"

class VirtualJoystick;

namespace engine {
class Rigidbody;
}

namespace Kestrune {

class HandleAnimations;

/// Pushes and turns the player's body, each physics step, as the board says. On the player's root object.
class PlayerMovement : public Tolvane::PlayerComponent {
public:
    // Base speeds; times `speedMultiplier` they are a force in newtons.
    float runSpeed = 3.0f;
    float walkSpeed = 1.6f;
    float aimSpeed = 1.5f;  ///< also crouched
    float sprintSpeed = 4.0f;
    float wpSpeed = 0.0f;  ///< taken off `aimSpeed` for the weight of the held gun
    float speedMultiplier = 10.0f;

    float rotateSpeed = 10.0f;   ///< towards the look point while aiming, per second
    float turnSpeed = 10.0f;     ///< towards the direction of travel, per second
    engine::LayerMask moveMask;  ///< what a vault pushes off from
    float forceValue = 50.0f;    ///< impulse a frame of a finisher's lunge
    float forceDir = 0.05f;      ///< metres from the zombie at which the lunge stops
    FIELDS(runSpeed, walkSpeed, aimSpeed, sprintSpeed, wpSpeed, speedMultiplier, rotateSpeed, turnSpeed,
           moveMask, forceValue, forceDir)

    /// The force for the current gait.
    float Speed() const;

private:
    void onEnable() override;
    void onDisable() override;
    void onStep() override;
    void SetInitialReferences();

    bool IsActionHoldingBody() const;
    void MoveNormally();
    void HandleMovement(engine::Vec3 direction);
    void HandleRotation(engine::Vec3 direction);
    void PushVault();

    void SetTargetPosition(engine::Ref<engine::Object> enemyTransform);
    engine::Sequence CoruFinisherPush(engine::Ref<engine::Object> enemyTransform);
    void PlayerHitAddForce(engine::Ref<engine::Object> npcTrans, float forceToNpc);
    void SetOpenDoorPosition(engine::Ref<engine::Object> openTran, float tempOpenDoorStep);
    engine::Sequence CoruDoorPush(engine::Ref<engine::Object> openTran);
    void SetExitPlayerAnimation();

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Collider> col;
    engine::Ref<VirtualJoystick> moveJoystick;
    engine::Ref<HandleAnimations> handleAnimations;
    engine::Ref<engine::Object> camParent;  ///< movement is relative to it
};

}  // namespace Kestrune
