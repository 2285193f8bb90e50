/*
 * Moves the player by pushing the rigidbody, with what to do read from the shared `states` that
 * InputHandler and others fill in. Each physics step either stands still for a pause or an exit,
 * or steers normally, unless an action holds the body; vaults and dodges add their own impulses
 * instead. Finishers and doors are pushed frame by frame from coroutines, which event handlers
 * start after turning the player to the target. The end of a level skips forces altogether and
 * sets the body straight onto an anchor.
 */
#include "game/player/controller/PlayerMovement.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"
#include "game/core/Tags.h"
#include "game/floors/Hall_Master.h"
#include "game/player/controller/FreeCameraLook.h"
#include "game/player/controller/HandleAnimations.h"
#include "game/player/touch/VirtualJoystick.h"

using namespace engine;
using Tolvane::FaceAlong;

namespace Kestrune {

REGISTER_COMPONENT(PlayerMovement);

namespace {
constexpr PhysicsMaterial zFriction{.friction = 0.0f, .frictionCombine = Combine::Multiply};
constexpr PhysicsMaterial mFriction{.friction = 1.0f};
constexpr float kGroundDrag = 5.0f;

// Newton seconds: the first two with each physics step, the third with each frame.
constexpr float kDodgeImpulse = 80.0f;
constexpr float kVaultImpulse = 30.0f;
constexpr float kDoorImpulse = 100.0f;

constexpr float kVaultRayLength = 0.1f;
constexpr float kDoorReached = 0.2f;  // metres
constexpr float kLungeShareOfFinisher = 0.8f;
}  // namespace

void PlayerMovement::onEnable() {
    SetInitialReferences();
    listen(playerMaster->EventPlayerMeleeAttack, &PlayerMovement::SetTargetPosition);
    listen(playerMaster->EventFinishedOn, &PlayerMovement::SetTargetPosition);
    listen(playerMaster->EventPlayerHitAddForce, &PlayerMovement::PlayerHitAddForce);
    listen(playerMaster->EventOpenDoor, &PlayerMovement::SetOpenDoorPosition);
    listen(GameMaster()->EventExitingEnd, &PlayerMovement::SetExitPlayerAnimation);
}

// In the middle of a vault only this component's pushes hold the body above the floor.
void PlayerMovement::onDisable() {
    col->isTrigger = false;
}

void PlayerMovement::SetInitialReferences() {
    rb = get<Rigidbody>();
    col = get<Collider>();
    handleAnimations = get<HandleAnimations>();
    moveJoystick = FindUI<VirtualJoystick>(VirtualJoystick::kPath);
    camParent = findTagged(tags::MainCamera)->parent();
}

void PlayerMovement::onStep() {
    const bool stopped = GameMaster()->isExiting || GameMaster()->isPaused || GameMaster()->isMoveStop;
    // Decided before the early return: PushVault does not run while stopped, so a body paused in
    // mid-vault has to be solid again or it would sink through the floor.
    col->isTrigger = states->vaulting && !stopped;
    if (stopped) return;

    if (!IsActionHoldingBody()) MoveNormally();
    if (states->vaulting) PushVault();
    if (states->isDodge) rb->addForce(object().forward() * kDodgeImpulse, ForceMode::Impulse);
}

bool PlayerMovement::IsActionHoldingBody() const {
    // While one of these is up, MoveNormally is skipped whole: there is no steering, and isNoise,
    // the friction and the drag keep what the last normal step gave them.
    return states->actualAttack || states->chokeLoop || states->vaulting || states->finished ||
           states->strangledLoop || states->isDodge || states->isOpenDoor || states->hitBody ||
           states->isBrokenWeapon;
}

void PlayerMovement::MoveNormally() {
    states->isNoise =
        states->moving && !states->walk && !states->aiming && !states->crouching && !states->recovery;

    // Levelled first, so that looking down does not bend a diagonal towards the side.
    const Vec3 direction = normalized(flat(camParent->right())) * states->horizontal +
                           normalized(flat(camParent->forward())) * states->vertical;
    if (states->onGround) {
        HandleMovement(direction);
        HandleRotation(direction);
    }
    // Grip is only for standing still on the ground, where it stops the body from sliding. A
    // moving or airborne body gets none, so it does not catch on what it brushes against. In the
    // air the drag goes too, so that it does not slow the fall.
    col->material = states->onGround && direction == kZero ? mFriction : zFriction;
    rb->drag = states->onGround ? kGroundDrag : 0.0f;
}

float PlayerMovement::Speed() const {
    float base = runSpeed;
    if (states->aiming) {
        // Aiming is tested before crouching, so the held item's wpSpeed also slows a crouched aim.
        base = aimSpeed - wpSpeed;
    } else if (states->crouching) {
        base = aimSpeed;
    } else if (states->walk || states->hitUpper || states->recovery) {
        base = walkSpeed;
    } else if (states->isSprint) {
        base = sprintSpeed;
    }
    // On touch the stick's length scales the result: at 0.7 a run gets 70% of runSpeed.
    // HandleMovement uses it as the size of a force, not as a velocity.
    return base * speedMultiplier * (IsDesktop() ? 1.0f : length(moveJoystick->InputDirection));
}

void PlayerMovement::HandleMovement(Vec3 direction) {
    // Normalized, or a diagonal of (1, 1) would push about 1.4 times as hard; the stick's length
    // is already in Speed().
    if (direction != kZero) rb->addForce(normalized(direction) * Speed());
}

void PlayerMovement::HandleRotation(Vec3 direction) {
    const Vec3 facing = states->aiming ? flat(states->lookPosition - position()) : direction;
    // An aiming player turns even when standing, but without aim or steering there is no direction
    // to turn to, and the body keeps its facing.
    if (facing == kZero) return;
    const float rate = states->aiming ? rotateSpeed : turnSpeed;
    object().setRotation(Slerp(rotation(), lookRotation(facing), deltaTime() * rate));
}

void PlayerMovement::PushVault() {
    // The ray starts its own length above the feet and ends level with them, so the push comes
    // only while the feet are at the floor or slightly in it. Once risen, the body gets no more
    // until it has dropped back.
    if (physics().raycast(position() + kUp * kVaultRayLength, -kUp, kVaultRayLength, moveMask)) {
        rb->addForce(normalized(object().forward() + kUp) * kVaultImpulse, ForceMode::Impulse);
    }
}

void PlayerMovement::SetTargetPosition(Ref<Object> enemyTransform) {
    // Serves both the swing and the finisher. A player at full tilt keeps his own direction, and a
    // target out of reach turns nobody.
    const Ref<Object> target = playerMaster->attackTarget;
    if (states->moving || !target || distance(position(), target->position()) > playerMaster->meleeRange)
        return;
    FaceAlong(object(), enemyTransform->root().position() - position());
    // To the root: the target may be a hit box, too high up to come within `forceDir` of the feet.
    if (playerMaster->isFinishing) start(CoruFinisherPush(enemyTransform->root()));
}

Sequence PlayerMovement::CoruFinisherPush(Ref<Object> enemyTransform) {
    while (true) {
        co_await nextFrame();
        // The two ways out differ: when the animation has ended or passed 80%, the body keeps its
        // speed, while arriving within forceDir, losing the target or stopped time brings it to a
        // halt. The first look comes a frame after the start.
        const auto state = handleAnimations->anim->state(0);
        if (!state.is("Base Layer.Finished Attack") || state.normalizedTime > kLungeShareOfFinisher)
            co_return;
        if (!IsTimeRunning() || !enemyTransform ||
            distance(position(), enemyTransform->position()) < forceDir)
            break;
        rb->addForce(object().forward() * forceValue, ForceMode::Impulse);
    }
    rb->setVelocity(kZero);
}

void PlayerMovement::PlayerHitAddForce(Ref<Object> npcTrans, float forceToNpc) {
    // A velocity change ignores mass, so forceToNpc is in effect the speed added along the
    // zombie's facing.
    rb->addForce(npcTrans->forward() * forceToNpc, ForceMode::VelocityChange);
}

void PlayerMovement::SetOpenDoorPosition(Ref<Object> openTran, float /*tempOpenDoorStep*/) {
    FaceAlong(object(), openTran->position() - position());
    start(CoruDoorPush(openTran));
}

Sequence PlayerMovement::CoruDoorPush(Ref<Object> openTran) {
    // The distance is measured level, so an anchor higher or lower than the feet can still be
    // reached. Clearing isOpenDoor also ends the push.
    while (states->isOpenDoor && length(flat(openTran->position() - position())) >= kDoorReached) {
        // No physics step spends an impulse while time stands still; they would add up.
        if (IsTimeRunning()) rb->addForce(object().forward() * kDoorImpulse, ForceMode::Impulse);
        co_await nextFrame();
    }
}

void PlayerMovement::SetExitPlayerAnimation() {
    if (GameMaster()->isResumeStart) return;
    const bool byElevator = GameMaster()->isUseElevator;
    const Tolvane::Hall_Master& hall = *Tolvane::Hall_Master::_instance;
    const Object& anchor = byElevator ? *hall.elevatorTransPlayer : *hall.exitTransPlayer;
    // Set outright, since onStep adds no force while isExiting is up. Body and camera both take
    // the anchor's forward, so that they agree when the door animation starts.
    object().setPosition(anchor.position());
    FaceAlong(object(), anchor.forward());
    FreeCameraLook::GetInstance()->LookAlong(anchor.forward());
    handleAnimations->StartOpenDoor(object(), byElevator ? 0.0f : 1.0f);
}

}  // namespace Kestrune
