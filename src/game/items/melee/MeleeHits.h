#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "game/items/melee/Melee_Master.h"

// What a swung weapon does to the things it touches.

namespace Tolvane {

/// Turns each contact of the live weapon into damage, followed by a jolt, wear and a hit-stop.
class Melee_Strike : public MeleeComponent {
public:
    float camShakeTime = 0.08f;  ///< seconds
    FIELDS(camShakeTime)

    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void onEnable() override;
    void onDisable() override;

    void StrikeZombie(const engine::Collision& collision);
    void MeleeNormalStrike(const engine::Object& part);
    void AddAfterStrike(const engine::Collision& collision);
    void Announce(const engine::Collision& collision);
    engine::Sequence StartCamShake();
    engine::Sequence StopPlayerbackMeleeAttackAnim();
    void SetCamShake(bool on);
    void SetHitStop(bool on);

    /// The zombies that have taken a blow from this attack. The hit-stop can draw a swing out beyond the
    /// moment for which they reel, and it would land a second time.
    std::vector<engine::Ref<engine::Object>> struck;

    // What this weapon has set on the player, and so must undo if it is switched off meanwhile.
    bool isShaking = false;
    bool isHitStopped = false;
};

class Melee_ApplyForce : public MeleeComponent {
public:
    float forceToApply = 0.0f;  ///< a standing zombie gets a tenth, a loose body ten times this
    FIELDS(forceToApply)

private:
    void onEnable() override;
    void ApplyForce(engine::Ref<engine::Object> hitTransform);
};

class Melee_HitEffects : public MeleeComponent {
public:
    engine::Template defaultHitEffect;  ///< also on rock armour
    engine::Template enemyHitEffect;
    engine::Template fireHitEffect;
    engine::Template freezeHitEffect;
    FIELDS(defaultHitEffect, enemyHitEffect, fireHitEffect, freezeHitEffect)

private:
    void onEnable() override;
    void SpawnHitEffect(const engine::Collision& hitCollision, engine::Ref<engine::Object> hitTransform);
    const engine::Template& EffectOn(const engine::Object& body) const;
};

class Melee_Sound : public MeleeComponent {
public:
    std::vector<engine::Clip> swingSound;
    std::vector<engine::Clip> strikeSound;
    float swingSoundVolume = 0.5f;
    float strikeSoundVolume = 0.5f;
    FIELDS(swingSound, strikeSound, swingSoundVolume, strikeSoundVolume)

    void PlaySwingSound() const { Play(swingSound, swingSoundVolume); }

private:
    void onEnable() override;
    void PlayStrikeSound(const engine::Collision& collision, engine::Ref<engine::Object> hitTransform);
    void Play(const std::vector<engine::Clip>& clips, float volume) const;
};

}  // namespace Tolvane
