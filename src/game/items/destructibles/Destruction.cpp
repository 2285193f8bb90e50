/*
 * Carries out the end of a breakable object. DestructionStep binds the hub's EventDestroyMe to the
 * virtual OnDestroyed, and each derived component does its own part there: shards, blast,
 * particles, sound or inventory refresh. Destructible_Explode also gives the object to the pool,
 * so what it switches off must be switched on again for the next use.
 */
#include "game/items/destructibles/Destruction.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/items/Hits.h"
#include "game/items/Item_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Destructible_ActivateShards);
REGISTER_COMPONENT(Destructible_Explode);
REGISTER_COMPONENT(Destructible_ParticleSpawn);
REGISTER_COMPONENT(Destructible_Sound);
REGISTER_COMPONENT(Destructible_PlayerInventoryItemUpdate);

namespace {
constexpr float kShardRadius = 40.0f;
constexpr float kShardSeconds = 10.0f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kPlayerShare = 0.1f;
}  // namespace

void DestructionStep::onEnable() {
    listen(destructibleMaster->EventDestroyMe, &DestructionStep::OnDestroyed);
}

void Destructible_ActivateShards::OnDestroyed() {
    if (!shards) return;
    // The object's mass serves as the impulse, so heavier objects throw their pieces harder.
    const float myMass = get<Rigidbody>()->mass;
    const auto wreck = instantiate(shards, position(), rotation());
    for (const auto& piece : wreck->children()) {
        piece->setLayer(shardLayer);
        piece->get<Rigidbody>()->addExplosionForce(myMass, position(), kShardRadius, 0.0f,
                                                   ForceMode::Impulse);
    }
    if (shouldShardsDisappear) wreck->destroy(kShardSeconds);
}

// This override replaces the base's, which must be called or OnDestroyed would not be bound. The
// collider was switched off by the last explosion.
void Destructible_Explode::onEnable() {
    DestructionStep::onEnable();
    get<Collider>()->setEnabled(true);
}

void Destructible_Explode::OnDestroyed() {
    // The pool comes last because the blast still starts from this component. The collider is off
    // before the blast begins.
    object().setParent(nullptr);
    get<Collider>()->setEnabled(false);
    ExplosionSphere();
    ObjectPooling_OtherItem::instance->InsertOtherItemAllQueue(object());
}

void Destructible_Explode::ExplosionSphere() const {
    const Blast blast{*this, explosionRange, explosionForce, static_cast<float>(rawDamage), kShakeSeconds};
    blast.ForEachTarget([&](const Blast::Target& target) {
        // The fraction is dropped before the player's share is taken: 57.8 becomes 57 for a zombie
        // and 5.7 for the player.
        const float damageToApply = std::trunc(target.damage);
        if (target.object.hasTag(tags::HitBox)) {
            blast.StrikeUnlessReeling(target.object, knockTypes::KnockBack, static_cast<int>(damageToApply));
        } else if (const auto playerMaster = target.object.get<Player_Master>()) {
            playerMaster->CallEventPlayerHealthDeduction(damageToApply * kPlayerShare);
        } else if (!ZombieOf(target.object) && !target.isInClearLine) {
            blast.Push(target.object);
        }
    });
}

void Destructible_ParticleSpawn::OnDestroyed() {
    ObjectPooling_Effect::Show(explosionEffect, position());
}

void Destructible_Sound::OnDestroyed() {
    audio().playAt(explodingSound, position(), explosionVolume);
}

void Destructible_PlayerInventoryItemUpdate::OnDestroyed() {
    // Without an Item_Master the object is no item, and the player's lists need no rebuild.
    if (Player() && get<Item_Master>()) OnPlayer<Player_Master>()->CallEventInventoryGunChanged();
}

}  // namespace Tolvane
