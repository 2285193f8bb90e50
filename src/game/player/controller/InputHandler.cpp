/*
 * Once a frame, reads the keys or the stick, writes the player's intent onto the shared `states`,
 * and moves and zooms the camera to suit the flags found there. The framing steps pick goals for
 * distance, field of view and shoulder offset; the shake step and the camera placement then blend
 * the live values towards them, so goals have to be chosen first. The pivot carries the shoulder
 * offset, and the holder beneath it the distance and the sidestep. Walls act twice: a ray shortens
 * the distance before its blend, and a sweep clips the finished position. Some framing steps also
 * write state, such as ending the melee framing or a crouch.
 */
#include "game/player/controller/InputHandler.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Tags.h"
#include "game/player/PlayerSounds.h"
#include "game/player/controller/FreeCameraLook.h"
#include "game/player/controller/ShakeCamera.h"
#include "game/player/touch/VirtualJoystick.h"

using namespace engine;

namespace Kestrune {

REGISTER_COMPONENT(InputHandler, MobileCrouchClick);

namespace {
// Stick deflections.
constexpr float kWalkBelow = 0.6f;
// Between this and kWalkBelow lies a middle band: a stick at 0.7 neither walks nor counts as
// moving.
constexpr float kFullTilt = 0.8f;

// Degrees.
constexpr float kStandingAimWidening = 5.0f;
constexpr float kChokeFov = 50.0f;
constexpr float kStrangledFov = 30.0f;
constexpr float kNarrowestExitFov = 40.0f;
constexpr float kExitNarrowingPerFrame = 0.02f;

// Metres.
constexpr float kLookDistance = 20.0f;
constexpr float kWallSidestep = -0.4f;
constexpr float kShareOfWallDistance = 0.5f;
constexpr float kLensRadius = 0.2f;  // holds the near plane's corners and the shake

// Blend rates, per second.
constexpr float kSidestepRate = 5.0f;
constexpr float kDistanceRate = 15.0f;
constexpr float kPivotRate = 5.0f;
constexpr float kShoulderSwapRate = 20.0f;

constexpr float kFinisherShakeFactor = 1.5f;
constexpr float kShareOfSidestepInHold = 0.5f;  // the view is narrower then
}  // namespace

void InputHandler::onFirstFrame() {
    // Has to come first: the pivot offsets below copy the rest position that this call reads, and
    // the pass uses the references it finds.
    SetInitialReferences();
    // A scene opens on the settled framing instead of zooming out from inside the player's head.
    curFov = targetFov = normalFov;
    curZ = targetZ = cameraNormalZ;
    pivotX = cameraValues.startingPivotPos.x;
    pivotY = cameraValues.startingPivotPos.y;
    start(Poll(nextFrame(), &InputHandler::RunPass));
}

// Works upwards from the tagged camera: its parent is the holder, and the holder's parent the
// pivot. The pivot's local position is read before the first pass moves it, because PivotChange
// measures its shifts from that rest offset.
void InputHandler::SetInitialReferences() {
    camProperties = FreeCameraLook::GetInstance();
    camTrans = findTagged<Camera>(tags::MainCamera);
    camHolder = camTrans->object().parent();
    camPivot = camHolder->parent();
    shakeCam = camPivot->getInChildren<ShakeCamera>();
    cameraValues.startingPivotPos = camPivot->localPosition();
    states->layerMask = layerMask;
    moveJoystick = FindUI<VirtualJoystick>(VirtualJoystick::kPath);
    SetInventoryWeaponToggle();
}

void InputHandler::SetInventoryWeaponToggle() {
    const Ref<Object> panel = FindUI("CanvasVirtualJoystick/PanelCrouch");
    crouchImage = panel->find<Image>("ButtonCrouch");
    standUp = panel->find<Image>("ImageStandUp");
    standDown = panel->find<Image>("ImageStandDown");
    // For good, not until disabled: every panel that opens disables this component for a while.
    panel->find<Button>("ButtonCrouch")->clicked.subscribe(this, &InputHandler::MobileCrouchClick);
}

void InputHandler::RunPass() {
    HandleInput();
    UpdateStates();
    ChooseFraming();
    PivotChange();
    HandleShake();
    CheckMove();
    // Taken before PlaceCamera, so it starts from where the last placement left the holder on its
    // rig. PlayerMovement turns an aiming player towards this point.
    states->lookPosition = camHolder->position() + camHolder->forward() * kLookDistance;
    PlaceCamera();
    ShowStance();
}

// --- Input ---

void InputHandler::HandleInput() {
    const bool steering = !GameMaster()->isMoveStop;
    horizontal = steering ? input().axis("Horizontal") : 0.0f;
    vertical = steering ? input().axis("Vertical") : 0.0f;
    fire3 = input().axis("Fire3");
    if (KeyPressed("Shoulder")) leftPivot = !leftPivot;

    if (IsDesktop()) {
        mouse2 = input().axis("Fire2");
    } else if (moveJoystick->leftSwipe && moveJoystick->InputDirection != kZero) {
        horizontal = moveJoystick->InputDirection.x;
        vertical = moveJoystick->InputDirection.z;
    }
}

void InputHandler::UpdateStates() {
    const bool wantsWalk = IsDesktop() ? fire3 > 0.0f : length(moveJoystick->InputDirection) < kWalkBelow;
    // `aiming` still holds its value from before this pass, since it is only written further down.
    states->walk = wantsWalk && states->canAction && !states->aiming && !states->crouching;
    states->horizontal = horizontal;
    states->vertical = vertical;

    // Without isCanAim the flag is left as it stands; this component then neither raises nor
    // lowers it.
    if (isCanAim) {
        if (GameMaster()->isMoveStop) mouse2 = 0.0f;
        states->aiming = mouse2 > 0.0f && states->canAction;
    }
    if (KeyPressed("Crouch")) MobileCrouchClick();
}

void InputHandler::CheckMove() {
    states->moving = IsPushedFully();
}

bool InputHandler::IsPushedFully() const {
    // On desktop one axis has to sit at exactly -1 or 1, so 0.9 does not count. On touch the
    // stick's length decides: (0.6, 0.6) is about 0.85 long and counts, though neither part
    // reaches 0.8.
    if (IsDesktop()) return std::abs(horizontal) == 1.0f || std::abs(vertical) == 1.0f;
    return length(moveJoystick->InputDirection) >= kFullTilt;
}

void InputHandler::MobileCrouchClick() {
    states->crouching = !states->crouching;
    playerMaster->CallEventPlayerOnceSound(playerSounds::CrouchSound);
    ShowStance();
}

// Sprints, swings, doors and holds also stand the player up, so the picture follows the board.
void InputHandler::ShowStance() {
    crouchImage->sprite = (states->crouching ? standDown : standUp)->sprite;
}

// --- Framing ---

void InputHandler::ChooseFraming() {
    // The first match wins, so leaving beats aiming and aiming beats crouching. Where targetZ is
    // set outright, only the curZ blend in PlaceCamera smooths the move; BlendDistance eases the
    // goal as well, which makes a softer start. The exit branches leave targetZ alone, and the
    // melee branch leaves targetFov alone.
    if (GameMaster()->isExiting && GameMaster()->isUseElevator) {
        BlendFov(normalFov, cameraChangeVelocityAim);
    } else if (GameMaster()->isExiting) {
        // exitFov is its own running value: from 50 it takes 500 passes to reach 40, and a start
        // below 40 is lifted to 40 at once.
        exitFov = std::max(exitFov - kExitNarrowingPerFrame, kNarrowestExitFov);
        BlendFov(exitFov, cameraChangeVelocityAim);
    } else if (states->aiming) {
        targetZ = states->crouching ? cameraCrouchAimingZ : cameraAimingZ;
        BlendFov(states->crouching ? aimingFov : aimingFov + kStandingAimWidening, cameraChangeVelocityAim);
    } else if (states->crouching) {
        BlendDistance(cameraCrouchZ);
        BlendFov(crouchFov, cameraChangeVelocityNor);
    } else if (states->isSprint || states->isOpenDoor) {
        BlendDistance(cameraCrouchAimingZ);
        BlendFov(closeFov, cameraChangeVelocityNor);
    } else if (states->meleePivot) {
        targetZ = cameraMeleeAttackZ;
        // If this clears the flag, PivotChange already skips its melee branch in the same pass.
        // While an earlier branch hides this one, as when aiming, only the call in PivotChange can
        // end the melee framing.
        ResetMeleePivot();
    } else if (states->finished) {
        targetZ = cameraNormalZ;
        BlendFov(closeFov, cameraChangeVelocityNor);
    } else if (states->chokeLoop || states->strangledLoop) {
        targetZ = cameraChokeStrangledZ;
        BlendFov(states->chokeLoop ? kChokeFov : kStrangledFov, cameraChangeVelocityNor);
    } else {
        BlendDistance(cameraNormalZ);
        BlendFov(normalFov, cameraChangeVelocityNor);
    }
}

void InputHandler::BlendDistance(float goal) {
    // Closes a share of the remaining gap: at a rate of 10 and a frame of 0.02 s, a fifth of it.
    targetZ = Lerp(targetZ, goal, deltaTime() * cameraChangeVelocityNor);
}

void InputHandler::BlendFov(float goal, float rate) {
    targetFov = Lerp(targetFov, goal, deltaTime() * rate);
}

void InputHandler::ResetMeleePivot() {
    // Up close, a roll would drop out of the bottom of the view.
    if (!states->meleePivot || states->actualAttack || states->isDodge) return;
    if (IsPushedFully()) {
        states->meleePivot = false;
    } else if (time().now > resetPivotTime) {
        // The deadline counts from the last timed reset, not from the swing. With a meleeRate of
        // 5, a reset at 20 s sets it to 25: a swing over at 22 keeps the framing for about 3 s
        // more, while one over at 30 loses it on the next pass.
        resetPivotTime = time().now + meleeRate;
        states->meleePivot = false;
    }
}

void InputHandler::PivotChange() {
    const Vec3 rest = cameraValues.startingPivotPos;
    pivotX = leftPivot ? Lerp(pivotX, -rest.x, deltaTime() * kShoulderSwapRate) : rest.x;
    pivotY = Lerp(pivotY, rest.y, deltaTime() * kShoulderSwapRate);
    const auto shift = [&](float right, float up) {
        pivotX = rest.x + right;
        pivotY = rest.y + up;
    };

    if (states->meleePivot) {
        states->crouching = false;
        // Shifting by -rest.x makes pivotX 0, which centres the pivot; Sidestep supplies the
        // offset aside.
        shift(-rest.x, -0.2f);
        ResetMeleePivot();
    } else if (states->crouching) {
        // Tested before aiming, unlike in ChooseFraming, so that a crouched aim keeps the lowered
        // pivot.
        shift(states->aiming ? 0.05f : 0.0f, -0.5f);
    } else if (states->finishedPivot) {
        shift(-0.2f, -0.3f);
    } else if (states->isSprint) {
        shift(-0.1f, -0.1f);
    } else if (states->isOpenDoor) {
        pivotX = rest.x - 0.1f;
    } else if (states->aiming) {
        shift(0.1f, 0.05f);
    } else if (states->chokeLoop || states->strangledLoop) {
        pivotX = 0.0f;
    } else if (GameMaster()->isExiting) {
        pivotX = pivotY = 0.0f;
    }
}

void InputHandler::PlaceCamera() {
    float actualZ = targetZ;
    CameraCollision(targetZ, actualZ);
    // Sidestep reads CheckCamColX, so the collision test above has to run first.
    curX = Lerp(curX, Sidestep(), deltaTime() * kSidestepRate);
    curZ = Lerp(curZ, actualZ, deltaTime() * kDistanceRate);
    camHolder->setLocalPosition({curX, 0.0f, curZ});

    const Vec3 shoulder{pivotX, pivotY, cameraValues.startingPivotPos.z};
    camPivot->setLocalPosition(Lerp(camPivot->localPosition(), shoulder, deltaTime() * kPivotRate));
    // Last, because it overrides the holder's finished position. curX and curZ keep their
    // unclipped values, so the next blend does not start from the clipped place.
    KeepLensClear();
}

float InputHandler::Sidestep() const {
    // A shot leaves from the pivot: a camera that stepped aside would put the head over the crosshair, and
    // the crosshair beside the mark.
    if (states->aiming) return 0.0f;
    if (CheckCamColX) return kWallSidestep;
    const float aside = leftPivot ? -brawlSidestep : brawlSidestep;
    if (states->chokeLoop || states->strangledLoop) return aside * kShareOfSidestepInHold;
    return states->meleePivot ? aside : 0.0f;
}

void InputHandler::CameraCollision(float wantedZ, float& actualZ) {
    const auto hit =
        physics().raycast(camPivot->position(), -camPivot->forward(), std::abs(wantedZ), layerMask);
    // A zombie behind the player does not pull the camera in: the wanted distance stands, and
    // CheckCamColX keeps its earlier value.
    if (hit && hit->object().root().hasTag(tags::Enemy)) return;
    CheckCamColX = hit.has_value();
    // A wall 1.2 m behind the pivot gives -0.6; negative is behind.
    if (hit) actualZ = -kShareOfWallDistance * hit->distance;
}

// The ray behind the pivot sees no wall beside the player, and its blend lags a quick turn. This sweep from
// the rig's axis, which is inside the player, stops the camera short of whatever is left in the way.
void InputHandler::KeepLensClear() {
    const Vec3 neck = camProperties->position() + kUp * camPivot->localPosition().y;
    const Vec3 reach = camHolder->position() - neck;
    if (const auto hit = physics().sphereCast(neck, kLensRadius, reach, length(reach), layerMask)) {
        camHolder->setPosition(neck + normalized(reach) * hit->distance);
    }
}

// --- Shake ---

void InputHandler::HandleShake() {
    if (states->actualShooting || states->camShake) ranNum = random().range(minNum, maxNum);
    // Before the blends below, as the kick rewrites the targetFov that curFov moves towards in
    // this pass.
    if (states->actualShooting) KickCrosshair();
    targetShake = SituationShake();

    curShake = Lerp(curShake, targetShake, deltaTime() * ranNum);
    shakeCam->positionShakeSpeed = curShake;
    shakeCam->positionShakeRange = Vec3(curShake);
    curFov = Lerp(curFov, targetFov, deltaTime() * ranNum);
    camTrans->fieldOfView = curFov;
}

void InputHandler::KickCrosshair() {
    const float blend = deltaTime() * ranNum;
    const float ranCrouchMultiY = states->crouching ? 0.5f : 1.0f;
    wiggleCrosshairY = Lerp(wiggleCrosshairY, ranCrouchMultiY * crosshairWiggle, blend);
    camProperties->WiggleCrosshairY(wiggleCrosshairY);

    const auto ranMulti = static_cast<float>(random().range(-1, 2));
    // A draw of 0 drops the sideways kick for this pass and -1 flips its side. The product is
    // stored, so the next blend starts from it.
    wiggleCrosshairX = Lerp(wiggleCrosshairX, gunRecoil * SetCrosshailXRandum(), blend) * ranMulti;
    camProperties->WiggleCrosshairX(wiggleCrosshairX);

    // Starts from curFov: with both fields at 60, a fovShake of 4 and a blend of 0.25, the goal
    // becomes 61. Once the firing stops, ChooseFraming draws it back.
    targetFov = Lerp(curFov, targetFov + fovShake, blend);
}

float InputHandler::SetCrosshailXRandum() const {
    if (states->moving) return states->crouching ? 0.2f : 0.6f;
    return states->crouching ? 0.1f : 0.2f;
}

float InputHandler::SituationShake() const {
    // The strongest claim is not picked by size but by order: firing hides a hit taken in the same
    // pass.
    if (states->actualShooting) return shakeRecoil;
    if (states->camShake) return states->finished ? shakeRecoil * kFinisherShakeFactor : shakeRecoil;
    if (states->hitUpper) return shakeHitNormal;
    if (states->hitBody || states->chokeLoop || states->strangledLoop) return shakeStrong;
    if (states->breathHit) return shakeHitMin;
    if (GameMaster()->isExiting) return shakeHitNormal;
    return vertical != 0.0f || horizontal != 0.0f ? shakeMovement : shakeMin;
}

}  // namespace Kestrune
