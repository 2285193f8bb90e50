#pragma once

#include "engine/audio/Sound.h"
#include "game/items/destructibles/Destructible_Master.h"

// What happens when a breakable object's health runs out. An object carries those it needs.

namespace Tolvane {

/// Base of the family: each member does its part on the hub's EventDestroyMe.
class DestructionStep : public DestructibleComponent {
protected:
    virtual void OnDestroyed() = 0;
    void onEnable() override;
};

class Destructible_ActivateShards : public DestructionStep {
public:
    engine::Template shards;  ///< its children are the pieces, each with a body
    std::string shardLayer{layers::Debris};
    bool shouldShardsDisappear = false;
    FIELDS(shards, shardLayer, shouldShardsDisappear)

private:
    void OnDestroyed() override;
};

/// Hurts and pushes what is near, and hands the object back to its pool.
class Destructible_Explode : public DestructionStep {
public:
    float explosionRange = 0.0f;  ///< metres
    float explosionForce = 0.0f;  ///< newton seconds
    int rawDamage = 0;            ///< to a zombie at the centre; the player takes a tenth
    FIELDS(explosionRange, explosionForce, rawDamage)

private:
    void onEnable() override;
    void OnDestroyed() override;
    void ExplosionSphere() const;
};

class Destructible_ParticleSpawn : public DestructionStep {
public:
    engine::Template explosionEffect;
    FIELDS(explosionEffect)

private:
    void OnDestroyed() override;
};

class Destructible_Sound : public DestructionStep {
public:
    float explosionVolume = 0.5f;
    engine::Clip explodingSound;
    FIELDS(explosionVolume, explodingSound)

private:
    void OnDestroyed() override;
};

/// For a breakable object that is also an item: the player's lists are rebuilt.
class Destructible_PlayerInventoryItemUpdate : public DestructionStep {
    void OnDestroyed() override;
};

}  // namespace Tolvane
