#pragma once

#include <string_view>
#include <vector>

#include "game/enemies/NPC_StatePattern.h"

namespace Tolvane {

/// One state of a zombie's brain, and the steps that the states are made of.
///
/// A state lives as long as its brain and nothing is reset on entry. A switch does not end the tick: the
/// remaining steps still run, and the last switch wins.
///
/// A gate is a float that holds a time of the scaled clock, and is open once the clock has passed it.
class NPCState_Interface {
public:
    using Colliders = std::vector<engine::Ref<engine::Collider>>;

    virtual ~NPCState_Interface() = default;
    NPCState_Interface(const NPCState_Interface&) = delete;
    NPCState_Interface& operator=(const NPCState_Interface&) = delete;

    const std::string_view name;
    const engine::Color flagColor;

    /// One tick.
    virtual void UpdateState() = 0;
    /// The brain ticks such a state only while it has a `pursueTarget`.
    virtual bool NeedsTarget() const { return false; }

protected:
    static constexpr float kVoiceSeconds = 4.0f;
    static constexpr float kSampleRange = 3.0f;  ///< metres around a wanted point in which the mesh will do

    enum class Head { Ahead, OnTarget };

    NPCState_Interface(NPC_StatePattern& brain, std::string_view stateName, engine::Color color)
        : name(stateName), flagColor(color), npc(brain) {}

    void ToPatrolState() const { npc.SwitchTo(npc.patrolState); }
    void ToAlertState() const { npc.SwitchTo(npc.alertState); }
    void ToPursueState() const { npc.SwitchTo(npc.pursueState); }
    void ToMeleeAttackState() const { npc.SwitchTo(npc.meleeAttackState); }
    void ToRangeAttackState() const { npc.SwitchTo(npc.rangeAttackState); }
    void ToGrenadeAttackState() const { npc.SwitchTo(npc.grenadeAttackState); }
    void ToFleeState() const { npc.SwitchTo(npc.fleeState); }
    void ToDashState() const { npc.SwitchTo(npc.dashState); }
    void ToChokeState() const { npc.SwitchTo(npc.chokeOnState); }
    void ToSelfExplodeState() const { npc.SwitchTo(npc.selfExplodeState); }
    void ToEmotionState() const { npc.SwitchTo(npc.emotionState); }
    void ToCoverFindState() const { npc.SwitchTo(npc.coverFindState); }
    void ToCoveringState() const { npc.SwitchTo(npc.coveringState); }

    NPC_Master& Hub() const { return *npc.npcMaster; }
    engine::NavMeshAgent& Agent() const { return *npc.myNavMeshAgent; }

    // --- Time and chance ---

    bool IsOpen(float gate) const { return npc.time().now > gate; }
    /// Whether the gate was open. If so, it is now closed for `pause` seconds.
    bool Pass(float& gate, float pause) const;
    bool OneIn(int count) const { return npc.random().range(0, count) == 0; }
    /// The whole part of a number drawn between the two.
    float DrawWhole(float from, float to) const;

    // --- Moving, posing and speaking ---

    void Stop() const;
    void Move(float speed) const;
    void KeepIdle(Head head) const;
    void KeepWalking(float speed, Head head) const;
    void KeepRuning(Head head) const;
    /// Sets the destination to the mesh near `point`; false if there is none.
    bool GoNear(engine::Vec3 point, float range = kSampleRange) const;
    /// The same for the point as far behind the zombie as `threat` is before it.
    bool GoAwayFrom(const engine::Collider& threat) const;
    bool HaveIReachedDestination() const;
    void Turn(Head head) const { Hub().isNpcHeadLook = head == Head::OnTarget; }
    /// At most once in `pause` seconds.
    void Say(std::string_view voice, float pause = kVoiceSeconds);
    /// Whether that state of the animator is playing and has got as far as `share` of its length.
    bool HasPlayed(std::string_view motion, float share, int layer = 0) const;

    // --- Senses ---

    bool HasLocationOfInterest() const { return npc.locationOfInterest != engine::kZero; }
    float DistanceToTarget() const { return distance(npc.position(), npc.pursueTarget->position()); }
    bool IsTargetInReach() const { return DistanceToTarget() <= npc.meleeAttackRange; }
    Colliders EnemiesWithin(float range) const;
    bool AnyEnemyWithin(float range) const;
    /// The brains, its own too, of the zombies within its sight range.
    std::vector<engine::Ref<NPC_StatePattern>> NearbyAllies() const;
    /// What a line from `eye` to the feet of someone standing at `point` meets first, if anything.
    engine::Ref<engine::Object> FirstInLine(const engine::Object& eye, engine::Vec3 point) const;
    bool IsEnemy(engine::Ref<engine::Object> seen) const;
    static bool IsInFront(const engine::Object& frame, const engine::Collider& other);
    /// In front of it, with nothing in between.
    bool Sees(const engine::Collider& enemy) const;
    /// Goes to look at that enemy.
    void AlertStateActions(const engine::Collider& enemy) const;

    /// Counts the ticks in a row with one of `enemies` in view of `eye` and in front of `frame`. At the
    /// brain's `requiredDetectionCount` it makes that one the target, starts again and returns true.
    bool CountSightings(const Colliders& enemies, const engine::Object& eye, const engine::Object& frame);

    NPC_StatePattern& npc;

private:
    float nextSound = 0.0f;
    int detectionCount = 0;
};

/// A state that acts on the brain's `pursueTarget`.
class TargetedState : public NPCState_Interface {
public:
    bool NeedsTarget() const override { return true; }

protected:
    using NPCState_Interface::NPCState_Interface;
};

/// How far away the target is, in terms of what can be done about it.
enum class Band { Melee, Near, Far, OutOfRange };
Band BandOf(const NPC_StatePattern& npc, float distance);

namespace flagColors {
inline constexpr engine::Color magenta{1.0f, 0.0f, 1.0f};
inline constexpr engine::Color cyan{0.0f, 1.0f, 1.0f};
}  // namespace flagColors

}  // namespace Tolvane
