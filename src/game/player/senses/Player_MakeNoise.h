#pragma once

#include "game/player/PlayerComponent.h"

namespace Tolvane {

/// Lets the zombies nearby hear the player run.
class Player_MakeNoise : public PlayerComponent {
public:
    float noiseRange = 2.0f;  ///< metres
    float noiseRate = 0.5f;   ///< seconds between two checks
    engine::LayerMask applicableNPCLayer;
    FIELDS(noiseRange, noiseRate, applicableNPCLayer)

private:
    void onFirstFrame() override;
    void PlayerDistraction();
};

}  // namespace Tolvane
