#pragma once

#include "engine/scene/Component.h"

/// Hands an effect back to its pool a while after it was switched on.
class DecalDestroyer : public engine::Component {
public:
    float lifeTime = 2.0f;  ///< seconds
    FIELDS(lifeTime)

private:
    void onEnable() override;
};
