/*
 * Opens and closes the weapon's hit window. An attack triggers the animation, and from then on
 * each step follows the player's meleeHitBox flag, switching the collider and body between rest
 * and strike. A live weapon is a simulated body, so it is pinned back to the hand on steps and
 * updates alike. Closing the window also marks the attack as over.
 */
#include "game/items/melee/Melee_Swing.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/items/melee/MeleeHits.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Melee_Swing);
REGISTER_COMPONENT(Melee_Reset);

void Melee_Swing::onCreate() {
    MeleeComponent::onCreate();
    myCollider = get<BoxCollider>();
    myRigidbody = get<Rigidbody>();
}

void Melee_Swing::onEnable() {
    listen(meleeMaster->EventPlayerInput, &Melee_Swing::MeleeAttackActions);
    listen(itemMaster->EventObjectThrow, [this] {
        if (!isLive) return;
        // It leaves the hand as a free body, but in its own size.
        MeleeAttackComplete();
        // Closing the window has just switched the collider off and made the body kinematic, so
        // these two calls must follow it.
        myCollider->setEnabled(true);
        myRigidbody->setKinematic(false);
    });
}

void Melee_Swing::MeleeAttackActions() {
    weaponPosition = findTagged(tags::PlayerInventory);
    if (const auto myAnimator = get<Animator>()) myAnimator->setTrigger("Attack");
}

void Melee_Swing::onStep() {
    if (!itemMaster->isWeaponUpdate || !meleeMaster->isInUse) return;
    FollowPosition();
    if (OnPlayer<Kestrune::StateManager>()->meleeHitBox) {
        MeleeAttackStart();
    } else {
        // Before the window opens this returns at once, so isInUse outlasts the wind-up and falls
        // only when an open window closes.
        MeleeAttackComplete();
    }
}

// Undoes what the solver did to the weapon before it is drawn.
void Melee_Swing::onUpdate() {
    if (isLive) FollowPosition();
}

void Melee_Swing::FollowPosition() {
    // A weapon that has left the player's inventory object is no longer pinned.
    if (object().parent() != weaponPosition) return;
    object().setLocalPose(kZero, kNoRotation);
    // Speed picked up from contacts would otherwise carry the weapon out of the hand.
    myRigidbody->setVelocity(kZero);
}

void Melee_Swing::MeleeAttackStart() {
    // Keeps the swing sound to one for each window, though this is called on each step.
    if (isLive) return;
    SetLive(true);
    get<Melee_Sound>()->PlaySwingSound();
}

void Melee_Swing::MeleeAttackComplete() {
    if (!isLive) return;
    FollowPosition();
    SetLive(false);
    meleeMaster->isInUse = false;
    OnPlayer<Player_Master>()->isFinishing = false;
}

// Exchanges the collider's box with the stored one, so calls must alternate between true and
// false; two alike would bring the wrong box back. Both callers test isLive first.
void Melee_Swing::SetLive(bool live) {
    isLive = live;
    std::swap(myCollider->center, strikeCenter);
    std::swap(myCollider->size, strikeSize);
    myCollider->setEnabled(live);
    myRigidbody->setKinematic(!live);
}

void Melee_Reset::onEnable() {
    ResetMelee();
    listen(itemMaster->EventObjectThrow, &Melee_Reset::ResetMelee);
    listen(itemMaster->EventObjectMove, &Melee_Reset::ResetMelee);
}

}  // namespace Tolvane
