#pragma once

#include "game/items/Hits.h"
#include "game/items/throwing/Throwing_Master.h"

// The three ways in which a thrown thing goes off, and the fire that one of them leaves.

namespace Tolvane {

/// Base of the two that blow up, with the damage in the item's stats.
class Explosive : public ThrowingComponent {
public:
    float explosionRange = 0.0f;  ///< metres
    float explosionForce = 0.0f;  ///< newton seconds
    FIELDS(explosionRange, explosionForce)

protected:
    Blast MakeBlast(float shakeSeconds) const;
};

/// Blows up when its fuse has burnt down. Whom it hurts depends on whether it is the player's grenade or one
/// of the zombies' two bombs.
class Throwing_GrenadeExplode : public Explosive {
public:
    float loadPauseTime = 0.0f;  ///< the fuse, in seconds
    FIELDS_EXTENDING(Explosive, loadPauseTime)

    void LateExplode();

private:
    void onEnable() override;
    engine::Sequence ExplosionThrowing(float tempLoadPauseTime);
    void Affect(const Blast& blast, const Blast::Target& target) const;
    void StrikeHitBox(const Blast& blast, const Blast::Target& target) const;
};

/// Bursts on its first contact, sets zombies alight and leaves burning ground.
class Throwing_FireBombExplode : public Explosive {
public:
    engine::Template burnZoneGo;
    bool isCanExplode = false;
    FIELDS_EXTENDING(Explosive, burnZoneGo, isCanExplode)

    void CheckExplode() { isCanExplode = true; }
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void onEnable() override;
    engine::Sequence ExplosionFast();
    void BurnZoneEnable();
    engine::Vec3 CheckRanPos();
};

/// Breaks on its first contact, and dazes a zombie that it hits.
class Throwing_BrokenExplode : public ThrowingComponent {
public:
    void CheckBroken() { throwingMaster->isCanBroken = true; }
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void onEnable() override;
    engine::Sequence BrokenFast();

    engine::SequenceHandle breaking;
};

/// Burning ground. Each second it hurts the player and brings the zombies in it closer to catching fire.
class Throwing_FireBurnZone : public ThrowingComponent {
public:
    float burnRange = 0.0f;  ///< metres
    engine::LayerMask applicableNPCLayer;
    float burningTime = 0.0f;    ///< seconds; drawn as it starts
    float stopSoundTime = 0.0f;  ///< after which its sound fades
    FIELDS(burnRange, applicableNPCLayer, burningTime, stopSoundTime)

    void Distraction();

private:
    void onEnable() override { start(CoruThrowingFireBurnZone()); }
    void onFirstFrame() override { start(ExplosionFast()); }
    void onDisable() override { stopAllSequences(); }

    engine::Sequence CoruThrowingFireBurnZone();
    engine::Sequence ExplosionFast();
    engine::Sequence StopBurnSound();
};

}  // namespace Tolvane
