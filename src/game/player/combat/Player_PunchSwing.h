#pragma once

#include "game/player/PlayerComponent.h"

// What a punch does once its animation opens the hit window.

namespace Tolvane {

/// Strikes what is around the fist, at each physics step of the window.
class Player_PunchSwing : public PlayerComponent {
public:
    engine::LayerMask enemyLayer;  ///< hit boxes and destructible objects
    bool isPuchSound = false;      ///< this window's swing has been heard
    FIELDS(enemyLayer, isPuchSound)

    void MeleeAttackComplete();

private:
    void onEnable() override;
    void onStep() override;
    void MeleeAttackStart();
    void StrikeZombie(engine::Object& hitBox);
    void AnnounceHit(engine::Object& struck) const;
    engine::Sequence StartCamShake();

    engine::Ref<engine::Object> punchiPosition;
};

/// Shows where a punch landed.
class Player_PunchHitEffects : public PlayerComponent {
public:
    engine::Template defaultHitEffect;
    engine::Template enemyHitEffect;
    FIELDS(defaultHitEffect, enemyHitEffect)

private:
    void onEnable() override;
    void SpawnHitEffect(engine::Ref<engine::Object> hitTransform) const;
};

/// Pushes what a punch or a down attack struck.
class Player_ApplyForce : public PlayerComponent {
public:
    float forceToApply = 0.0f;
    float forceToDmg = 0.0f;  ///< its share that pushes a standing zombie
    float forceToNpc = 0.0f;  ///< and the impulse on a free body
    FIELDS(forceToApply, forceToDmg, forceToNpc)

private:
    void onEnable() override;
    void ApplyPunchiForce(engine::Ref<engine::Object> hitTransform) const;
};

}  // namespace Tolvane
