#include "engine/math/Noise.h"

#include <glm/gtc/noise.hpp>

namespace engine {

Vec3 smoothNoise(float position) {
    constexpr int kOctaves = 3;
    // Rows off the lattice, on which gradient noise would be 0 at every whole number.
    constexpr Vec3 kRows{0.37f, 17.61f, 43.29f};

    Vec3 sum = kZero;
    float weight = 1.0f;
    for (int octave = 0; octave < kOctaves; ++octave) {
        for (int channel = 0; channel < 3; ++channel) {
            sum[channel] += weight * glm::perlin(Vec2(position / weight, kRows[channel]));
        }
        weight *= 0.5f;
    }
    return glm::clamp(sum, -1.0f, 1.0f);
}

}  // namespace engine
