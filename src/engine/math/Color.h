#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Display (sRGB) colour with straight alpha, each channel 0..1.
/// In assets: "#rrggbb", "#rrggbbaa", [r, g, b(, a)], or a name from assets/palette/, where "name/0.5"
/// sets the alpha.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color saturated() const { return {saturate(r), saturate(g), saturate(b), saturate(a)}; }
    constexpr Vec3 rgb() const { return {r, g, b}; }
    constexpr Vec4 rgba() const { return {r, g, b, a}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

namespace colors {
inline constexpr Color white{1.0f, 1.0f, 1.0f};
inline constexpr Color black{0.0f, 0.0f, 0.0f};
inline constexpr Color gray{0.5f, 0.5f, 0.5f};
inline constexpr Color red{1.0f, 0.0f, 0.0f};
inline constexpr Color green{0.0f, 1.0f, 0.0f};
inline constexpr Color blue{0.0f, 0.0f, 1.0f};
inline constexpr Color yellow{1.0f, 0.92f, 0.016f};
inline constexpr Color clear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace colors

}  // namespace engine
