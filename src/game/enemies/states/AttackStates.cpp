/*
 * Decides, tick by tick, whether a zombie strikes, shoots, throws, dashes or blows itself up, and
 * when it gives way to another state. The states share a time gate, `nextAttack`, and the brain's
 * `isNPCAttacking`, which is set here as an attack begins and holds back the next one. Attacks go
 * out as hub events for animation and voice; the gun alone also casts its ray and deals its damage
 * here. A switch of state does not return by itself, so later steps in the same tick can still act
 * or switch again.
 */
#include "game/enemies/states/AttackStates.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/enemies/NpcNames.h"
#include "game/items/guns/Gun_Master.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

namespace {

constexpr int kNever = 100;
constexpr float kBlowVariants = 4.0f;
constexpr float kThrowVariants = 2.0f;
constexpr int kLostFactor = 2;  ///< times the brain's `requiredDetectionCount`
constexpr float kGunmanSpeedFactor = 2.0f;
constexpr float kGrenadierSight = 2.0f;
constexpr int kLongestDash = 12;  ///< ticks
constexpr float kSelfExplodePause = 3.0f;

}  // namespace

// The flag is tested first, so a tick during an attack leaves the gate untouched. With
// `attackMeleeRate` at 2 and a last variant of 3, passing closes the gate for 5 seconds.
bool AttackState::PassAttackGate() {
    return !npc.isNPCAttacking && Pass(nextAttack, npc.attackMeleeRate + ranRate);
}

void AttackState::BeginAttack(float maxRate) {
    // The same number picks the clip and lengthens the next pause. It is cut to a whole: a draw of
    // 2.7 out of 4 gives variant 2.
    ranRate = npc.npcMeleeStep = DrawWhole(0.0f, maxRate);
    npc.isNPCAttacking = true;
    Turn(Head::Ahead);
}

bool AttackState::DrawsInstead(int count) const {
    return count < kNever && OneIn(count);
}

// --- Melee ---

void NPCState_MeleeAttack::UpdateState() {
    Look();
    if (IsOpen(nextAttack)) {
        TryToAttack();
    } else {
        WaitOrWithdraw();
    }
}

void NPCState_MeleeAttack::Look() const {
    if (!AnyEnemyWithin(npc.sightRange)) {
        ToPatrolState();
    } else if (!IsTargetInReach() && !npc.isNPCAttacking) {
        ToPursueState();
    }
}

void NPCState_MeleeAttack::TryToAttack() {
    // The gate comes first and closes even if a later test fails, so a try at a target out of
    // reach still costs a full pause.
    if (!PassAttackGate() || !IsTargetInReach() || !npc.hasMeleeAttack) return;
    if (Hub().states->hitUpper && Hub().states->hitBody) return;

    // Drawn before `BeginAttack`, so the choke state finds `isNPCAttacking` still false and can
    // pass its own gate.
    if (DrawsInstead(npc.chokeCount)) {
        ToChokeState();
        return;
    }
    BeginAttack(kBlowVariants);
    Hub().CallEventNpcMeleeAttack();
    Hub().CallEventNpcChangeSound(npcVoices::Attack);
}

void NPCState_MeleeAttack::WaitOrWithdraw() const {
    Hub().CallEventNpcIdleAnim();
    Turn(Head::OnTarget);
    // Between blows it may retreat, but not while one is still playing. Fleeing takes precedence
    // over cover.
    if (npc.isNPCAttacking) return;
    if (npc.hasFleeState) {
        ToFleeState();
    } else if (npc.hasCoverFindState) {
        ToCoverFindState();
    }
}

// --- Gun ---

void NPCState_RangeAttack::UpdateState() {
    Look();
    // The band is measured after `Look`, so a sighting in this tick already counts for the choice.
    switch (BandOf(npc, DistanceToTarget())) {
        case Band::Far: AttackFromAfar(); break;
        case Band::Near: AttackFromNear(); break;
        case Band::Melee: ToMeleeAttackState(); break;
        case Band::OutOfRange: break;
    }
}

void NPCState_RangeAttack::Look() {
    const Colliders enemies = EnemiesWithin(npc.sightRange);
    // `CountSightings` is true only on the tick that completes a count. With one collider in view
    // and 3 needed, the flag runs false, false, true, and over again. With nobody in range it
    // keeps its last value.
    if (!enemies.empty()) isCanRangeAtk = CountSightings(enemies, *npc.headLook, npc.object());
    if (isCanRangeAtk) lostCount = 0;
}

bool NPCState_RangeAttack::HasLostTarget() {
    // With `requiredDetectionCount` at 3, the sixth tick without a completed sighting is too many.
    // The count is not reset here, so the answer stays true until `Look` succeeds.
    return ++lostCount >= kLostFactor * npc.requiredDetectionCount;
}

void NPCState_RangeAttack::AttackFromAfar() {
    if (!isCanRangeAtk) {
        if (!HasLostTarget()) return;
        CheckIfIShouldCloseMove();
        KeepWalking(kGunmanSpeedFactor * npc.walkSpeed, Head::OnTarget);
    } else if (DrawsInstead(npc.grenadeCount)) {
        ToGrenadeAttackState();
    } else {
        KeepIdle(Head::OnTarget);
        KeepRangeAttack();
    }
}

