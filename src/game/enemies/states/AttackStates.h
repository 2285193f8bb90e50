#pragma once

#include "game/enemies/states/NPCState_Interface.h"

// These states decide when an attack starts and which variant plays. It lands when its clip calls one of the
// brain's hit frames.

namespace Tolvane {

/// A state whose attacks come after pauses, each longer by the number of the variant played before.
class AttackState : public TargetedState {
protected:
    using TargetedState::TargetedState;

    /// Whether the pause is over and no attack is playing. If so, the next pause has begun.
    bool PassAttackGate();
    /// Draws one of `maxRate` variants and roots the zombie until it has played.
    void BeginAttack(float maxRate);
    /// One time in `count`: 0 is always and 100 never.
    bool DrawsInstead(int count) const;

    float nextAttack = 0.0f;
    float ranRate = 0.0f;  ///< the last variant
};

class NPCState_MeleeAttack : public AttackState {
public:
    explicit NPCState_MeleeAttack(NPC_StatePattern& brain)
        : AttackState(brain, "MeleeAttack", flagColors::magenta) {}
    void UpdateState() override;

private:
    void Look() const;
    void TryToAttack();
    void WaitOrWithdraw() const;
};

/// Shooting from afar, and backing away or taking cover when the target comes near.
class NPCState_RangeAttack : public AttackState {
public:
    explicit NPCState_RangeAttack(NPC_StatePattern& brain)
        : AttackState(brain, "RangeAttack", flagColors::cyan) {}
    void UpdateState() override;

private:
    void Look();
    void AttackFromAfar();
    void AttackFromNear();
    /// Counts one more tick without a sighting, and says whether that makes too many.
    bool HasLostTarget();
    void CheckIfIShouldRangeMove() const;
    void CheckIfIShouldCloseMove() const;
    void KeepRangeAttack();

    int lostCount = 0;
    bool isCanRangeAtk = false;
};

class NPCState_GrenadeAttack : public AttackState {
public:
    explicit NPCState_GrenadeAttack(NPC_StatePattern& brain)
        : AttackState(brain, "GrenadeAttack", flagColors::cyan) {}
    void UpdateState() override;

private:
    void TryToAttack();
    void TryToThrow();
};

/// An enraged rush at the location of interest. It ends through the brain's answer to its events.
class NPCState_Dash : public AttackState {
public:
    explicit NPCState_Dash(NPC_StatePattern& brain) : AttackState(brain, "Dash", engine::colors::black) {}
    void UpdateState() override;

private:
    void TryToDashStart();
    void TryToDashLoop();

    int dashTicks = 0;
};

class NPCState_SelfExplode : public AttackState {
public:
    explicit NPCState_SelfExplode(NPC_StatePattern& brain)
        : AttackState(brain, "SelfExplode", flagColors::cyan) {}
    void UpdateState() override;
};

}  // namespace Tolvane
