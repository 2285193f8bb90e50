/*
 * Works out a camera's picture size, its projection and where a world point lands on its screen,
 * and lists the camera in its RenderScene while it is enabled. worldToScreen() builds on
 * projection(), and both on pixelSize(), which is at least 1 each way so that the aspect ratio
 * never divides by zero.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderScene.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The game blends the field of view from and towards 0.
constexpr float kNarrowestView = 1.0f;
constexpr float kWidestView = 170.0f;

}  // namespace

REGISTER_ENGINE_COMPONENT(Camera);

Vec2 Camera::pixelSize() const {
    return max(drawsToTexture() ? textureSize : Vec2(world().display().size), 1.0f);
}

Mat4 Camera::projection() const {
    const Vec2 pixels = pixelSize();
    const float aspect = pixels.x / pixels.y;
    if (orthographicSize <= 0.0f)
        return glm::perspective(clamp(fieldOfView, kNarrowestView, kWidestView) * kDegToRad, aspect,
                                nearPlane, farPlane);
    // With a size of 30 and an aspect of 2, the view reaches 60 metres sideways and 30 up.
    const Vec2 half = Vec2(aspect, 1.0f) * orthographicSize;
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    constexpr float kLeastDepth = 1e-5f;
    const Vec3 local = object().toLocalDirection(point - position());
    const Vec4 clip = projection() * Vec4(local, 1.0f);
    // In perspective, w is 0 in the camera's own plane.
    const float depth = std::abs(clip.w) < kLeastDepth ? kLeastDepth : clip.w;
    return {(Vec2(clip) / depth * 0.5f + 0.5f) * pixelSize(), local.z};
}

void Camera::onEnable() {
    RenderScene::of(*this).cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(RenderScene::of(*this).cameras, this);
}

}  // namespace engine
