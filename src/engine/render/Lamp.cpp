/*
 * Turns a light component into the numbers that shading needs.
 */
#include "engine/render/Lamp.h"

#include "engine/render/Light.h"

namespace engine {

Lamp Lamp::of(const Light& light) {
    constexpr float kShortestRange = 0.01f;
    constexpr float kBrightCore = 0.45f;  // of a spot's angle
    const Mat4& pose = light.object().drawMatrix();
    // The lower limit keeps strengthAt() from dividing by zero.
    Lamp lamp{pose[3], std::max(light.range, kShortestRange), toLinear(light.color) * light.intensity};
    if (light.kind != LightKind::Spot) return lamp;
    const float half = 0.5f * clamp(light.spotAngle, 1.0f, 179.0f) * kDegToRad;
    // With spotAngle 60, half is 30 degrees: full strength within 13.5, none from 30 on.
    const float sharpness = 1.0f / (std::cos(half * kBrightCore) - std::cos(half));
    lamp.cone = Vec4(normalized(Vec3(pose[2])), -std::cos(half)) * sharpness;
    return lamp;
}

}  // namespace engine
