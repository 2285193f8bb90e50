/*
 * Runs the side states of a patrol: pausing for a gesture, walking after a follow target, and
 * going after the one that dealt a hit. Each UpdateState looks for enemies before it moves or
 * plays anything. What the states know lives in the brain: `myFollowTarget` and `pursueTarget` say
 * whom to go after, `locationOfInterest` says where.
 */
#include "game/enemies/states/QuietStates.h"

#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/enemies/NpcNames.h"

namespace Tolvane {

namespace {

constexpr float kGestureOverAt = 0.75f;
/// The shares of its sight range within which a follower needs no line of sight.
constexpr float kSensedAllRound = 1.0f / 3.0f;
constexpr float kSensedAhead = 0.5f;
constexpr float kInvestigateSpeedFactor = 1.5f;

}  // namespace

void NPCState_Emotion::UpdateState() {
    Look();
    KeepEmotion();
}

void NPCState_Emotion::Look() const {
    const Colliders enemies = EnemiesWithin(npc.sightRange);
    if (enemies.empty()) ToPatrolState();
    const auto seen = std::ranges::find_if(enemies, [this](const auto& enemy) { return Sees(*enemy); });
    if (seen != enemies.end()) AlertStateActions(**seen);
}

void NPCState_Emotion::KeepEmotion() {
    Stop();
    // Three quarters of the clip is enough. Patrol raised `isEmotion` when it began the gesture,
    // so the flag is lowered here before going back.
    if (HasPlayed(npcMotions::Emotion, kGestureOverAt)) {
        Hub().isEmotion = false;
        ToPatrolState();
        return;
    }
    Say(npcVoices::Emotion);
    Turn(Head::Ahead);
}

void NPCState_Follow::UpdateState() {
    if (const auto enemy = Look()) AlertStateActions(*enemy);
    FollowTarget();
}

// Tries ever wider rings. With a sight range of 12, the first collider within about 4 is noticed
// whatever the direction; within 6 the first one counts only if it is in front; after that, one
// out to 12 needs Sees() to accept it. Null means that nothing was noticed.
engine::Ref<engine::Collider> NPCState_Follow::Look() const {
    if (const Colliders close = EnemiesWithin(kSensedAllRound * npc.sightRange); !close.empty()) {
        return close.front();
    }
    if (const Colliders near = EnemiesWithin(kSensedAhead * npc.sightRange);
        !near.empty() && IsInFront(npc.object(), *near.front())) {
        return near.front();
    }
    for (const auto& enemy : EnemiesWithin(npc.sightRange)) {
        if (Sees(*enemy)) return enemy;
    }
    return nullptr;
}

void NPCState_Follow::FollowTarget() const {
    if (npc.myFollowTarget) {
        Agent().setDestination(npc.myFollowTarget->position());
    } else {
        ToPatrolState();
    }
    if (HaveIReachedDestination()) {
        KeepIdle(Head::OnTarget);
    } else {
        KeepWalking(npc.walkSpeed, Head::OnTarget);
    }
}

void NPCState_InvestigateHarm::UpdateState() {
    const engine::Ref<engine::Object> seen = FirstInLine(*npc.headLook, npc.pursueTarget->position());
    // Roots are compared because the line may strike a child object of the target. Anything else
    // in the way, or no hit at all, ends the chase in Alert.
    if (!seen || &seen->root() != npc.pursueTarget.get()) {
        ToAlertState();
        return;
    }
    npc.locationOfInterest = npc.pursueTarget->position();
    GoToLocationOfInterest();
    if (DistanceToTarget() <= npc.sightRange) ToPursueState();
}

void NPCState_InvestigateHarm::GoToLocationOfInterest() {
    if (HasLocationOfInterest()) {
        Agent().setDestination(npc.locationOfInterest);
        // The destination is renewed on each update, but the pace and the voice only when Pass()
        // allows it.
        if (Pass(nextSetOff, kVoiceSeconds)) {
            KeepWalking(kInvestigateSpeedFactor * npc.walkSpeed, Head::Ahead);
            Hub().CallEventNpcChangeSound(npcVoices::Alert);
        }
        if (!HaveIReachedDestination()) return;
        npc.locationOfInterest = engine::kZero;
    }
    ToPatrolState();
}

}  // namespace Tolvane
