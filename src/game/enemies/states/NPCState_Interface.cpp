/*
 * Supplies the steps the states are built from: time gates, random draws, movement with its
 * animation, voices and sight tests. Results travel through the brain and the hub, where these
 * steps set the agent, `pursueTarget`, `locationOfInterest` and the head flag for other code to
 * read. Sight works in stages: an overlap finds colliders, a half-space test drops those behind,
 * and a line must meet an enemy tag first. Only the voice gate and the sighting count are kept per
 * state.
 */
#include "game/enemies/states/NPCState_Interface.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

namespace Tolvane {

namespace {
/// Sight lines end at the ankles. At the very soles they would graze the floor before they met anyone.
constexpr float kAnkleHeight = 0.1f;
}  // namespace

// Limits belong to the nearer band. With melee 2, dash 6 and range 20, a distance of 2 is Melee, 6
// is Near, 20 is Far and 20.1 is OutOfRange. The outer limit is tested first and so overrides the
// others.
Band BandOf(const NPC_StatePattern& npc, float distance) {
    if (distance > npc.rangeAttackRange) return Band::OutOfRange;
    if (distance <= npc.meleeAttackRange) return Band::Melee;
    return distance <= npc.dashRange ? Band::Near : Band::Far;
}

bool NPCState_Interface::Pass(float& gate, float pause) const {
    if (!IsOpen(gate)) return false;
    // Counted from now, not from the old gate, so lateness is not made up: passed at 10 with a
    // pause of 4, it opens just after 14.
    gate = npc.time().now + pause;
    return true;
}

float NPCState_Interface::DrawWhole(float from, float to) const {
    // Sorting the bounds allows a configured maximum below the minimum: `DrawWhole(1, 0.5)` draws
    // from 0.5 to 1.
    return std::trunc(npc.random().range(std::min(from, to), std::max(from, to)));
}

void NPCState_Interface::Stop() const {
    Agent().isStopped = true;
    Agent().speed = 0.0f;
}

void NPCState_Interface::Move(float speed) const {
    Agent().isStopped = false;
    Agent().speed = speed;
}

void NPCState_Interface::KeepIdle(Head head) const {
    Stop();
    Hub().CallEventNpcIdleAnim();
    Turn(head);
}

void NPCState_Interface::KeepWalking(float speed, Head head) const {
    Move(speed);
    Hub().CallEventNpcWalkAnim();
    Turn(head);
}

void NPCState_Interface::KeepRuning(Head head) const {
    Move(npc.runSpeed);
    Hub().CallEventNpcRunAnim();
    Turn(head);
}

bool NPCState_Interface::GoNear(engine::Vec3 point, float range) const {
    const auto onMesh = npc.navigation().samplePosition(point, range);
    // On failure the agent keeps its old destination, so callers must check the result before they
    // rely on the new one.
    if (onMesh) Agent().setDestination(*onMesh);
    return onMesh.has_value();
}

bool NPCState_Interface::GoAwayFrom(const engine::Collider& threat) const {
    // Mirrors the threat through the zombie: at x = 5 with the threat at x = 2, it heads for x =
    // 8, or mesh within three metres of it.
    return GoNear(npc.position() + (npc.position() - threat.position()));
}

bool NPCState_Interface::HaveIReachedDestination() const {
    return Agent().hasArrived();
}

void NPCState_Interface::Say(std::string_view voice, float pause) {
    // The gate belongs to this state object, so another state may speak at once after a switch. It
    // closes when the event is sent, whether or not a sound follows.
    if (Pass(nextSound, pause)) Hub().CallEventNpcChangeSound(voice);
}

bool NPCState_Interface::HasPlayed(std::string_view motion, float share, int layer) const {
    const auto playing = npc.npcAnimator->state(layer);
    return playing.is(motion) && playing.normalizedTime >= share;
}

NPCState_Interface::Colliders NPCState_Interface::EnemiesWithin(float range) const {
    return npc.physics().overlap(npc.position(), range, npc.myEnemyLayers);
}

bool NPCState_Interface::AnyEnemyWithin(float range) const {
    return npc.physics().anyOverlap(npc.position(), range, npc.myEnemyLayers);
}

std::vector<engine::Ref<NPC_StatePattern>> NPCState_Interface::NearbyAllies() const {
    std::vector<engine::Ref<NPC_StatePattern>> allies;
    for (const auto& collider : npc.physics().overlap(npc.position(), npc.sightRange, npc.myFriendlyLayers)) {
        // Looked up on the root, since the collider may sit on a limb. An ally with several
        // colliders in the overlap appears once for each.
        if (const auto ally = collider->object().root().get<NPC_StatePattern>()) allies.push_back(ally);
    }
    return allies;
}

engine::Ref<engine::Object> NPCState_Interface::FirstInLine(const engine::Object& eye,
                                                            engine::Vec3 point) const {
    const auto hit =
        npc.physics().linecast(eye.position(), point + kAnkleHeight * engine::kUp, npc.sightLayers);
    return hit ? &hit->object() : nullptr;
}

bool NPCState_Interface::IsEnemy(engine::Ref<engine::Object> seen) const {
    return seen && std::ranges::count(npc.myEnemyTags, seen->tag()) > 0;
}

bool NPCState_Interface::IsInFront(const engine::Object& frame, const engine::Collider& other) {
    // A positive dot product means the half space ahead, up to but not including 90 degrees to
    // either side. Distance plays no part.
    return dot(other.position() - frame.position(), frame.forward()) > 0.0f;
}

bool NPCState_Interface::Sees(const engine::Collider& enemy) const {
    return IsInFront(npc.object(), enemy) && IsEnemy(FirstInLine(*npc.headLook, enemy.position()));
}

void NPCState_Interface::AlertStateActions(const engine::Collider& enemy) const {
    npc.locationOfInterest = enemy.position();
    ToAlertState();
}

bool NPCState_Interface::CountSightings(const Colliders& enemies, const engine::Object& eye,
                                        const engine::Object& frame) {
    engine::Ref<engine::Object> possibleTarget;
    for (const auto& enemy : enemies) {
        if (!IsInFront(frame, *enemy) || !IsEnemy(FirstInLine(eye, enemy->position()))) continue;
        // Each collider in view adds one. With 3 required, a single one takes three ticks, while
        // two in view get there on the second.
        ++detectionCount;
        possibleTarget = enemy->object();
    }
    // One tick with nobody in view throws the whole count away, so brief glimpses do not add up.
    if (!possibleTarget) detectionCount = 0;
    if (!possibleTarget || detectionCount < npc.requiredDetectionCount) return false;

    detectionCount = 0;
    // The place is that of the collider seen last in the list, but the target is its root, so
    // later distances are measured to the whole figure and not to a limb.
    npc.locationOfInterest = possibleTarget->position();
    npc.pursueTarget = possibleTarget->root();
    return true;
}

}  // namespace Tolvane
