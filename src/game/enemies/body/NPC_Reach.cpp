/*
 * Adds aiming on top of a zombie's animation, worked out anew in the animator's IK callback from
 * flags and objects on the hub and the brain. One component turns the head to the pursued player
 * and, during a choke, sends hands and feet to set points. The other pulls the hands onto a gun
 * with a weight that fades over time, and answers the range attack event with flash and sound.
 */
#include "game/enemies/body/NPC_Reach.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Register.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NpcNames.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

REGISTER_COMPONENT(NPC_HeadLook);
REGISTER_COMPONENT(NPC_HoldRangeWeapon);

namespace {

using engine::IkGoal;

constexpr engine::LookWeights kStare{.weight = 0.6f, .body = 0.2f, .head = 0.8f, .clamp = 0.8f};
constexpr engine::LookWeights kChokeStare{.weight = 0.5f, .body = 0.5f, .head = 0.5f, .clamp = 0.5f};
constexpr float kChokeReach = 0.5f;

}  // namespace

void NPC_HeadLook::onAnimatorIK() {
    const NPC_StatePattern& npc = *npcMaster->npc;
    if (npcMaster->isNpcHeadLook && npc.pursueTarget) {
        npc.npcAnimator->setLookAt(npcMaster->playerMaster->playerHead->position(), kStare);
    }
    // Comes after the pursuit look, so when both flags are set the choke's look-at is the last one
    // given.
    if (npcMaster->isChoke) ReachForPlayer();
}

void NPC_HeadLook::ReachForPlayer() {
    const Kestrune::StateManager& player = *npcMaster->states;
    if (!player.myHead || !player.myShoulderL || !player.myShoulderR) return;
    const NPC_StatePattern& npc = *npcMaster->npc;
    engine::Animator& animator = *npc.npcAnimator;
    animator.setLookAt(player.myHead->position(), kChokeStare);
    animator.setIkPosition(IkGoal::LeftHand, player.myShoulderL->position(), kChokeReach);
    animator.setIkPosition(IkGoal::RightHand, player.myShoulderR->position(), kChokeReach);
    animator.setIkPosition(IkGoal::LeftFoot, npc.npcStrangledPos->position(), kChokeReach);
    animator.setIkPosition(IkGoal::RightFoot, npc.npcChokePos->position(), kChokeReach);
}

void NPC_HoldRangeWeapon::onEnable() {
    listen(npcMaster->EventNpcRangeAttackAnim, &NPC_HoldRangeWeapon::ShowShot);
}

void NPC_HoldRangeWeapon::onAnimatorIK() {
    const NPC_StatePattern& npc = *npcMaster->npc;
    // Leaving here keeps `grip` as it was, so it resumes from that value once the gun is active
    // again.
    if (!npc.rangeWeapon || !npc.rangeWeapon->isActive()) return;
    engine::Animator& animator = *npc.npcAnimator;
    const bool handsAreFree = animator.state(npcMotions::BaseLayer).is(npcMotions::Move);
    // Fades where a jump would snap the arms: with `raiseSeconds` at 0.25 and a frame of 0.05
    // seconds, `grip` moves by 0.2 and needs five frames from 0 to 1. Outside the Move motion it
    // falls at the same rate.
    grip = engine::moveTowards(grip, handsAreFree ? 1.0f : 0.0f, deltaTime() / raiseSeconds);

    for (const auto& [goal, target] :
         {std::pair{IkGoal::RightHand, rightHandTarget}, std::pair{IkGoal::LeftHand, leftHandTarget}}) {
        if (!target) continue;
        animator.setIkPosition(goal, target->position(), grip);
        animator.setIkRotation(goal, target->rotation(), grip);
    }
}

void NPC_HoldRangeWeapon::ShowShot() {
    muzzleFlash->play();
    audio().playAt(shotSound, muzzleFlash->position());
}

}  // namespace Tolvane
