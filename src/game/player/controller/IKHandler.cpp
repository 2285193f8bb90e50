/*
 * Aims the weapon holder and lays the player's hands and gaze on their targets. The physics step
 * works out the weights and the right hand's pose, in Aim or in Lower, and onAnimatorIK later
 * hands them to the animator. A shot runs as a sequence beside this: it kicks the same hand pose
 * and draws the rates at which Aim and Lower ease, while shootingWp keeps Aim from easing the hand
 * back too early. Holds bypass the weapon targets and use the enemy's bones.
 */
#include "game/player/controller/IKHandler.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"

using namespace engine;

namespace Kestrune {

REGISTER_COMPONENT(IKHandler);

namespace {
constexpr float kAimFollowRate = 30.0f;  // per second, like the next
constexpr float kLowerRate = 20.0f;
constexpr float kWidestAim = 90.0f;  // degrees from straight ahead
constexpr float kKickScale = 0.05f;  // metres for each unit of upward or backward kick

// How much the chest joins in the look.
constexpr float kBodyAiming = 0.1f;
constexpr float kBodyShooting = 0.4f;
constexpr float kBodyShootingCrouched = 0.2f;

constexpr float kHoldLookWeight = 0.5f;
constexpr float kHoldHandWeight = 0.2f;

void PlaceHand(Animator& anim, IkGoal hand, const Ref<Object>& target, float weight) {
    // Without a target the hand is left to its animation.
    if (!target) return;
    anim.setIkPosition(hand, target->position(), weight);
    anim.setIkRotation(hand, target->rotation(), weight);
}
}  // namespace

void IKHandler::onFirstFrame() {
    anim = get<Animator>();
    rightShoulder = anim->bone(HumanBone::RightShoulder);
    // Draws the blend rates, which would otherwise be 0 until the first shot.
    start(CoruHandleShootingWeapon());
}

void IKHandler::onStep() {
    weaponHolder->setPosition(rightShoulder->position());
    if (states->aiming) {
        Aim();
    } else {
        Lower();
    }
}

void IKHandler::Aim() {
    HandleShoulderRotation();
    const bool inReach = angleBetween(object().forward(), aimHelper - position()) < kWidestAim;
    // Switched without easing: from 90 degrees off the body's front, both hands let go within one
    // step.
    rightHandIkWeight = leftHandIkweight = inReach ? 1.0f : 0.0f;
    if (rightHandIkTarget) {
        rightHandIkTarget->setLocalPose(rightHandPosTarget,
                                        euler(rightHandRotXTarget, rightHandRotY, rightHandRotZ));
    }

    const float normal = deltaTime() * ranMultpleNor;
    // Leaves before the easing to rest, which would otherwise undo the kick while the shot lasts.
    if (shootingWp) {
        bodyWeight = Lerp(bodyWeight, states->crouching ? kBodyShootingCrouched : kBodyShooting, normal);
        return;
    }
    rightHandPosTarget = Lerp(rightHandPosTarget, RestPosition(), deltaTime() * ranMultpleStr);
    rightHandRotXTarget = Lerp(rightHandRotXTarget, rightHandRotX, normal);
    bodyWeight = Lerp(bodyWeight, kBodyAiming, normal);
}

void IKHandler::HandleShoulderRotation() {
    // At a step of 0.02 s this covers 0.6 of the gap: an aim point 1 m off is 0.4 m away after one
    // step and 0.16 m after two.
    aimHelper = Lerp(aimHelper, states->lookPosition, deltaTime() * kAimFollowRate);
    weaponHolder->lookAt(aimHelper);
}

void IKHandler::Lower() {
    rightHandIkWeight = Lerp(rightHandIkWeight, 0.0f, deltaTime() * kLowerRate);
    bodyWeight = Lerp(bodyWeight, 0.0f, deltaTime() * ranMultpleNor);
    if (!leftHandIkUse) {
        leftHandIkweight = 0.0f;
    } else {
        // The left hand holds on while the player can act and fades during an action, from 1 to
        // 0.6 to 0.36 at steps of 0.02 s.
        leftHandIkweight = states->canAction ? 1.0f : Lerp(leftHandIkweight, 0.0f, deltaTime() * kLowerRate);
    }
}

void IKHandler::HandleShootingWeapon() {
    shootingWp = true;
    start(CoruHandleShootingWeapon());
}

Sequence IKHandler::CoruHandleShootingWeapon() {
    // Rates of 0 freeze the easing that depends on them until new ones are drawn a frame later.
    ranMultpleNor = ranMultpleStr = 0.0f;
    co_await nextFrame();

    ranMultpleNor = random().range(minNumNor, maxNumNor);
    ranMultpleStr = random().range(minNumStr, maxNumStr);
    const auto sideways = static_cast<float>(random().range(0, 2));
    // Only the upward and backward parts are scaled: a power of 2 gives 0.1 m.
    const Vec3 kick{shootingPosPowX * sideways, shootingPosPowY * kKickScale, -shootingPosPowZ * kKickScale};
    rightHandPosTarget = Lerp(rightHandPosTarget, RestPosition() + kick, deltaTime() * ranMultpleStr);
    co_await nextFrame();

    rightHandRotXTarget =
        Lerp(rightHandRotXTarget, rightHandRotX - shootingRotPow, deltaTime() * ranMultpleStr);
    co_await seconds(ctrlShootTime);
    shootingWp = false;
}

void IKHandler::onAnimatorIK() {
    if (!anim) return;
    // A hold whose bones are not set gets no IK at all, rather than falling back on the weapon's
    // hand targets.
    if (states->chokeLoop && states->npcHead) {
        ReachForHeldZombie(*states->npcHead, *states->npcHead);
    } else if (states->strangledLoop) {
        if (states->npcHead && states->npcShoulderL && states->npcShoulderR) {
            ReachForHeldZombie(*states->npcShoulderL, *states->npcShoulderR);
        }
    } else if (!states->chokeLoop) {
        if (states->aiming) {
            anim->setLookAt(overrideLookTarget ? overrideLookTarget->position() : states->lookPosition,
                            {lookWeight, bodyWeight, headWeight, clampWeight});
        }
        PlaceHand(*anim, IkGoal::LeftHand, leftHandIkTarget, leftHandIkweight);
        PlaceHand(*anim, IkGoal::RightHand, rightHandIkTarget, rightHandIkWeight);
    }
}

void IKHandler::ReachForHeldZombie(const Object& left, const Object& right) {
    anim->setLookAt(states->npcHead->position(),
                    {kHoldLookWeight, kHoldLookWeight, kHoldLookWeight, kHoldLookWeight});
    // Positions only, at a low weight, so the clip keeps the wrists and most of the pose.
    anim->setIkPosition(IkGoal::LeftHand, left.position(), kHoldHandWeight);
    anim->setIkPosition(IkGoal::RightHand, right.position(), kHoldHandWeight);
}

}  // namespace Kestrune
