#pragma once

#include <optional>
#include <string>

#include "engine/audio/Sound.h"
#include "game/core/GameComponent.h"

namespace Tolvane {

/// A pooled projectile. It carries its own damage, and acts on the first contact of each launch.
class Bullet : public GameComponent {
public:
    bool hasBulletKnockUpper = false;
    bool hasBulletKnockBack = false;
    bool hasBulletKnockDown = false;
    std::string KnockType;  ///< follows from the three flags
    int damage = 0;
    FIELDS(hasBulletKnockUpper, hasBulletKnockBack, hasBulletKnockDown, KnockType, damage)

    void onCollisionEnter(const engine::Collision& collision) override;

protected:
    /// The projectile has already stopped and touches nothing any more.
    virtual void Impact(const engine::Collision& collision) = 0;

    void onEnable() override;
    void onStep() override;
    void ReturnToPool();

private:
    bool hasHit = false;
};

/// Sticks in what it hits, for a while.
class Bullet_Arrow : public Bullet {
public:
    bool isFireArrow = false;
    bool isFreezeArrow = false;
    engine::Template defaultHitEffect;
    engine::Template enemyHitEffect;
    engine::Template fireHitEffect;
    engine::Template freezeHitEffect;
    float forceToApply = 0.0f;  ///< of the flinch
    float endWaitNum = 5.0f;    ///< seconds for which it stays stuck
    FIELDS_EXTENDING(Bullet, isFireArrow, isFreezeArrow, defaultHitEffect, enemyHitEffect, fireHitEffect,
                     freezeHitEffect, forceToApply, endWaitNum)

private:
    void Impact(const engine::Collision& collision) override;
    void onLateUpdate() override;
    void onDisable() override { stuck.reset(); }

    void HitZombie(const engine::Collision& collision);
    void SpawnDefaultHitEffect(const engine::Collision& collision) const;
    void SpawnEnemyHitEffect(const engine::Collision& collision);

    /// The arrow follows its host but is not its child, so that it outlives a host that is hidden or
    /// destroyed.
    struct Stuck {
        engine::Ref<engine::Object> host;
        engine::Vec3 position;  ///< in the host's space, like the rotation
        engine::Quat rotation;
    };
    std::optional<Stuck> stuck;
};

/// Blows up a frame after it hits.
class Bullet_Rocket : public Bullet {
public:
    engine::Template explosionEffect;
    engine::Clip explosionSound;
    float explosionRange = 0.0f;  ///< metres
    float explosionForce = 0.0f;  ///< newton seconds
    FIELDS_EXTENDING(Bullet, explosionEffect, explosionSound, explosionRange, explosionForce)

private:
    void Impact(const engine::Collision& /*collision*/) override { start(ExplosionRocket()); }
    engine::Sequence ExplosionRocket();
    void Explode();
};

}  // namespace Tolvane
