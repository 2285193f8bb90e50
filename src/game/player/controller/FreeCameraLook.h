#pragma once

#include <optional>

#include "game/core/GameComponent.h"

namespace Kestrune {

class StateManager;

/// A rig that follows a target each physics step.
class FollowTarget : public Tolvane::GameComponent {
public:
    engine::Ref<engine::Object> target;
    bool autoTargetPlayer = true;  ///< take the player when there is no target
    FIELDS(target, autoTargetPlayer)

    void SetTarget(engine::Ref<engine::Object> newTransform) { target = newTransform; }
    engine::Ref<engine::Object> Target() const { return target; }

protected:
    void onCreate() override;
    void onStep() override;
    virtual void FollowPlayerCamera(float deltaTime) = 0;

private:
    void FindTargetPlayer();

    engine::Ref<engine::Object> playerGo;
};

/// A rig that also snaps to its target each frame. Below it hang a pivot, a holder and the main camera.
class Pivot : public FollowTarget {
public:
    float followTime = 999.0f;  ///< the time step of the frame's follow, long enough to make it a snap
    FIELDS_EXTENDING(FollowTarget, followTime)

protected:
    void onCreate() override;
    void onUpdate() override;

    engine::Ref<engine::Object> cam;  ///< the holder
    engine::Ref<engine::Object> pivot;
};

/// The orbit camera: a swipe on the right half of the screen, or the mouse, turns the rig and pitches the
/// pivot. On the rig's root, tagged "PlayerCamera".
class FreeCameraLook : public Pivot {
public:
    static inline engine::Ref<FreeCameraLook> instance;
    static engine::Ref<FreeCameraLook> GetInstance() { return instance; }

    /// The sensitivities of a new game. The mouse turns by `turnSpeed` at these and in proportion otherwise.
    static constexpr float kDefaultNorRotSpeed = 0.4f;
    static constexpr float kDefaultAimRotSpeed = 0.2f;

    float norRotSpeed = kDefaultNorRotSpeed;  ///< degrees a pixel of swipe; the settings write both
    float aimRotSpeed = kDefaultAimRotSpeed;
    float turnSpeed = 1.5f;      ///< degrees a unit of the mouse axes
    float turnsmoothing = 0.1f;  ///< seconds; 0 for none
    float moveSpeed = 5.0f;      ///< rate at which the rig follows and the tilt limits move
    float actionTilt = 30.0f;    ///< degrees: the limit upwards, and downwards in action
    float normalTilt = 80.0f;    ///< degrees: the limit downwards otherwise
    float tiltMax = 0.0f;        ///< the limits as they stand
    float tiltMin = 0.0f;
    float crosshairOffsetWiggle = 0.3f;  ///< look input beyond this cancels the recoil offsets
    bool lockCursor = false;

    float lookAngle = 0.0f;  ///< yaw, degrees
    float tiltAngle = 0.0f;  ///< pitch, degrees
    float offCrossY = 0.0f;  ///< recoil offsets, which relax to 0
    float offCrossX = 0.0f;
    bool rightSwipe = false;
    bool isSlowStartCam = false;  ///< look input is accepted

    FIELDS_EXTENDING(Pivot, norRotSpeed, aimRotSpeed, turnSpeed, turnsmoothing, moveSpeed, actionTilt,
                     normalTilt, tiltMax, tiltMin, crosshairOffsetWiggle, lockCursor, lookAngle, tiltAngle,
                     offCrossY, offCrossX, rightSwipe, isSlowStartCam)

    /// Accepts look input again after a moment, so that the tap that closed a panel does not turn the view.
    void StartCorouSlowFreeCamStart();
    /// Turns the view to that compass direction.
    void LookAlong(engine::Vec3 direction);
    void SwipeOff();
    void SwipeOn();
    void WiggleCrosshairY(float kickY) { offCrossY = kickY; }
    void WiggleCrosshairX(float kickX) { offCrossX = kickX; }

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;
    engine::Sequence CorouSlowFreeCamStart();

    void FollowPlayerCamera(float deltaTime) override;
    void SetExitEndCameraFxOn();

    void AndroidHandleRotationMovement();
    void HandleRotationMovement();
    /// The look finger's movement this frame, in pixels, while a swipe runs.
    std::optional<engine::Vec2> ReadSwipe();
    void RelaxRecoil();
    void Smooth(engine::Vec2 look);
    void Turn(engine::Vec2 look, float climb, float speed);
    void ApplyAngles();
    void ChangeTilt();

    engine::Ref<StateManager> states;
    engine::Vec2 smooth{0.0f};
    engine::Vec2 smoothVelocity{0.0f};
};

}  // namespace Kestrune
