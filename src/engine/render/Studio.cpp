/*
 * Photographs one model at a time. It chooses camera angles, fits a view without perspective
 * around the turned mesh, draws it through the shared `SurfacePass` into a buffer of its own at
 * twice the size, and blends that into a square of the caller's target. The buffer is kept between
 * calls and remade when the size changes.
 */
#include "engine/render/Studio.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr int kOversampling = 2;
constexpr float kMargin = 1.08f;
constexpr float kCameraDistance = 8.0f;  // times the model's size

constexpr Atmosphere kAir{.skyLight = {0.72f, 0.76f, 0.8f}, .groundLight = {0.46f, 0.46f, 0.48f}};
constexpr Vec3 kTowardsKey{-0.45f, 0.65f, -0.6f};  // in the camera's space
constexpr Vec3 kKeyLight{1.05f, 0.98f, 0.86f};
/// Lifts dark things off a dark panel.
constexpr Color kRim{0.6f, 0.75f, 0.85f, 0.3f};

Vec3 iconAngles(const Model& model) {
    constexpr float kLong = 1.7f;           // times its other sizes
    constexpr float kLargestInHand = 1.6f;  // metres
    constexpr Vec3 kFromFront{20.0f, 210.0f, 0.0f};
    constexpr Vec3 kLyingFromSide{10.0f, 282.0f, -25.0f};
    constexpr Vec3 kStandingAslant{15.0f, 240.0f, 30.0f};
    if (model.root().iconView) return *model.root().iconView;
    const Vec3 size = model.mesh().bounds.size();
    // Compares the diagonal of the bounds. Below it, 0.1 by 0.2 by 1.0 counts as lying and 0.1 by
    // 0.9 by 0.1 as standing.
    if (length(size) > kLargestInHand) return kFromFront;
    if (size.z > kLong * size.x && size.z > size.y) return kLyingFromSide;
    return size.y > 2.0f * kLong * std::max(size.x, size.z) ? kStandingAslant : kFromFront;
}

/// A view without perspective that the mesh just fills.
View frame(const Mesh& mesh, Quat rotation, int pixels) {
    Bounds seen;
    // Measured in the camera's space, so the fit holds for any rotation.
    for (const auto& vertex : mesh.vertices) seen.add(conjugate(rotation) * vertex.position);
    const float size = length(seen.size());
    const float half = 0.5f * kMargin * std::max(seen.size().x, seen.size().y);
    View view{poseMatrix(rotation * (seen.centre() - kForward * (size * kCameraDistance)), rotation),
              glm::ortho(-half, half, -half, half, size * (kCameraDistance - 1.0f),
                         size * (kCameraDistance + 1.0f))};
    view.viewProjection = view.projection * inverse(view.pose);
    view.size = glm::ivec2(pixels);
    return view;
}

}  // namespace

Studio::Studio(const Assets& assets, Geometry& geometry, SurfacePass& surfaces)
    : geometry_(geometry), surfaces_(surfaces), copy_(assets, "screen", "copy") {}

void Studio::portray(const Asset<Model>& model, std::optional<Vec3> angles, const gl::Framebuffer& target,
                     glm::ivec2 corner, int size) {
    if (!model || model->mesh().vertices.empty()) return;
    // `value_or` works out the icon's angles even when others are given, so the model must have
    // been checked before.
    const Quat rotation = euler(angles.value_or(iconAngles(*model)));
    const View view = frame(model->mesh(), rotation, size * kOversampling);
    DrawItem item = geometry_.itemOf(model);
    item.rim = kRim;

    if (!targets_ || targets_->color.size() != view.size) targets_.emplace(view.size);
    targets_->withDepth.bind();
    gl::clear({});
    // The key light turns with the camera, so each model is lit from the same side of the picture.
    surfaces_.draw(view, {&noLamps_, kAir, rotation * normalized(kTowardsKey), kKeyLight}, {&item, 1},
                   *targets_);

    // `draw` leaves the studio's own buffer bound, so the target is bound again before the copy.
    target.bind();
    glViewport(corner.x, corner.y, size, size);
    gl::apply({.blend = gl::Blend::Premultiplied});
    copy_.use();
    copy_.set("uSource", 0, targets_->color);
    gl::drawScreen();
}

}  // namespace engine
