#pragma once

#include "engine/math/Color.h"

namespace engine {

class Light;

/// Display colour to the space in which light adds up. The shaders use the same gamma of 2.
inline Vec3 toLinear(Color color) {
    return color.rgb() * color.rgb();
}

/// A point or spot light as the shaders and the light volume take it.
struct Lamp {
    Vec3 position;
    float range = 1.0f;
    Vec3 color;  ///< linear, times its intensity
    /// Its share towards the unit vector `v` is saturate(dot(cone.xyz, v) + cone.w), squared.
    Vec4 cone{0.0f, 0.0f, 0.0f, 1.0f};

    static Lamp of(const Light& light);

    /// 0..1 at `offset` from it; assets/shaders/surface.frag has the same curve.
    float strengthAt(Vec3 offset) const {
        constexpr float kFalloff = 4.0f;
        const float squared = dot(offset, offset) + 1e-6f;
        const float out = squared / (range * range);
        if (out >= 1.0f) return 0.0f;
        const float share = (1.0f - out) * saturate(dot(Vec3(cone), offset) / std::sqrt(squared) + cone.w);
        return share * share / (1.0f + kFalloff * out);
    }

    bool isSpot() const { return Vec3(cone) != Vec3(0.0f); }

    bool operator==(const Lamp&) const = default;
};

}  // namespace engine
