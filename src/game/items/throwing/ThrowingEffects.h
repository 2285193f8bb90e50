#pragma once

#include "engine/audio/Sound.h"
#include "game/items/throwing/Throwing_Master.h"

// What is seen and heard of a thrown thing.

/// Reports each bounce of something that the player has thrown.
class Throwing_OnGround : public Tolvane::ThrowingComponent {
public:
    void onCollisionEnter(const engine::Collision& collision) override;
};

namespace Tolvane {

class Throwing_ParticleSpawn : public ThrowingComponent {
public:
    engine::Template brokenEffect;
    FIELDS(brokenEffect)

private:
    void onEnable() override;
    void SpawnExplosion();
};

class Throwing_Sound : public ThrowingComponent {
public:
    float explosionVolume = 0.5f;
    engine::Clip explodingSound;
    FIELDS(explosionVolume, explodingSound)

private:
    void onEnable() override;
    void PlayExplosionSound();
};

}  // namespace Tolvane
