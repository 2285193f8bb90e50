/*
 * Switches a zombie's body between its living, fallen and dead states as the hub's events arrive.
 * The root takes itself out of play and lowers the hall's count, while each ragdoll part changes
 * between following the animation and falling under physics. The animator has to go off with a
 * knock-down and on again for the rise, or it would compete with the ragdoll.
 */
#include "game/enemies/body/NPC_LifeAndDeath.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NpcNames.h"
#include "game/floors/Hall_Master.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

REGISTER_COMPONENT(NPC_Dead);
REGISTER_COMPONENT(NPC_RagdollActivation);
REGISTER_COMPONENT(NPC_TurnOffAnimator);
REGISTER_COMPONENT(NPC_TurnOffNavMeshAgent);
REGISTER_COMPONENT(NPC_TurnOffStatePattern);

namespace {
constexpr float kCorpseSeconds = 5.0f;

// Points level and away from the attacker, with length 1: hit from the west, the body topples
// east. Without an attacker it falls the way it faces.
engine::Vec3 FallDirection(const NPC_StatePattern& npc) {
    if (!npc.myAttacker) return npc.object().forward();
    return engine::normalized(engine::flat(npc.position() - npc.myAttacker->position()));
}
}  // namespace

void NPC_Dead::onEnable() {
    listen(npcMaster->EventNpcSpawnOn, &NPC_Dead::SetNpcLootTagLayer);
    listen(npcMaster->EventNpcDie, &NPC_Dead::SetNpcLootTagLayer);
    listen(npcMaster->EventNpcDie, &NPC_Dead::EnemyDead);
}

// Serves both spawning and dying by reading isNpcDead, so that flag must be up to date before
// either event is raised.
void NPC_Dead::SetNpcLootTagLayer() {
    object().setTag(npcMaster->isNpcDead ? tags::Untagged : tags::Enemy);
    object().setLayer(npcMaster->isNpcDead ? layers::Default : layers::Enemy);
}

void NPC_Dead::EnemyDead() {
    // The destruction is delayed, so the rest of this method still works on a whole object and the
    // corpse lies for five seconds.
    object().destroy(kCorpseSeconds);
    // Left on, the root's collider would stand over the corpse as an invisible pillar.
    get<engine::Collider>()->setEnabled(false);
    get<engine::Rigidbody>()->setKinematic(true);

    Hall_Master& hall = *Hall_Master::_instance;
    // The count never goes below 0. When the last zombie dies it drops from 1 to 0 and the hall is
    // told.
    hall._enemyQuantity = std::max(hall._enemyQuantity - 1, 0);
    if (hall._enemyQuantity == 0) hall.CallEventCheckEnemyIsAllDead();
    npcMaster->CallEventNpcChangeSound(npcVoices::Dead);
}

void NPC_RagdollActivation::onEnable() {
    myRigidbody = get<engine::Rigidbody>();
    myCollider = get<engine::Collider>();

    NPC_Master& hub = *npcMaster;
    listen(hub.EventNpcSpawnOn, &NPC_RagdollActivation::SetSpawnTagLayer);
    for (engine::Event<>* event : {&hub.EventNpcDie, &hub.EventNpcKnockDownAnim}) {
        listen(*event, &NPC_RagdollActivation::ActivateRagdoll);
    }
    for (engine::Event<>* event :
         {&hub.EventNpcSpawnOn, &hub.EventNpcRecoveredAnim, &hub.EventNpcKnockUpAnim}) {
        listen(*event, &NPC_RagdollActivation::DeActivateRagdoll);
    }
    for (engine::Event<>* event : {&hub.EventNpcSpawnOn, &hub.EventNpcStrangledEnd, &hub.EventNpcChokeEnd}) {
        listen(*event, &NPC_RagdollActivation::ActivateCollider);
    }
    for (engine::Event<>* event : {&hub.EventNpcStrangledLoopAnim, &hub.EventNpcChokeLoopAnim}) {
        listen(*event, &NPC_RagdollActivation::DeActivateCollider);
    }
}

void NPC_RagdollActivation::SetSpawnTagLayer() {
    object().setTag(tags::HitBox);
    object().setLayer(layers::Choke);
}

void NPC_RagdollActivation::ActivateRagdoll() {
    // Only a part that still follows the animation gets the push, so a zombie killed while it lies
    // is not thrown again. It must stop being kinematic first, or the velocity would not take.
    if (myRigidbody->isKinematic) {
        myRigidbody->setKinematic(false);
        myRigidbody->useGravity = true;
        myRigidbody->setVelocity(FallDirection(*npcMaster->npc) * toppleSpeed);
    }
    ActivateCollider();  // felled in the middle of a hold, it would sink through the floor
}

void NPC_RagdollActivation::DeActivateRagdoll() {
    myRigidbody->setKinematic(true);
    myRigidbody->useGravity = false;
}

void NPC_RagdollActivation::ActivateCollider() {
    // Solid again after a hold, and the player, if there is one, lets go of his target.
    myCollider->isTrigger = false;
    if (npcMaster->playerMaster) npcMaster->playerMaster->attackTarget = nullptr;
}

void NPC_RagdollActivation::DeActivateCollider() {
    // A part that is already falling stays solid, or it would drop through the floor.
    if (myRigidbody->isKinematic) myCollider->isTrigger = true;
}

void NPC_TurnOffAnimator::onEnable() {
    // The base class makes its own subscriptions first; the two below add the knock-down and the
    // rise.
    NpcLifeSwitch::onEnable();
    listen(npcMaster->EventNpcKnockUpAnim, &NPC_TurnOffAnimator::TurnOn);
    listen(npcMaster->EventNpcKnockDownAnim, &NPC_TurnOffAnimator::TurnOff);
}

}  // namespace Tolvane
