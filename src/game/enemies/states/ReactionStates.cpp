/*
 * Plays out what is done to a zombie: being struck, knocked down, burnt, frozen, held still or
 * made ready for a finishing move. The states read and write flags on the hub, such as
 * `isKnockDowning`, `isKnockUping` and `isNpcDead`, and raise the hub's events for clips, sounds
 * and damage. Struck also prepares what comes after it, by leaving the attacker in the brain for
 * InvestigateHarm.
 */
#include "game/enemies/states/ReactionStates.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemies/NpcNames.h"

namespace Tolvane {

namespace {

constexpr float kRecoveredAt = 0.75f;
constexpr float kMotionOverAt = 0.9f;
constexpr float kAttackerSight = 2.0f;  ///< times the brain's `sightRange`
constexpr float informRate = 1.0f;      ///< seconds between two bouts of burning or freezing
constexpr int burnDmg = 20;

}  // namespace

void NPCState_Struck::UpdateState() {
    KeepStruck();
    if (IsAttackerClose()) SetMyselfToInvestigate();
}

void NPCState_Struck::KeepStruck() {
    if (!Agent().isStopped) Agent().speed = npc.walkSpeed;
    // A lying body plays no reaction that could be waited for.
    if (Hub().isKnockDowning || npc.isFallen || HasPlayed(npcMotions::StruckBody, kRecoveredAt) ||
        HasPlayed(npcMotions::StruckUpper, kRecoveredAt, npcMotions::SpineLayer)) {
        npc.RecoverFromStruckState();
    }
    Say(npcVoices::Struck, npc.attackMeleeRate);
    Turn(Head::Ahead);
}

bool NPCState_Struck::IsAttackerClose() const {
    // An attacker can be noticed from beyond normal sight: a sight range of 10 reaches 20 here.
    return npc.myAttacker && npc.myAttacker->isActive() &&
           distance(npc.position(), npc.myAttacker->position()) <= kAttackerSight * npc.sightRange;
}

void NPCState_Struck::SetMyselfToInvestigate() const {
    npc.pursueTarget = npc.myAttacker;
    npc.locationOfInterest = npc.myAttacker->position();
    // Only a captured patrol is replaced, so a zombie struck in the middle of another state keeps
    // that state. InvestigateHarm reads `pursueTarget` without a null check, which is why the
    // target is set first.
    if (npc.capturedState == npc.patrolState.get()) npc.capturedState = npc.investigateHarmState.get();
}

void NPCState_KnockDown::UpdateState() {
    Stop();
    Turn(Head::Ahead);
    if (Hub().isKnockDowning) return;
    npc.KnockDownDirection();
    Hub().isKnockUping = true;
    Hub().CallEventNpcKnockUpAnim();
}

void AfflictedState::UpdateState() {
    if (!Pass(nextInform, informRate)) return;
    Stop();
    Turn(Head::Ahead);
    Suffer();
    // Asked after Suffer(), since the burn damage may have just killed it, and a dead zombie must
    // not get up.
    if (!npc.isFallen || Hub().isNpcDead) return;
    npc.KnockDownDirection();
    Hub().CallEventNpcKnockUpAnim();
}

void NPCState_Burn::Suffer() {
    Hub().CallEventNpcDeductHealth(burnDmg, attackTypes::FireType);
    // The health event above can kill, and then neither the burning clip nor the voice should
    // start.
    if (Hub().isNpcDead) return;
    Hub().CallEventNpcBurnLoopAnim();
    Say(npcVoices::Burn);
}

void NPCState_Freeze::Suffer() {
    Hub().CallEventNpcChangeSound(npcVoices::Freeze);
    npc.npcAnimator->held = true;
}

void NPCState_NpcMoveStop::UpdateState() {
    Stop();
    Turn(Head::Ahead);
    if (npc.npcAnimator->state(npcMotions::BaseLayer).normalizedTime < kMotionOverAt) return;
    Hub().isKnockUping = false;
    npc.SwitchTo(npc.pursueTarget ? npc.pursueState : npc.patrolState);
}

void NPCState_Done::UpdateState() {
    Stop();
    Hub().CallEventNpcDoneLoopAnim();
    Hub().CallEventNpcChangeSound(npcVoices::Pursue);
    Turn(Head::Ahead);
    // Subtracting the player's forward gives a point on the side the player looks from. With the
    // player looking along +z, the zombie faces -z, wherever the two stand.
    if (Hub().playerTransform) npc.Face(npc.position() - Hub().playerTransform->forward());
}

}  // namespace Tolvane
