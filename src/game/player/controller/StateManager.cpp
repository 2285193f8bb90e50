/*
 * Refreshes the derived part of the board in one endless sequence, started once the references are
 * fetched. The order within a pass matters at its end: `canAction` is worked out from the blocking
 * flags first, and the detection step then reads that new value.
 */
#include "game/player/controller/StateManager.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/player/PlayerRig.h"
#include "game/player/Player_Master.h"

using namespace engine;

namespace Kestrune {

REGISTER_COMPONENT(StateManager);

namespace {
constexpr float kGroundRayLift = 0.05f;
constexpr float kGroundRayLength = 0.5f;
constexpr float kStanceRate = 6.0f;
constexpr float kGripRate = 10.0f;
}  // namespace

void StateManager::onFirstFrame() {
    playerMaster = get<Tolvane::Player_Master>();
    autoShooting = true;
    myHead = object().find(playerRig::Head);
    myShoulderL = object().find(playerRig::Spine1);
    myShoulderR = object().find(playerRig::Spine2);
    start(CoruPlayerState());
}

Sequence StateManager::CoruPlayerState() {
    co_await nextFrame();
    while (true) {
        co_await nextFrame();
        onGround = IsOnGround();
        HandleStance();
        HandleHanded();
        HandleAimType();
        HandleCanAction();
        if (detect) HandleDetect();
    }
}

bool StateManager::IsOnGround() const {
    // Starting 0.05 above the object lets the ray hit a floor level with its position. With a
    // length of 0.5 it reaches 0.45 below that position.
    return physics()
        .raycast(position() + kUp * kGroundRayLift, -kUp, kGroundRayLength, layerMask)
        .has_value();
}

void StateManager::HandleStance() {
    targetStance = crouching ? 0.0f : 1.0f;
    // Each frame closes a share of the remaining gap. At 60 frames a second that is 6/60 = 0.1, so
    // crouching takes `stance` from 1 to 0.9, then 0.81.
    stance = Lerp(stance, targetStance, deltaTime() * kStanceRate);
}

void StateManager::HandleHanded() {
    handed = Lerp(handed, targetHanded, deltaTime() * kGripRate);
}

void StateManager::HandleAimType() {
    aimType = Lerp(aimType, targetAimType, deltaTime() * kGripRate);
}

bool StateManager::IsBusy() const {
    return actualAttack || chokeLoop || isSprint || vaulting || strangledLoop || recovery || hitBody ||
           isDodge || isOpenDoor || isBrokenWeapon;
}

void StateManager::HandleCanAction() {
    canAction = !IsBusy();
}

void StateManager::HandleDetect() {
    if (aiming || !canAction) playerMaster->CallEventDeactivateDetectBar();
}

}  // namespace Kestrune