void NPCState_RangeAttack::AttackFromNear() {
    npc.FaceTarget();
    if (!isCanRangeAtk && !HasLostTarget()) return;

    // Half the ticks that get this far go for cover. The rest back off and shoot after a sighting,
    // or turn to the alert state once the target is lost.
    if (OneIn(2)) {
        ToCoverFindState();
    } else if (isCanRangeAtk) {
        CheckIfIShouldRangeMove();
        KeepWalking(kGunmanSpeedFactor * npc.walkSpeed, Head::OnTarget);
        KeepRangeAttack();
    } else {
        ToAlertState();
    }
}

void NPCState_RangeAttack::CheckIfIShouldRangeMove() const {
    const Colliders enemies = EnemiesWithin(npc.dashRange);
    // Backs off from the first collider the query returns, which need not be the nearest.
    if (!enemies.empty()) GoAwayFrom(*enemies.front());
}

void NPCState_RangeAttack::CheckIfIShouldCloseMove() const {
    if (GoNear(npc.pursueTarget->position()) && HaveIReachedDestination()) ToPursueState();
}

void NPCState_RangeAttack::KeepRangeAttack() {
    if (!npc.npcGunMaster || !IsOpen(nextAttack)) return;
    // A whole number of seconds: an `attackRangeRate` of 4 draws from 1 to 4, and 2.6 becomes 2.
    // The gate closes before the ray is cast, so a miss costs the same pause as a hit.
    Pass(nextAttack, DrawWhole(1.0f, npc.attackRangeRate));
    Hub().CallEventNpcRangeAttackAnim();

    const engine::Object& gun = *npc.rangeWeapon;
    const auto hit = npc.physics().raycast(gun.position(), gun.forward(), npc.rangeAttackRange);
    npc.FaceTarget();  // it corrects its aim only after a shot, so a player who keeps moving is missed
    if (!hit || !npc.npcGunMaster->isGunLoaded) return;

    // The ray may meet a part of the body, so the tag is read from the root.
    if (hit->object().root().hasTag(tags::Player)) {
        Hub().CallEventNpcShowCenteredTracking();
        Hub().playerMaster->CallEventPlayerStartHitUpper(npc.rangeAttackDamage);
    } else {
        npc.npcGunMaster->CallEventShotDefault(*hit, hit->object());
    }
}

// --- Grenade ---

void NPCState_GrenadeAttack::UpdateState() {
    if (!AnyEnemyWithin(kGrenadierSight * npc.sightRange)) ToPatrolState();
    TryToAttack();
}

void NPCState_GrenadeAttack::TryToAttack() {
    if (DistanceToTarget() >= npc.sightRange) return;
    switch (BandOf(npc, DistanceToTarget())) {
        case Band::OutOfRange: ToPursueState(); break;
        case Band::Far: TryToThrow(); break;
        case Band::Near:
            if (OneIn(2) && npc.hasFleeState) ToFleeState();
            break;
        case Band::Melee:
            if (npc.hasMeleeAttack) ToMeleeAttackState();
            break;
    }
}

void NPCState_GrenadeAttack::TryToThrow() {
    if (!npc.isNPCAttacking) npc.FaceTarget();
    if (!IsOpen(nextAttack)) return;
    // The throw's pause has its own draw and does not use `ranRate`. It is spent even without a
    // grenade weapon, which keeps the test below from running each tick.
    Pass(nextAttack, npc.attackGrenadeRate + DrawWhole(0.0f, kThrowVariants));
    if (!npc.grenadeWeapon) return;

    BeginAttack(kThrowVariants);
    Stop();
    Hub().CallEventNpcGrenadeAttackAnim();
    Hub().CallEventNpcChangeSound(npcVoices::ChokeStart);
}

// --- Dash ---

void NPCState_Dash::UpdateState() {
    // The order matters: while the gate is closed the first step stops the agent, and the second
    // sets it moving again if a dash is under way.
    TryToDashStart();
    TryToDashLoop();
}

void NPCState_Dash::TryToDashStart() {
    if (!IsOpen(nextAttack)) {
        KeepIdle(Head::OnTarget);
        return;
    }
    if (!PassAttackGate() || !IsTargetInReach()) return;
    npc.FaceTarget();
    dashTicks = 0;
    BeginAttack(kBlowVariants);
    Stop();
    Hub().CallEventNpcDashStartAnim();
    Hub().CallEventNpcChangeSound(npcVoices::DashStart);
}

void NPCState_Dash::TryToDashLoop() {
    // With nowhere to go, or with others standing there, it would never arrive.
    if (HasLocationOfInterest() && ++dashTicks <= kLongestDash) {
        // Ticks 1 to 12 get here; the thirteenth falls through to the end of the dash, as does
        // arrival.
        Agent().setDestination(npc.locationOfInterest);
        Move(npc.dashSpeed);
        Hub().CallEventNpcDashLoopAnim();
        Say(npcVoices::Dash);
        Turn(Head::OnTarget);
        if (!HaveIReachedDestination()) return;
    }
    dashTicks = 0;
    // Clearing the place makes `HasLocationOfInterest` false, so the dash does not set off again
    // until a new one is given.
    npc.locationOfInterest = engine::kZero;
    Stop();
    Hub().CallEventNpcDashEndAnim();
}

// --- Self-explosion ---

void NPCState_SelfExplode::UpdateState() {
    // The pause is touched only when no attack is playing. Either refusal hands over to pursuit.
    if (npc.isNPCAttacking || !Pass(nextAttack, kSelfExplodePause)) {
        ToPursueState();
        return;
    }
    npc.isNPCAttacking = true;
    Stop();
    Hub().CallEventNpcSelfExplodeAnim();
    Turn(Head::Ahead);
}

}  // namespace Tolvane
