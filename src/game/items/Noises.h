#pragma once

#include "game/core/GameComponent.h"

namespace Tolvane {

/// Turns the zombies whose root colliders lie within `range` metres towards `source`.
void DistractZombies(const engine::Component& source, float range, engine::LayerMask npcLayers);

/// A noise that draws zombies. Each member of the family says when it is made.
class NoiseMaker : public GameComponent {
public:
    float noiseRange = 0.0f;  ///< metres
    engine::LayerMask applicableNPCLayer;
    FIELDS(noiseRange, applicableNPCLayer)

    void Distraction() const { DistractZombies(*this, noiseRange, applicableNPCLayer); }
};

/// When a farming spot asks.
class Item_MakeNoise : public NoiseMaker {};

/// With each shot.
class Gun_MakeNoise : public NoiseMaker {
    void onEnable() override;
};

/// With each swing.
class Melee_MakeNoise : public NoiseMaker {
    void onEnable() override;
};

/// With each bounce.
class Throwing_MakeNoise : public NoiseMaker {
    void onEnable() override;
};

}  // namespace Tolvane
