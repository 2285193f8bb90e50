/*
 * Applies the results of a gun's ray. The hub reports a hit as EventShotEnemy or EventShotDefault,
 * and separate components answer with damage, force and a pooled effect. The enemy handlers for
 * damage and force use the result of ZombieOf unchecked, so EventShotEnemy must carry a part of a
 * zombie.
 */
#include "game/items/guns/GunHits.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/enemies/NPC_Master.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/items/Hits.h"
#include "game/items/Item_Info.h"
#include "game/items/pools/ObjectPooling.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Gun_ApplyDamage);
REGISTER_COMPONENT(Gun_ApplyForce);
REGISTER_COMPONENT(Gun_HitEffects);

namespace {
constexpr float kBurnSeconds = 10.0f;
constexpr float kImpulsePerForce = 10.0f;
constexpr float kBlendPerForce = 0.02f;
constexpr float kKnockBackBlend = 0.1f;
}  // namespace

void Gun_ApplyDamage::onEnable() {
    listen(gunMaster->EventShotEnemy, &Gun_ApplyDamage::ApplyDamage);
}

void Gun_ApplyDamage::ApplyDamage(const Hit& /*hitPosition*/, Ref<Object> hitTransform) {
    const auto zombie = ZombieOf(*hitTransform);
    if (zombie->isNpcDead) return;
    // Blame is recorded before the hit box test, so it also covers parts without NPC_TakeDamage.
    BlameFor(*hitTransform, object());
    const auto hitBox = hitTransform->get<NPC_TakeDamage>();
    if (!hitBox) return;

    const int damage = itemInfo->GetItemDamage();
    // The flame test comes before the dusty one, so a flame gun burns dusty parts too. While the
    // zombie is burning, further flame hits do nothing, which keeps the burn from being started
    // again with every event.
    if (gunMaster->isFlameShoot) {
        if (!zombie->isBurning) hitBox->ProcessBurnDamage(damage, attackTypes::GunType, kBurnSeconds);
    } else if (hitBox->isDusty) {
        hitBox->ProcessDustyDamage(damage);
    } else {
        hitBox->ProcessStruckDamage(itemMaster->KnockType, damage, attackTypes::GunType);
    }
}

void Gun_ApplyForce::onEnable() {
    listen(gunMaster->EventShotDefault, &Gun_ApplyForce::DefaultApplyForce);
    listen(gunMaster->EventShotEnemy, &Gun_ApplyForce::EnemyApplyForce);
}

void Gun_ApplyForce::DefaultApplyForce(const Hit& /*hitPosition*/, Ref<Object> hitTransform) {
    if (const auto body = hitTransform->get<Rigidbody>()) {
        // With the default force of 100 the body gets 1000 newton seconds along the gun's forward
        // direction.
        body->addForce(object().forward() * forceToApply * kImpulsePerForce, ForceMode::Impulse);
    }
}

void Gun_ApplyForce::EnemyApplyForce(const Hit& hitPosition, Ref<Object> hitTransform) {
    const auto body = hitTransform->get<Rigidbody>();
    if (!body || ZombieOf(*hitTransform)->isFreezed) return;
    // A body that is not kinematic is moved by physics and takes the impulse like any loose
    // object. A kinematic one ignores impulses, so the zombie's brain is asked to move it instead.
    if (!body->isKinematic) {
        DefaultApplyForce(hitPosition, hitTransform);
        return;
    }
    hitTransform->root().get<NPC_StatePattern>()->StartNpcAddForce(object(), forceToBack);
    // The push above applies to every gun that gets this far; the flinch needs hasKnockUpper.
    if (!itemMaster->hasKnockUpper) return;
    // Knock back fixes the blend at 0.1. Otherwise it follows the force, and the default 100 gives
    // 2.
    const float tempBlendDmg = itemMaster->hasKnockBack ? kKnockBackBlend : kBlendPerForce * forceToApply;
    start(FlinchNextFrame(hitTransform, CamPivot().forward() * forceToApply, tempBlendDmg, forceToApply));
}

void Gun_HitEffects::onEnable() {
    listen(gunMaster->EventShotDefault, &Gun_HitEffects::SpawnDefaultHitEffect);
    listen(gunMaster->EventShotEnemy, &Gun_HitEffects::SpawnEnemyHitEffect);
}

void Gun_HitEffects::SpawnDefaultHitEffect(const Hit& hitPosition, Ref<Object> /*hitTransform*/) {
    ObjectPooling_Effect::Show(defaultHitEffect, hitPosition.point, hitPosition.normal);
}

void Gun_HitEffects::SpawnEnemyHitEffect(const Hit& hitPosition, Ref<Object> hitTransform) {
    // Armoured parts also arrive as EventShotEnemy, so the effect has to be chosen here.
    ObjectPooling_Effect::Show(IsArmoured(*hitTransform) ? defaultHitEffect : enemyHitEffect,
                               hitPosition.point, hitPosition.normal);
}

}  // namespace Tolvane
