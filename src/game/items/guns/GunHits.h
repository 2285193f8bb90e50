#pragma once

#include "game/items/guns/Gun_Master.h"

// What a gun's ray does to the thing it hits.

namespace Tolvane {

class Gun_ApplyDamage : public GunComponent {
    void onEnable() override;
    void ApplyDamage(const engine::Hit& hitPosition, engine::Ref<engine::Object> hitTransform);
};

class Gun_ApplyForce : public GunComponent {
public:
    float forceToApply = 100.0f;  ///< of the flinch; a loose body gets ten times this, in newton seconds
    float forceToBack = 0.0f;     ///< the push on a zombie that is on its feet
    FIELDS(forceToApply, forceToBack)

private:
    void onEnable() override;
    void DefaultApplyForce(const engine::Hit& hitPosition, engine::Ref<engine::Object> hitTransform);
    void EnemyApplyForce(const engine::Hit& hitPosition, engine::Ref<engine::Object> hitTransform);
};

class Gun_HitEffects : public GunComponent {
public:
    engine::Template defaultHitEffect;  ///< also on rock armour
    engine::Template enemyHitEffect;
    FIELDS(defaultHitEffect, enemyHitEffect)

private:
    void onEnable() override;
    void SpawnDefaultHitEffect(const engine::Hit& hitPosition, engine::Ref<engine::Object> hitTransform);
    void SpawnEnemyHitEffect(const engine::Hit& hitPosition, engine::Ref<engine::Object> hitTransform);
};

}  // namespace Tolvane
