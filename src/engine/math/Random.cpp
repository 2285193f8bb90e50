#include "engine/math/Random.h"

namespace engine {

Random::Random(std::uint64_t seed) : state_(seed) {}

// SplitMix64. The standard's distributions differ between libraries, so the ranges are our own too.
std::uint32_t Random::next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t mixed = (state_ ^ (state_ >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebULL;
    return static_cast<std::uint32_t>(mixed >> 32U);
}

int Random::range(int bottom, int top) {
    if (top <= bottom) return bottom;
    const auto span = static_cast<std::uint64_t>(std::int64_t{top} - bottom);
    return static_cast<int>(bottom + static_cast<std::int64_t>((next() * span) >> 32U));
}

float Random::range(float bottom, float top) {
    constexpr float kLargest24Bits = 16777215.0f;
    return Lerp(bottom, top, static_cast<float>(next() >> 8U) / kLargest24Bits);
}

Vec3 Random::insideUnitSphere() {
    while (true) {
        const Vec3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (dot(point, point) <= 1.0f) return point;
    }
}

}  // namespace engine
