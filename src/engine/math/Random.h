#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

/// A seeded generator that gives the same numbers on every platform.
/// The game draws from the world's. Purely cosmetic code (particles, sound variants) keeps one of its own,
/// so that drawing or not drawing never changes how a game plays out.
class Random {
public:
    explicit Random(std::uint64_t seed = 1);

    /// Excludes `top`; gives `bottom` when the range is empty.
    int range(int bottom, int top);
    /// Includes both ends.
    float range(float bottom, float top);
    float value() { return range(0.0f, 1.0f); }
    Vec3 insideUnitSphere();

    /// One element of a container that is not empty.
    template <class Container>
    const auto& pick(const Container& items) {
        return items[static_cast<std::size_t>(range(0, static_cast<int>(items.size())))];
    }

private:
    std::uint32_t next();

    std::uint64_t state_;
};

}  // namespace engine
