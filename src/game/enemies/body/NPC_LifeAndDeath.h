#pragma once

#include "game/enemies/NPC_Master.h"

// The components that make a zombie's body follow its life: animated while it stands, a ragdoll while it
// lies, and gone soon after it dies.

namespace engine {
class Animator;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace Tolvane {

/// On the root. Takes a dead zombie out of the battle, and its body out of the scene five seconds later.
class NPC_Dead : public NpcComponent {
private:
    void onEnable() override;
    void SetNpcLootTagLayer();
    void EnemyDead();
};

/// On each of the ragdoll's bones. Switches it between a hit box that follows the animation and a free body.
class NPC_RagdollActivation : public NpcComponent {
public:
    /// Metres a second at which it starts away from the attacker. More for the chest than for the legs makes
    /// the body topple, where it would only fold up.
    float toppleSpeed = 0.0f;
    FIELDS(toppleSpeed)

private:
    void onEnable() override;
    void SetSpawnTagLayer();
    void ActivateRagdoll();
    void DeActivateRagdoll();
    void ActivateCollider();
    /// Lets the two bodies of a hold overlap.
    void DeActivateCollider();

    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> myCollider;
};

/// Keeps the root's `Part` switched on from the zombie's rising to its death.
template <class Part>
class NpcLifeSwitch : public NpcComponent {
protected:
    void onEnable() override {
        listen(npcMaster->EventNpcSpawnOn, &NpcLifeSwitch::TurnOn);
        listen(npcMaster->EventNpcDie, &NpcLifeSwitch::TurnOff);
    }
    void TurnOn() { get<Part>()->setEnabled(true); }
    void TurnOff() { get<Part>()->setEnabled(false); }
};

class NPC_TurnOffNavMeshAgent : public NpcLifeSwitch<engine::NavMeshAgent> {};
class NPC_TurnOffStatePattern : public NpcLifeSwitch<NPC_StatePattern> {};

/// The animator is also off while the zombie lies.
class NPC_TurnOffAnimator : public NpcLifeSwitch<engine::Animator> {
private:
    void onEnable() override;
};

}  // namespace Tolvane
