#include "engine/render/ParticlePass.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Patterns.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {

constexpr float kCrispEdge = 0.005f;  // metres over which something that is not soft meets a surface
// Metres from the camera. Close up a particle would hide the view and cost a screenful of blending.
constexpr float kFadedAt = 0.3f;
constexpr float kClearAt = 0.9f;

struct Vertex {
    Vec3 position;
    Vec4 sprite;  ///< u, v, layer, 1 / the depth over which it fades into a surface
    Vec4 color;   ///< premultiplied
};

struct Quad {
    Vec3 centre;
    Vec3 across;  ///< half its width and height
    Vec3 along;
    Vec4 color;
    ParticleShape shape;
    float softness;
    bool uncut = false;  ///< a piece of a line: the shape's middle, drawn out from end to end
};

Color colorAt(const std::vector<Color>& colors, float share) {
    const float at = saturate(share) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<size_t>(at);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)],
                at - static_cast<float>(index));
}

Quad quadOf(const ParticleSystem& system, const ParticleSystem::Particle& particle, const View& view,
            const Lighting& lighting) {
    const ParticleEmitter& emitter = *particle.emitter;
    Vec3 centre = particle.position;
    Vec3 velocity = particle.velocity;
    if (emitter.attached) {
        centre = Vec3(system.object().drawMatrix()[3]) + system.rotation() * centre;
        velocity = system.rotation() * velocity;
    }
    const float lived = particle.age / particle.life;
    const float half = 0.5f * particle.size * Lerp(1.0f, emitter.grow, lived * (2.0f - lived));
    const Vec3 right = emitter.level ? kRight : Vec3(view.pose[0]);
    const Vec3 up = emitter.level ? kForward : Vec3(view.pose[1]);
    const Vec2 turn = Vec2(std::cos(particle.angle * kDegToRad), std::sin(particle.angle * kDegToRad)) * half;
    Quad quad{centre,
              right * turn.x + up * turn.y,
              up * turn.x - right * turn.y,
              {},
              emitter.shape,
              emitter.level ? kCrispEdge : std::max(half * 0.6f, kCrispEdge)};

    const Vec3 sight = normalized(centre - view.eye());
    const Vec3 streak = (velocity - sight * dot(velocity, sight)) * (0.5f * emitter.stretch);
    if (length(streak) > kCrispEdge) {
        quad.along = streak + normalized(streak) * half;
        quad.across = normalized(cross(streak, sight)) * half;
    }

    const Color color = colorAt(emitter.colors, lived);
    const float range = distance(centre, view.eye());
    const float alpha = color.a * inverseLerp(kFadedAt, kClearAt, range) * (1.0f - lighting.hazeAt(range));
    const Vec3 light =
        emitter.glow < 1.0f ? mix(min(sqrt(lighting.around(centre)), kOne), kOne, emitter.glow) : kOne;
    quad.color = Vec4(color.rgb() * light, 1.0f - emitter.glow) * alpha;
    return quad;
}

/// Stands in for the ambient light that a thing keeps from the ground around it.
Quad shadeUnder(const Bounds& bounds, const View& view, const Lighting& lighting) {
    constexpr float kClearance = 0.015f;  // metres above the ground, over mats and painted lines
    constexpr float kGoneAtHeight = 0.4f;
    constexpr float kWidestFringe = 0.3f;
    constexpr float kSpread = 0.7f;
    const Atmosphere& air = lighting.atmosphere;
    const Vec3 centre = flat(bounds.centre()) + kUp * (air.ground + kClearance);
    const Vec3 half = bounds.size() * kSpread + std::min(bounds.size().y, kWidestFringe);
    const float darkness = air.shadowStrength * inverseLerp(kGoneAtHeight, 0.0f, bounds.low.y - air.ground) *
                           (1.0f - lighting.hazeAt(distance(centre, view.eye())));
    return {centre, kRight * half.x, kForward * half.z, {kZero, darkness}, ParticleShape::Soft, kCrispEdge};
}

void addLine(std::vector<Quad>& quads, const LineRenderer& line, const View& view) {
    const Mat4 matrix = line.worldSpace ? Mat4(1.0f) : line.object().drawMatrix();
    for (size_t i = 1; i < line.points.size(); ++i) {
        const Vec3 from = matrix * Vec4(line.points[i - 1], 1.0f);
        const Vec3 to = matrix * Vec4(line.points[i], 1.0f);
        const Vec3 centre = (from + to) * 0.5f;
        const float alpha = line.color.a * inverseLerp(kFadedAt, kClearAt, distance(centre, view.eye()));
        quads.push_back({centre, normalized(cross(to - from, centre - view.eye())) * (0.5f * line.width),
                         to - centre, Vec4(line.color.rgb(), 1.0f) * alpha, ParticleShape::Disc, kCrispEdge,
                         true});
    }
}

gl::Texture makeShapes() {
    const TextureLayers layers = paintParticleShapes();
    return gl::Texture(glm::ivec2(layers.size),
                       {.format = gl::Format::Red, .target = GL_TEXTURE_2D_ARRAY, .depth = layers.count},
                       layers.texels.data());
}

}  // namespace

ParticlePass::ParticlePass(const Assets& assets) : program_(assets, "particle"), shapes_(makeShapes()) {
    array_.attach(vertices_, sizeof(Vertex),
                  {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                   {1, 4, GL_FLOAT, offsetof(Vertex, sprite)},
                   {2, 4, GL_FLOAT, offsetof(Vertex, color)}});
}

void ParticlePass::draw(const RenderScene& scene, std::span<const DrawItem> items, const View& view,
                        const Lighting& lighting, const FrameTargets& targets) {
    std::vector<Quad> quads;
    for (const DrawItem& item : items)
        if (item.movable && item.castsShadow && item.solidIndices > 0)
            quads.push_back(shadeUnder(item.bounds, view, lighting));
    for (const ParticleSystem* system : scene.particleSystems) {
        if (!view.layers.contains(system->object().layer())) continue;
        for (const auto& particle : system->particles())
            quads.push_back(quadOf(*system, particle, view, lighting));
    }
    for (const LineRenderer* line : scene.lines)
        if (view.layers.contains(line->object().layer())) addLine(quads, *line, view);
    std::erase_if(quads, [](const Quad& quad) { return quad.color == Vec4(0.0f); });
    if (quads.empty()) return;
    std::ranges::stable_sort(quads, std::greater(),
                             [&](const Quad& quad) { return dot(quad.centre, Vec3(view.pose[2])); });

    std::vector<Vertex> vertices;
    for (const Quad& quad : quads) {
        for (const Vec2 corner :
             {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
            const Vec2 uv = corner * Vec2(0.5f, quad.uncut ? 0.0f : 0.5f) + 0.5f;
            vertices.push_back({quad.centre + quad.across * corner.x + quad.along * corner.y,
                                {uv, static_cast<float>(quad.shape), 1.0f / quad.softness},
                                quad.color});
        }
    }
    vertices_.write(vertices);
    targets.colorOnly.bind();
    gl::apply({.blend = gl::Blend::Premultiplied});
    program_.use();
    program_.set("uViewProjection", view.viewProjection);
    program_.set("uShapes", 0, shapes_);
    targets.offerDepth(program_, view);
    array_.drawVertices(0, vertices.size());
}

}  // namespace engine
