#pragma once

#include "game/core/GameComponent.h"

namespace Tolvane {

/// A spot where a zombie can take cover, on an object with a collider. During a battle, and while the player
/// is near, it keeps testing whether anyone stands in it. Far from the player it disables itself, and its
/// last answer holds.
class Stage_CheckCover : public GameComponent {
public:
    bool isCanCover = false;
    float _maxDistance = 10.0f;          ///< metres from the player
    float nextCheckCover = 1.0f;         ///< seconds between two tests
    engine::LayerMask myCanCoverLayers;  ///< what can occupy it
    FIELDS(isCanCover, _maxDistance, nextCheckCover, myCanCoverLayers)

private:
    void onEnable() override;
    engine::Sequence DisableAtADistance();
    engine::Sequence CheckNearCanCover();

    engine::SequenceHandle distanceCheck;
    engine::SequenceHandle nearCheck;
};

}  // namespace Tolvane
