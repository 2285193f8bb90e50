/*
 * Runs pooled projectiles from launch to return. Bullet keeps the nose along the flight path and,
 * on the first contact, stops the body before calling the derived Impact. An arrow then sticks to
 * its host until its time is up or the host goes; a rocket explodes and returns over the following
 * frames. Both end in ReturnToPool, and onEnable prepares the next launch.
 */
#include "game/items/guns/Bullets.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/enemies/NPC_Master.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/items/Hits.h"
#include "game/items/Item_Master.h"
#include "game/items/destructibles/Destructible_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/PlayerSounds.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Bullet_Arrow);
REGISTER_COMPONENT(Bullet_Rocket);

namespace {
constexpr float kArrowPush = 50.0f;
constexpr float kBurnSeconds = 8.0f;
constexpr float kFreezeSeconds = 16.0f;
constexpr float kBlendPerForce = 0.05f;
constexpr float kRocketShakeSeconds = 0.8f;
constexpr float kRocketPlayerShare = 0.1f;
constexpr int kRocketZombieFactor = 2;
}  // namespace

// The same object flies many times, so the hit mark is cleared and KnockType worked out anew at
// each launch.
void Bullet::onEnable() {
    KnockType = KnockTypeOf(hasBulletKnockUpper, hasBulletKnockBack, hasBulletKnockDown);
    hasHit = false;
}

void Bullet::onStep() {
    const Vec3 velocity = get<Rigidbody>()->velocity();
    // A zero velocity gives no direction to look along, so the last rotation is kept.
    if (velocity != kZero) object().setRotation(lookRotation(velocity));
}

void Bullet::onCollisionEnter(const Collision& collision) {
    // Touching two colliders at once would otherwise deal the damage twice.
    if (std::exchange(hasHit, true)) return;
    // As a kinematic trigger the projectile neither bounces off nor pushes what it struck while
    // Impact places it.
    get<Collider>()->isTrigger = true;
    get<Rigidbody>()->setKinematic(true);
    get<Rigidbody>()->useGravity = false;
    Impact(collision);
}

void Bullet::ReturnToPool() {
    ObjectPooling_Bullet::instance->InsertBulletAllQueue(object());
}

void Bullet_Arrow::Impact(const Collision& collision) {
    Object& host = collision.object();
    object().setPosition(collision.point);
    // The conjugate undoes the host's rotation, leaving the arrow's rotation relative to it. With
    // the host at 30 degrees and the arrow at 90 about the same axis, 60 is stored; when the host
    // turns to 50, onLateUpdate sets the arrow to 110.
    stuck = {host, host.toLocalPoint(collision.point), conjugate(host.rotation()) * rotation()};
    after(seconds(endWaitNum), &Bullet_Arrow::ReturnToPool);

    if (const auto body = host.get<Rigidbody>())
        body->addForceAt(object().forward() * kArrowPush, collision.point);
    if (host.hasTag(tags::HitBox)) {
        HitZombie(collision);
    } else {
        SpawnDefaultHitEffect(collision);
        DamageDestructible(host, damage);
    }
}

// Following in the late update picks up the host's movement of the same frame. A hidden or
// destroyed host sends the arrow back early, and onDisable clears the link so that a reused arrow
// does not follow its old host.
void Bullet_Arrow::onLateUpdate() {
    if (!stuck) return;
    const Ref<Object> host = stuck->host;
    if (host && host->isActive()) {
        object().setPose(host->toWorldPoint(stuck->position), host->rotation() * stuck->rotation);
    } else {
        ReturnToPool();
    }
}

void Bullet_Arrow::HitZombie(const Collision& collision) {
    Object& part = collision.object();
    const auto hitBox = part.get<NPC_TakeDamage>();
    // A dead zombie gives no damage, sound or effect, though the arrow has already pushed the body
    // and stuck.
    if (!hitBox || ZombieOf(part)->isNpcDead) return;
    const auto playerMaster = OnPlayer<Player_Master>();
    // A dusty part has its own damage, sound and the default effect, and returns before the zombie
    // is distracted or flinches.
    if (hitBox->isDusty) {
        hitBox->ProcessDustyDamage(damage);
        playerMaster->CallEventPlayerOnceSound(playerSounds::EnemyDustyHitSound);
        SpawnDefaultHitEffect(collision);
        return;
    }
    // Fire wins if both flags are set, and SpawnEnemyHitEffect chooses in the same order.
    // KnockType counts for plain arrows alone.
    if (isFireArrow) {
        hitBox->ProcessBurnDamage(damage, attackTypes::GunType, kBurnSeconds);
    } else if (isFreezeArrow) {
        hitBox->ProcessFreezeDamage(damage, attackTypes::GunType, kFreezeSeconds);
    } else {
        hitBox->ProcessStruckDamage(KnockType, damage, attackTypes::GunType);
    }
    // The zombie is drawn to where the player stands, not to the point of the hit.
    part.root().get<NPC_StatePattern>()->NpcDistract(Player()->position());
    playerMaster->CallEventPlayerOnceSound(playerSounds::EnemyGunHitSound);
    SpawnEnemyHitEffect(collision);
}

void Bullet_Arrow::SpawnDefaultHitEffect(const Collision& collision) const {
    ObjectPooling_Effect::Show(defaultHitEffect, collision.point, collision.normal);
}

void Bullet_Arrow::SpawnEnemyHitEffect(const Collision& collision) {
    const Template& plainOrFreezing = isFreezeArrow ? freezeHitEffect : enemyHitEffect;
    ObjectPooling_Effect::Show(isFireArrow ? fireHitEffect : plainOrFreezing, collision.point,
                               collision.normal);
    // The blend grows with the force: a forceToApply of 10 gives 0.5.
    start(FlinchNextFrame(collision.object(), object().forward() * forceToApply,
                          kBlendPerForce * forceToApply, forceToApply));
}

// The body was stopped on contact, so the position a frame later is still that of the hit.
// Returning to the pool comes last, as the blast, effect and sound all use this object.
Sequence Bullet_Rocket::ExplosionRocket() {
    co_await nextFrame();
    Explode();
    ObjectPooling_Effect::Show(explosionEffect, position());
    audio().playAt(explosionSound, position());
    co_await nextFrame();
    ReturnToPool();
}

void Bullet_Rocket::Explode() {
    const Blast blast{*this, explosionRange, explosionForce, static_cast<float>(damage), kRocketShakeSeconds};
    blast.ForEachTarget([&](const Blast::Target& target) {
        if (target.object.hasTag(tags::HitBox)) {
            // Truncation comes before doubling, so a target damage of 30.9 costs a zombie 60,
            // while the player would lose 3.09.
            blast.StrikeUnlessReeling(target.object, KnockType,
                                      kRocketZombieFactor * static_cast<int>(target.damage));
        } else if (ZombieOf(target.object)) {
            // Zombie colliders that are not hit boxes end here, so they do not reach the push
            // below.
            return;
        } else if (target.object.get<Destructible_Master>()) {
            // Breakable objects take the rocket's full damage instead of the target's computed
            // share.
            DamageDestructible(target.object, damage);
        } else if (const auto playerMaster = target.object.get<Player_Master>()) {
            playerMaster->CallEventPlayerHealthDeduction(target.damage * kRocketPlayerShare);
            playerMaster->CallEventPlayerStartHitUpper(blast.RandomFlinch());
        } else if (!target.isInClearLine) {
            blast.Push(target.object);
        }
    });
}

}  // namespace Tolvane
