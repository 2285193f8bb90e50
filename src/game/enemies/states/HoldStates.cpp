/*
 * Runs both holds between zombie and player, one where the zombie grabs and one where it is held.
 * Each takes health through its own one-second gate, from the player by the player's hub and from
 * the zombie by its own. The grab starts with an event, and its loop runs only while the brain's
 * `isChokeLoop` is set. The other hold goes on until the player's state shows a hit or
 * `strangledLoop`.
 */
#include "game/enemies/states/HoldStates.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/enemies/NpcNames.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

namespace {

constexpr float kGrabVariants = 4.0f;
constexpr float chokeRate = 1.0f;  ///< seconds between two losses of health, in either hold
constexpr float kHoldVoiceSeconds = 2.0f;
constexpr float kChokedFlinch = 0.0f;
constexpr int strangledDmg = 20;

}  // namespace

void NPCState_Choke::UpdateState() {
    if (!AnyEnemyWithin(npc.sightRange)) ToPatrolState();
    TryToChokeStart();
    if (npc.isChokeLoop) TryToChokeLoop();
}

void NPCState_Choke::TryToChokeStart() {
    if (!IsOpen(nextAttack)) {
        KeepIdle(Head::OnTarget);
        return;
    }
    if (!PassAttackGate()) return;

    // The gate has already closed here, so a failed grab also waits out the pause.
    if (!IsTargetInReach()) {
        ToPursueState();
    } else if (!Hub().states->strangledLoop) {
        npc.FaceTarget();
        BeginAttack(kGrabVariants);
        Stop();
        Hub().CallEventNpcChokeOn();
        Hub().CallEventNpcChangeSound(npcVoices::ChokeStart);
    }
}

void NPCState_Choke::TryToChokeLoop() {
    // The gate is passed before target and reach are tested, so a second in which either fails is
    // used up and takes no health.
    if (!Pass(nextChoke, chokeRate) || npc.pursueTarget != npc.Player() || !IsTargetInReach()) return;
    Stop();
    Say(npcVoices::Patrol, kHoldVoiceSeconds);
    Turn(Head::OnTarget);
    Hub().playerMaster->CallEventPlayerHealthDeduction(npc.meleeAtkCurrentDmg);
    Hub().playerMaster->CallEventPlayerStartHitUpper(kChokedFlinch);
}

void NPCState_Strangled::UpdateState() {
    const Kestrune::StateManager& player = *Hub().states;
    if (player.hitUpper || player.hitBody || player.strangledLoop) {
        KeepStrangledEnd();
        return;
    }
    // Comes before the check for death, since this loss may be the one that kills; a dead zombie
    // must not get the loop animation again.
    if (Pass(nextInform, chokeRate)) Hub().CallEventNpcDeductHealth(strangledDmg, attackTypes::StrangledType);
    // `KeepStrangled` stops the agent, so this runs once and then not again until something sets
    // the agent moving.
    if (!Hub().isNpcDead && !Agent().isStopped) KeepStrangled();
}

void NPCState_Strangled::KeepStrangled() {
    Stop();
    Hub().CallEventNpcStrangledLoopAnim();
    Say(npcVoices::Strangled, kHoldVoiceSeconds);
    Turn(Head::OnTarget);
}

void NPCState_Strangled::KeepStrangledEnd() const {
    // Set before the event, so its listeners find the zombie already after the player and aware of
    // the place.
    npc.pursueTarget = npc.Player();
    npc.locationOfInterest = npc.pursueTarget->position();
    Hub().CallEventNpcStrangledEnd();
}

}  // namespace Tolvane
