#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// How a curve travels to a key from the one before.
enum class Ease : std::uint8_t {
    Smooth,  ///< flows through the keys and never overshoots one
    Linear,
    In,   ///< gathers speed and arrives at its fastest: a blow
    Out,  ///< leaves at its fastest and settles: a recoil
};

constexpr auto enumNames(Ease /*unused*/) {
    return std::array{"smooth", "linear", "in", "out"};
}

/// One channel's keys, in order of time (0 to 1).
struct Curve {
    struct Key {
        float time = 0;
        Vec3 value{0};
        Ease ease = Ease::Smooth;
    };

    std::vector<Key> keys;
    bool closed = false;  ///< the last key runs on into the first, as in a loop

    [[nodiscard]] Vec3 at(float time) const;
};

}  // namespace engine
