/*
 * Lists each enabled line with its scene, and traces a throw as straight chords tested against the
 * physics world.
 */
#include "engine/render/LineRenderer.h"

#include "engine/physics/Physics.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(LineRenderer);
REGISTER_ENGINE_COMPONENT(TrajectoryLine);

void LineRenderer::onEnable() {
    RenderScene::of(*this).lines.push_back(this);
}

void LineRenderer::onDisable() {
    std::erase(RenderScene::of(*this).lines, this);
}

Vec3 TrajectoryLine::predict(Vec3 start, Vec3 velocity, Vec3 gravity) {
    constexpr float kShortestStep = 0.001f;
    // The floor keeps an accuracy of 1 from giving steps of no time at all. The default 0.98 steps
    // by 0.02 s, so 300 steps cover 6 s of flight.
    const float step = std::max(1.0f - accuracy, kShortestStep);
    worldSpace = true;
    points = {start};
    for (int i = 1; i <= iterationLimit; ++i) {
        const float flown = step * static_cast<float>(i);
        const Vec3 next = start + velocity * flown + gravity * (0.5f * flown * flown);
        const auto hit = physics().linecast(points.back(), next, obstacles);
        points.push_back(hit ? hit->point : next);
        if (hit) break;
    }
    return points.back();
}

}  // namespace engine
