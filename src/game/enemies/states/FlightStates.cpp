/*
 * Moves a zombie out of the player's way, by making for cover, waiting behind it or running off.
 * Each tick first handles hiding or fleeing and then checks for a target at arm's length, so a
 * switch to melee comes last and wins. Cover leads on to waiting once the spot is reached, and a
 * sighting from there leads to pursuit. Movement goes through the shared steps that set the
 * agent's destination and speed.
 */
#include "game/enemies/states/FlightStates.h"

#include "engine/physics/Physics.h"
#include "game/enemies/NpcNames.h"
#include "game/floors/Stage_CheckCover.h"

namespace Tolvane {

namespace {

constexpr float kCoverSampleRange = 2.0f;  ///< metres around the point one metre behind the cover
constexpr float kLurkingSight = 2.0f;      ///< times the brain's `sightRange`
constexpr int kPatience = 5;               ///< times the brain's `requiredDetectionCount`

}  // namespace

void FlightState::Hurry(std::string_view hurtVoice) {
    if (Hub().isHealthLow) {
        KeepWalking(npc.walkSpeed, Head::Ahead);
        Say(hurtVoice);
    } else {
        KeepRuning(Head::Ahead);
        Say(npcVoices::Alert);
    }
}

void FlightState::CheckIfIShouldFight() const {
    // Covering and fleeing also tick without a target, so it must be tested before its distance is
    // measured.
    if (npc.pursueTarget && npc.hasMeleeAttack && IsTargetInReach()) ToMeleeAttackState();
}

void NPCState_CoverFind::UpdateState() {
    if (!AnyEnemyWithin(npc.sightRange)) ToPatrolState();
    CheckIfIShouldCover();
    if (!npc.isNPCAttacking) CheckIfIShouldFight();
}

engine::Ref<engine::Object> NPCState_CoverFind::FindNpcCover() const {
    const auto distanceTo = [this](const engine::Object& spot) {
        return distance(npc.position(), spot.position());
    };
    engine::Ref<engine::Object> nearest;
    for (const auto& collider : npc.physics().overlap(npc.position(), npc.sightRange, npc.myCoverLayers)) {
        const auto cover = collider->get<Stage_CheckCover>();
        // Colliders on the cover layers count only if they carry the component and it reports the
        // spot as free.
        if (!cover || !cover->isCanCover) continue;
        if (!nearest || distanceTo(cover->object()) < distanceTo(*nearest)) nearest = cover->object();
    }
    return nearest;
}

void NPCState_CoverFind::CheckIfIShouldCover() {
    const engine::Ref<engine::Object> cover = FindNpcCover();
    if (!cover) {
        npc.SwitchTo(OneIn(2) ? npc.fleeState : npc.rangeAttackState);
        return;
    }
    // The spot lies one metre beyond the cover, seen from the target: with the target at x = 10
    // and the cover at x = 4, the direction is +1 and the zombie heads for x = 3.
    const engine::Vec3 directionToCover =
        engine::normalized(npc.pursueTarget->position() - cover->position());
    if (!GoNear(cover->position() - directionToCover, kCoverSampleRange)) return;
    Hurry(npcVoices::Cover);
    if (!HaveIReachedDestination()) return;
    npc.FaceTarget();
    ToCoveringState();
}

void NPCState_Covering::UpdateState() {
    Look();
    CheckIfIShouldFight();
}

void NPCState_Covering::Look() {
    const Colliders enemies = EnemiesWithin(kLurkingSight * npc.sightRange);
    if (enemies.empty()) {
        ToPatrolState();
        return;
    }
    if (CountSightings(enemies, *npc.headTrans, *npc.headLook)) {
        lostCount = 0;
        ToPursueState();
    } else if (++lostCount < kPatience * npc.requiredDetectionCount) {
        KeepIdle(Head::Ahead);
        Say(npcVoices::Covering);
    } else {
        ToPatrolState();
    }
}

void NPCState_Flee::UpdateState() {
    CheckIfIShouldFlee();
    CheckIfIShouldFight();
}

void NPCState_Flee::CheckIfIShouldFlee() {
    const Colliders enemies = EnemiesWithin(npc.sightRange);
    // With nobody in range it gives no new order, so the agent keeps the destination it had.
    if (enemies.empty()) return;
    // False means no mesh near the point opposite the threat: it is cornered and turns to pursuit.
    if (GoAwayFrom(*enemies.front())) {
        Hurry(npcVoices::Flee);
    } else {
        ToPursueState();
    }
}

}  // namespace Tolvane
