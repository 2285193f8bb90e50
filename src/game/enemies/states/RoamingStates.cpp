/*
 * Takes a zombie from rising out of the floor to the choice of an attack. Patrol hands a sighting
 * to AlertStateActions; Alert walks to the place of interest while it decides between sensing and
 * pursuit; Sense leads on to pursuit or back to patrol; Pursue chases and picks an attack by
 * distance band. They pass on what they know through the brain: `pursueTarget` says whom,
 * `locationOfInterest` says where, and engine::kZero is written there to drop the place. An
 * enraged zombie, marked by `isDusted`, also moves nearby allies between states.
 */
#include "game/enemies/states/RoamingStates.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/enemies/NpcNames.h"

namespace Tolvane {

namespace {

constexpr float kRisenAt = 0.75f;
constexpr float kSensedAt = 0.6f;
constexpr int kEmotionOdds = 4;
constexpr float kShortestStroll = 1.0f;  ///< metres beyond the stopping distance
constexpr float kAlertSpeedFactor = 1.2f;
constexpr float informRate = 3.0f;  ///< seconds between two calls to its allies
constexpr float kCalmPursuitSight = 1.2f;
constexpr float kEnragedPursuitSight = 1.5f;
constexpr int lostTime = 40;  ///< blocked looks that it puts up with
constexpr int kGunmanGrenadeOdds = 5;

}  // namespace

void NPCState_Spawn::UpdateState() {
    // Until the hub raises `isSpawn` this state does nothing at all.
    if (!Hub().isSpawn) return;
    Stop();
    Turn(Head::Ahead);
    if (HasPlayed(npcMotions::Spawn, kRisenAt)) ToPatrolState();
}

// --- Patrol ---

void NPCState_Patrol::UpdateState() {
    Look();
    Patrol();
}

// The first enemy with a clear line and in front raises the alert and ends the search. One with a
// clear line but not in front makes the zombie forget its target and place, as does having no
// enemy in range; a blocked one changes nothing.
void NPCState_Patrol::Look() const {
    const auto forget = [this] {
        npc.locationOfInterest = engine::kZero;
        npc.pursueTarget = nullptr;
    };
    const Colliders enemies = EnemiesWithin(npc.sightRange);
    if (enemies.empty()) forget();
    for (const auto& enemy : enemies) {
        if (!IsEnemy(FirstInLine(*npc.headLook, enemy->position()))) continue;
        if (IsInFront(npc.object(), *enemy)) {
            AlertStateActions(*enemy);
            return;
        }
        forget();
    }
}

void NPCState_Patrol::Patrol() {
    KeepWalking(npc.walkSpeed, Head::Ahead);
    npc.alertStep = 0.0f;
    Say(npcVoices::Patrol);
    if (npc.myFollowTarget) npc.SwitchTo(npc.followState);

    if (!npc.waypoints.empty()) {
        MoveTo(npc.waypoints[nextWayPoint]->position());
        // The index wraps round, so three waypoints run 0, 1, 2, 0. The check for an empty route
        // above also keeps this from dividing by zero.
        if (HaveIReachedDestination()) nextWayPoint = (nextWayPoint + 1) % npc.waypoints.size();
    } else if (HaveIReachedDestination()) {
        // Without a route, each arrival draws again: one time in four a gesture, otherwise a new
        // stroll.
        if (OneIn(kEmotionOdds)) {
            StartEmotion();
        } else {
            Wander();
        }
    }
}

void NPCState_Patrol::Wander() const {
    const engine::Vec3 somewhere = npc.position() + npc.random().insideUnitSphere() * npc.sightRange;
    // When no walkable point is found near the random one, its own position stands in. MoveTo()
    // then finds the distance too short and sets no destination.
    npc.wanderTarget = npc.navigation().samplePosition(somewhere, kSampleRange).value_or(npc.position());
    MoveTo(npc.wanderTarget);
}

void NPCState_Patrol::MoveTo(engine::Vec3 targetPos) const {
    // Targets closer than this leave the destination as it was. With a stopping distance of 0.5, a
    // point 1.4 metres away is ignored and one 1.6 away is taken.
    if (distance(npc.position(), targetPos) > Agent().stoppingDistance + kShortestStroll) {
        Agent().setDestination(targetPos);
    }
}

void NPCState_Patrol::StartEmotion() const {
    Hub().isEmotion = true;
    Stop();
    Hub().CallEventNpcEmotionAnim();
    ToEmotionState();
}

// --- Alert ---

void NPCState_Alert::UpdateState() {
    Look();
    GoToLocationOfInterest();
    // InformNearbyAllies() dereferences `pursueTarget`, and Look() may have cleared it in this
    // same update, so it is tested here.
    if (Hub().isDusted && npc.pursueTarget) InformNearbyAllies();
}

void NPCState_Alert::Look() {
    // No sighting drops the target but keeps the place of interest, so the zombie still walks
    // there. With a sighting, RandomSenseBool() decides between sensing first and pursuing at
    // once.
    if (!CountSightings(EnemiesWithin(npc.sightRange), *npc.headLook, npc.object())) {
        npc.pursueTarget = nullptr;
    } else if (npc.RandomSenseBool()) {
        npc.KeepSense();
    } else {
        ToPursueState();
    }
}

void NPCState_Alert::GoToLocationOfInterest() {
    if (!HasLocationOfInterest()) return;
    Agent().setDestination(npc.locationOfInterest);
    KeepWalking(kAlertSpeedFactor * npc.walkSpeed, Head::Ahead);
    npc.alertStep = 1.0f;
    Say(npcVoices::Alert);

    if (!HaveIReachedDestination()) return;
    npc.locationOfInterest = engine::kZero;
    npc.SwitchTo(npc.pursueTarget ? npc.pursueState : npc.patrolState);
}

void NPCState_Alert::InformNearbyAllies() {
    if (!Pass(nextInform, informRate)) return;
    for (const auto& ally : NearbyAllies()) {
        // Only patrolling allies are called, so one that is already chasing or attacking is not
        // pulled out of it. Target and place are handed over before the switch, ready for the
        // ally's first update in Alert.
        if (!ally->IsIn(ally->patrolState)) continue;
        ally->pursueTarget = npc.pursueTarget;
        ally->locationOfInterest = npc.pursueTarget->position();
        ally->SwitchTo(ally->alertState);
    }
}

// --- Sense ---

void NPCState_Sense::UpdateState() {
    if (HasLocationOfInterest()) npc.Face(npc.locationOfInterest);
    if (!Agent().isStopped) {
        Agent().speed = 0.0f;
        Turn(Head::OnTarget);
    }
    if (!HasPlayed(npcMotions::Sense, kSensedAt)) return;

    if (!npc.pursueTarget) {
        ToPatrolState();
        return;
    }
    ToPursueState();
    if (Hub().isDusted) InformNearbyPatrols();
}

// Despite the name, it reaches allies in Alert and sends them back to patrol with target and place
// cleared; allies in other states are left alone.
void NPCState_Sense::InformNearbyPatrols() {
    if (!Pass(nextInform, informRate)) return;
    for (const auto& ally : NearbyAllies()) {
        if (!ally->IsIn(ally->alertState)) continue;
        ally->pursueTarget = nullptr;
        ally->locationOfInterest = engine::kZero;
        ally->SwitchTo(ally->patrolState);
    }
}

// --- Pursue ---

void NPCState_Pursue::UpdateState() {
    Look();
    if (npc.pursueTarget) {
        Pursue();
        ChooseAttack();
    } else {
        // Look() has given up the target. A place still on record is worth a walk in Alert;
        // otherwise the route goes on.
        npc.SwitchTo(HasLocationOfInterest() ? npc.alertState : npc.patrolState);
    }
}

void NPCState_Pursue::Look() {
    // Pursuit sees farther than patrol: a sight range of 10 becomes 12 when calm and 15 when
    // enraged.
    const float range = npc.sightRange * (Hub().isDusted ? kEnragedPursuitSight : kCalmPursuitSight);
    const Colliders enemies = EnemiesWithin(range);
    if (enemies.empty()) {
        ToPatrolState();
        return;
    }
    for (const auto& enemy : enemies) {
        const engine::Ref<engine::Object> seen = FirstInLine(*npc.headLook, enemy->position());
        if (!IsEnemy(seen)) {
            // Counts each blocked collider, not each update. One blocked enemy passes the limit of
            // 40 on the 41st look, two together on the 21st. A line that hits nothing is not
            // counted.
            if (seen) ++lostCount;
        } else if (!HasLocationOfInterest() && distance(npc.position(), enemy->position()) < range) {
            lostCount = 0;
            npc.pursueTarget = enemy->object().root();
            npc.locationOfInterest = npc.pursueTarget->position();
        }
    }
    if (lostCount > lostTime) {
        lostCount = 0;
        npc.pursueTarget = nullptr;
    }
}

void NPCState_Pursue::Pursue() {
    npc.GameMaster()->isPursuedByNpc = true;
    // While an attack is under way the destination is left alone.
    if (!npc.isNPCAttacking) {
        if (Hub().isDusted) {
            Agent().setDestination(npc.pursueTarget->position());
        } else if (HasLocationOfInterest()) {
            Agent().setDestination(npc.locationOfInterest);
        }
    }
    KeepRuning(Head::OnTarget);
    npc.alertStep = 1.0f;
    Say(npcVoices::Pursue);
    if (HaveIReachedDestination()) npc.locationOfInterest = engine::kZero;
}

void NPCState_Pursue::ChooseAttack() {
    switch (BandOf(npc, DistanceToTarget())) {
        case Band::Far: ChooseDistantAttack(); break;
        case Band::Near:
            // Rooted by its last attack, it would never reach the end of a new dash.
            if (npc.hasDashAttack && Hub().isDusted && !npc.isNPCAttacking &&
                Pass(nextAttack, npc.attackMeleeRate)) {
                Hub().isDashing = true;
                Hub().CallEventNpcDashStartAnim();
                ToDashState();
            } else if (npc.hasFleeState) {
                ToFleeState();
            }
            break;
        case Band::Melee:
            if (npc.hasMeleeAttack) {
                ToMeleeAttackState();
            } else if (npc.hasSelfBomb) {
                ToSelfExplodeState();
            }
            break;
        case Band::OutOfRange: break;
    }
}

void NPCState_Pursue::ChooseDistantAttack() const {
    // With grenades alone it always throws. With a gun as well, it throws one time in five and
    // shoots otherwise; the draw is made only when it has both.
    if (npc.hasGrenadeAttack && (!npc.hasRangeAttack || OneIn(kGunmanGrenadeOdds))) {
        ToGrenadeAttackState();
    } else if (npc.hasRangeAttack) {
        ToRangeAttackState();
    }
}

}  // namespace Tolvane
