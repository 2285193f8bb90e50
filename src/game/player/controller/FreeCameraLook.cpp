/*
 * Keeps the camera rig on its target and turns it by swipe or mouse. The position is set in the
 * physics step and again in the frame, through the same FollowPlayerCamera with a different time
 * step. Look input passes through RelaxRecoil, Smooth and Turn, which change the two angles that
 * ApplyAngles writes to the rig and the pivot; ChangeTilt then moves the pitch limits for the next
 * turn. Input counts only once the slow start has raised isSlowStartCam.
 */
#include "game/player/controller/FreeCameraLook.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/scene/Register.h"
#include "game/core/Tags.h"
#include "game/floors/Hall_Master.h"
#include "game/player/controller/StateManager.h"

using namespace engine;

namespace Kestrune {

REGISTER_COMPONENT(FreeCameraLook, WiggleCrosshairY, WiggleCrosshairX);

namespace {
constexpr float kSlowStartSeconds = 0.1f;
constexpr float kFastestSwipe = 40.0f;  // pixels a frame
constexpr float kFullTurn = 360.0f;
constexpr Vec2 kRecoilAsSwipe{5.0f, 2.0f};  // pixels for each unit of the recoil offsets
constexpr float kStairsQuakeSpeed = 50.0f;
constexpr float kStairsQuakeSeconds = 1.0f;
}  // namespace

void FollowTarget::onCreate() {
    playerGo = findTagged(tags::Player);
    if (autoTargetPlayer) FindTargetPlayer();
}

void FollowTarget::onStep() {
    if (autoTargetPlayer) FindTargetPlayer();
    if (target) FollowPlayerCamera(deltaTime());
}

void FollowTarget::FindTargetPlayer() {
    if (!target) SetTarget(playerGo);
}

void Pivot::onCreate() {
    FollowTarget::onCreate();
    // The tagged camera's parent is the holder and the holder's parent the pivot, so an object
    // inserted between them would make the pitch turn the wrong one.
    cam = findTagged(tags::MainCamera)->parent();
    pivot = cam->parent();
}

void Pivot::onUpdate() {
    if (target) FollowPlayerCamera(followTime);
    cam->setLocalPosition({0.0f, 0.0f, cam->localPosition().z});
}

void FreeCameraLook::onCreate() {
    instance = this;
    Pivot::onCreate();
    findTagged<Camera>(tags::MainCamera)->subject = findTagged(tags::Player);
}

void FreeCameraLook::onFirstFrame() {
    states = OnPlayer<StateManager>();
    SwipeOff();
    if (lockCursor) input().setCursorLocked(true);
    LookAlong(target->forward());
    StartCorouSlowFreeCamStart();
}

void FreeCameraLook::StartCorouSlowFreeCamStart() {
    start(CorouSlowFreeCamStart());
}

Sequence FreeCameraLook::CorouSlowFreeCamStart() {
    co_await seconds(kSlowStartSeconds);
    isSlowStartCam = true;
}

void FreeCameraLook::onUpdate() {
    Pivot::onUpdate();
    const Tolvane::GameManager_Master& game = *GameMaster();
    // The rig has already followed its target by now, so a pause or a stop holds only the look and
    // the tilt limits.
    if (time().scale == 0.0f || game.isPaused || game.isMoveStop || game.isExiting || !isSlowStartCam) return;

    if (IsDesktop()) {
        HandleRotationMovement();
    } else {
        AndroidHandleRotationMovement();
    }
    ChangeTilt();
}

void FreeCameraLook::FollowPlayerCamera(float deltaTime) {
    // Where the player is drawn, between two physics steps; following the body itself would make it judder.
    Vec3 newTargetPosition = target->drawPosition();
    if (GameMaster()->isExiting) {
        const Tolvane::Hall_Master& hall = *Tolvane::Hall_Master::_instance;
        const bool byElevator = GameMaster()->isUseElevator;
        const Object& anchor = byElevator ? *hall.elevatorTransCamera : *hall.exitTransCamera;
        newTargetPosition = anchor.position();
        LookAlong(anchor.forward());
        if (!byElevator) SetExitEndCameraFxOn();
    }
    // With a moveSpeed of 5, a physics step of 0.02 s covers a tenth of the remaining way. The
    // frame's followTime of 999 gives 4995, which is a snap as long as Lerp holds its fraction to
    // 1.
    object().setPosition(Lerp(position(), newTargetPosition, moveSpeed * deltaTime));
}

void FreeCameraLook::SetExitEndCameraFxOn() {
    GameMaster()->CallEventCamShakeFX(kStairsQuakeSpeed, kStairsQuakeSeconds);
    if (const Ref<PostEffect> cameraPostEffect = cam->getInChildren<PostEffect>())
        cameraPostEffect->blur = false;
}

void FreeCameraLook::LookAlong(Vec3 direction) {
    // Yaw is 0 along +z and 90 along +x. The direction's height is ignored and the pitch stays as
    // it is.
    lookAngle = std::atan2(direction.x, direction.z) * kRadToDeg;
    ApplyAngles();
}

void FreeCameraLook::SwipeOff() {
    smooth = smoothVelocity = Vec2(0.0f);
    rightSwipe = false;
}

void FreeCameraLook::SwipeOn() {
    smooth = smoothVelocity = Vec2(0.0f);
    rightSwipe = true;
}

std::optional<Vec2> FreeCameraLook::ReadSwipe() {
    const std::vector<Touch>& touches = input().touches();
    if (touches.empty()) return std::nullopt;

    const int middle = input().screenSize().x / 2;
    const auto touchRight = std::ranges::find_if(
        touches, [middle](const Touch& touch) { return touch.position.x >= static_cast<float>(middle); });
    const bool found = touchRight != touches.end();
    // Only a touch that begins on the right half starts a swipe, so a finger sliding over from the
    // left turns nothing by itself. A finger that leaves for the left half keeps the swipe running
    // with a movement of 0.
    if (found && touchRight->phase == TouchPhase::Began) SwipeOn();
    if (found && touchRight->isOver()) SwipeOff();

    if (!rightSwipe) return std::nullopt;
    return found ? touchRight->delta : Vec2(0.0f);
}

void FreeCameraLook::AndroidHandleRotationMovement() {
    const std::optional<Vec2> swipe = ReadSwipe();
    if (!swipe) return;

    RelaxRecoil();
    const Vec2 recoil = Vec2(offCrossX, offCrossY) * kRecoilAsSwipe;
    Smooth(*swipe + recoil);
    // Limits the smoothed part alone: at 0.4 degrees a pixel a frame yaws by at most 16 degrees,
    // while the pitch gets the recoil's climb on top.
    smooth = glm::clamp(smooth, -kFastestSwipe, kFastestSwipe);
    Turn(*swipe + recoil, recoil.y, states->aiming ? aimRotSpeed : norRotSpeed);
}

void FreeCameraLook::HandleRotationMovement() {
    RelaxRecoil();
    const Vec2 look{input().axis("Mouse X") + offCrossX, input().axis("Mouse Y") + offCrossY};
    // A setting of 0.6 against the default 0.4 gives 1.5, thus 2.25 degrees a unit at a turnSpeed
    // of 1.5.
    const float sensitivity =
        states->aiming ? aimRotSpeed / kDefaultAimRotSpeed : norRotSpeed / kDefaultNorRotSpeed;
    Smooth(look);
    Turn(look, offCrossY, turnSpeed * sensitivity);
}

void FreeCameraLook::RelaxRecoil() {
    offCrossX = moveTowards(offCrossX, 0.0f, deltaTime());
    offCrossY = moveTowards(offCrossY, 0.0f, deltaTime());
}

void FreeCameraLook::Smooth(Vec2 look) {
    if (turnsmoothing <= 0.0f) {
        smooth = look;
        return;
    }
    smooth.x = smoothDamp(smooth.x, look.x, smoothVelocity.x, turnsmoothing, deltaTime());
    smooth.y = smoothDamp(smooth.y, look.y, smoothVelocity.y, turnsmoothing, deltaTime());
}

void FreeCameraLook::Turn(Vec2 look, float climb, float speed) {
    lookAngle += smooth.x * speed;
    if (std::abs(lookAngle) > kFullTurn) lookAngle = 0.0f;
    // Upwards is negative, so the positive tiltMin is negated: limits of 30 up and 80 down allow
    // -30 to 80.
    tiltAngle = clamp(tiltAngle - (smooth.y + climb) * speed, -tiltMin, tiltMax);
    ApplyAngles();
    if (std::max(std::abs(look.x), std::abs(look.y)) > crosshairOffsetWiggle) offCrossX = offCrossY = 0.0f;
}

void FreeCameraLook::ApplyAngles() {
    object().setRotation(euler(0.0f, lookAngle, 0.0f));
    pivot->setLocalRotation(euler(tiltAngle, 0.0f, 0.0f));
}

void FreeCameraLook::ChangeTilt() {
    const bool inAction = states->aiming || states->isSprint || states->meleePivot || states->chokeLoop ||
                          states->strangledLoop;
    // Eased so that the view does not jump when an action starts: at 0.02 s a frame, a limit of 80
    // goes to 75, then 70.5, and the clamp in Turn draws a steeper pitch in with it.
    tiltMax = Lerp(tiltMax, inAction ? actionTilt : normalTilt, deltaTime() * moveSpeed);
    tiltMin = Lerp(tiltMin, actionTilt, deltaTime() * moveSpeed);
}

}  // namespace Kestrune
