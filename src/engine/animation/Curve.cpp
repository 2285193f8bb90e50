#include "engine/animation/Curve.h"

#include <algorithm>

namespace engine {
namespace {

Vec3 slope(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the slopes on both sides, and flat at a turning point: a curve with these
/// tangents stays between its keys, so a planted foot stays planted and none dips through the floor.
Vec3 tangent(const Curve& curve, std::size_t index) {
    const auto& keys = curve.keys;
    const std::size_t last = keys.size() - 1;
    if (!curve.closed && (index == 0 || index == last)) return Vec3(0);
    const std::size_t arriving = index == 0 ? last : index;
    const std::size_t leaving = index == last ? 0 : index;
    const Vec3 before = slope(keys[arriving - 1], keys[arriving]);
    const Vec3 after = slope(keys[leaving], keys[leaving + 1]);
    Vec3 result(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        if (product > 0) result[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return result;
}

}  // namespace

Vec3 Curve::at(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const auto index = static_cast<std::size_t>(next - keys.begin());
    const Key& from = keys[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec3 change = next->value - from.value;
    switch (next->ease) {
        case Ease::Linear: return from.value + change * t;
        case Ease::In: return from.value + change * (t * t);
        case Ease::Out: return from.value + change * (t * (2 - t));
        case Ease::Smooth: break;
    }
    const Vec3 bend = tangent(*this, index - 1) * (1 - t) - tangent(*this, index) * t;
    return from.value + change * (t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
}

}  // namespace engine
