#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Three unrelated channels of fractal noise, each within -1..1 and continuous in `position`.
/// It changes direction about once per unit.
Vec3 smoothNoise(float position);

}  // namespace engine
