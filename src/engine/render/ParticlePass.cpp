/*
 * Turns particles and pieces of lines into quads in the world and draws them with premultiplied
 * blending, and lays a dark patch on the ground under movable items. For a frame, draw() gathers
 * quads from the systems and lines that the view's layers admit, sorts them far to near, and lets
 * shrinkFor() choose between one pass at full size and a detour of the large ones through shrunk_.
 * Both ways end in drawQuads(), which sets the state and program, and then in submit(), which
 * builds the triangles. The vertex buffer is shared by all of these passes, so each submit()
 * writes and draws before the next begins.
 */
#include "engine/render/ParticlePass.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Patterns.h"
#include "engine/render/RenderScene.h"

namespace engine {

struct ParticleQuad {
    Vec3 centre;
    Vec3 across;  ///< half its width and height
    Vec3 along;
    Vec4 color;
    ParticleShape shape;
    // Metres of depth over which it fades into a surface. It must be above 0, since submit()
    // divides by it, and only a value above kCrispEdge lets isLarge() pick the quad.
    float softness;
    bool uncut = false;  ///< a piece of a line: the shape's middle, drawn out from end to end

    Vec3 corner(Vec2 signs) const { return centre + across * signs.x + along * signs.y; }
};

namespace {

// Also the shortest streak worth drawing in quadOf() and the least w in onScreen(), so a change
// here reaches those too.
constexpr float kCrispEdge = 0.005f;  // metres over which something that is not soft meets a surface
// Metres from the camera. Close up a particle would hide the view and cost a screenful of blending.
constexpr float kFadedAt = 0.3f;
constexpr float kClearAt = 0.9f;

constexpr float kLargeFrom = 0.1f;  // of the picture's height
// How often the large ones may cover the frame, and how much of that again the smaller picture, which must
// also pay for being enlarged.
constexpr float kMostScreens = 0.8f;
constexpr float kMostScreensShrunk = 0.35f;
constexpr int kMostShrink = 5;

// The attribute list in the constructor mirrors this layout; change both together, and the shaders
// that read it.
struct Vertex {
    Vec3 position;
    Vec4 sprite;  ///< u, v, layer, 1 / the depth over which it fades into a surface
    Vec4 color;   ///< premultiplied
};

// The colours stand at even steps: with three of them and a share of 0.25, `at` is 0.5, halfway
// from the first to the second. At a share of 1 the index is already the last, and the min() keeps
// its neighbour inside. The list must not be empty, which ParticleEmitter::onLoaded() sees to.
Color colorAt(const std::vector<Color>& colors, float share) {
    const float at = saturate(share) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<size_t>(at);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)],
                at - static_cast<float>(index));
}

ParticleQuad quadOf(const ParticleSystem& system, const ParticleSystem::Particle& particle, const View& view,
                    const Lighting& lighting) {
    const ParticleEmitter& emitter = *particle.emitter;
    Vec3 centre = particle.position;
    Vec3 velocity = particle.velocity;
    // Attached particles are kept in the object's space. They are turned and moved into the world
    // here, but not scaled.
    if (emitter.attached) {
        centre = Vec3(system.object().drawMatrix()[3]) + system.rotation() * centre;
        velocity = system.rotation() * velocity;
    }
    const float lived = particle.age / particle.life;
    // Growth is quick at first and eases off: at half its life a particle has 0.75 of it behind
    // it, so with a `grow` of 3 it is 2.5 times its first size.
    const float half = 0.5f * particle.size * Lerp(1.0f, emitter.grow, lived * (2.0f - lived));
    const Vec3 right = emitter.level ? kRight : Vec3(view.pose[0]);
    const Vec3 up = emitter.level ? kForward : Vec3(view.pose[1]);
    // The cosine and sine turn both half axes by the same angle within their plane, so they stay
    // at right angles and `half` long.
    const Vec2 turn = Vec2(std::cos(particle.angle * kDegToRad), std::sin(particle.angle * kDegToRad)) * half;
    // A quad facing the camera fades over 0.6 of its half size, 0.3 m for one a metre across. A
    // level one lies along the ground, where so deep a fade would thin out all of it.
    ParticleQuad quad{centre,
                      right * turn.x + up * turn.y,
                      up * turn.x - right * turn.y,
                      {},
                      emitter.shape,
                      emitter.level ? kCrispEdge : std::max(half * 0.6f, kCrispEdge)};

    // Only motion across the line of sight makes a streak. The 0.5 is there because `along` is a
    // half axis: 4 m/s with a stretch of 0.03 adds 0.06 m at either end.
    const Vec3 sight = normalized(centre - view.eye());
    const Vec3 streak = (velocity - sight * dot(velocity, sight)) * (0.5f * emitter.stretch);
    // Below this length the direction is too uncertain to normalize, and the quad keeps the axes
    // it has. A real streak replaces the turned axes, and its width is set at right angles to the
    // sight so that it faces the camera.
    if (length(streak) > kCrispEdge) {
        quad.along = streak + normalized(streak) * half;
        quad.across = normalized(cross(streak, sight)) * half;
    }

    const Color color = colorAt(emitter.colors, lived);
    const float range = distance(centre, view.eye());
    const float alpha = color.a * inverseLerp(kFadedAt, kClearAt, range) * (1.0f - lighting.hazeAt(range));
    const Vec3 light =
        emitter.glow < 1.0f ? mix(min(sqrt(lighting.around(centre)), kOne), kOne, emitter.glow) : kOne;
    // The colour is multiplied by alpha, but the coverage also by what is not glow. At a glow of 1
    // the fourth value is 0, so the blend only adds light; at 0 it covers what is behind. Both
    // kinds can therefore share one sorted draw.
    quad.color = Vec4(color.rgb() * light, 1.0f - emitter.glow) * alpha;
    return quad;
}

/// Stands in for the ambient light that a thing keeps from the ground around it.
ParticleQuad shadeUnder(const Bounds& bounds, const View& view, const Lighting& lighting) {
    constexpr float kClearance = 0.015f;  // metres above the ground, over mats and painted lines
    constexpr float kGoneAtHeight = 0.4f;
    constexpr float kWidestFringe = 0.3f;
    constexpr float kSpread = 0.7f;
    const Atmosphere& air = lighting.atmosphere;
    const Vec3 centre = flat(bounds.centre()) + kUp * (air.ground + kClearance);
    // 0.7 of the full size is 1.4 times the half size, and the fringe comes on top: a thing 1 m
    // wide and 2 m tall gets a half width of 0.7 + 0.3 = 1 m. Low things get a narrower fringe.
    const Vec3 half = bounds.size() * kSpread + std::min(bounds.size().y, kWidestFringe);
    // Full strength when the thing stands on the ground, 0.75 of it at 0.1 m up, none at 0.4 m.
    const float darkness = air.shadowStrength * inverseLerp(kGoneAtHeight, 0.0f, bounds.low.y - air.ground) *
                           (1.0f - lighting.hazeAt(distance(centre, view.eye())));
    return {centre, kRight * half.x, kForward * half.z, {kZero, darkness}, ParticleShape::Soft, kCrispEdge};
}

// Adds one quad for each pair of neighbouring points, so a line of fewer than two adds none. The
// width is laid at right angles to both the piece and the sight, which turns it to the camera. The
// fade close to the camera is judged at the middle of the piece and holds for its whole length.
void addLine(std::vector<ParticleQuad>& quads, const LineRenderer& line, const View& view) {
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

/// The part of the picture, from -1 to 1 in x and y, that the quad may cover.
Bounds onScreen(const ParticleQuad& quad, const View& view) {
    Bounds box;
    for (const Vec2 signs : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec4 clip = view.viewProjection * Vec4(quad.corner(signs), 1.0f);
        // A corner beside or behind the camera has a w near or below 0, which would divide by zero
        // or mirror it. With the floor it flies far out on its own side and is clamped to the
        // edge, so the box errs towards too large.
        box.add(Vec3(glm::clamp(Vec2(clip) / std::max(clip.w, kCrispEdge), -1.0f, 1.0f), 0.0f));
    }
    return box;
}

// Half the narrow side times the projection's scale, over the depth, is the quad's share of the
// picture's height. With a scale of 1, a half side of 0.5 m counts as large at 4 m (0.125) but not
// at 6 m (0.083).
bool isLarge(const ParticleQuad& quad, const View& view) {
    const float narrowSide = std::min(length(quad.across), length(quad.along)) * view.projection[1][1];
    return quad.softness > kCrispEdge &&
           narrowSide > kLargeFrom * dot(quad.centre - view.eye(), Vec3(view.pose[2]));
}

/// How many times smaller than the frame the picture of the large quads must be.
int shrinkFor(std::span<const ParticleQuad> quads, const View& view) {
    float screens = 0.0f;
    for (const ParticleQuad& quad : quads) {
        const Vec3 size = isLarge(quad, view) ? onScreen(quad, view).size() * 0.5f : kZero;
        // Halving made the full range of 2 into 1, so this is a share of the frame. Overlapping
        // quads count again, since each is blended again.
        screens += size.x * size.y;
    }
    if (screens <= kMostScreens) return 1;
    // The cost falls with the square of the shrink: 2 screens need sqrt(2 / 0.35) = 2.39, rounded
    // up to 3. Past the first test the result is at least 2.
    return std::min(static_cast<int>(std::ceil(std::sqrt(screens / kMostScreensShrunk))), kMostShrink);
}

gl::Texture makeShapes() {
    const TextureLayers layers = paintParticleShapes();
    return gl::Texture(glm::ivec2(layers.size), {.target = GL_TEXTURE_2D_ARRAY, .depth = layers.count},
                       layers.texels.data());
}

}  // namespace

ParticlePass::ParticlePass(const Assets& assets)
    : program_(assets, "particle"),
      shade_(assets, "particle", "shade"),
      enlarge_(assets, "screen", "enlarge"),
      shapes_(makeShapes()) {
    array_.attach(vertices_, sizeof(Vertex),
                  {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                   {1, 4, GL_FLOAT, offsetof(Vertex, sprite)},
                   {2, 4, GL_FLOAT, offsetof(Vertex, color)}});
}

// The patches need no sorting: they are pure black, and darkening by one and then another gives
// the same in either order.
void ParticlePass::drawShades(std::span<const DrawItem> items, const View& view, const Lighting& lighting) {
    if (view.isOrthographic()) return;
    std::vector<ParticleQuad> quads;
    for (const DrawItem& item : items)
        if (item.movable && item.castsShadow && item.solidIndices > 0)
            quads.push_back(shadeUnder(item.bounds, view, lighting));
    gl::apply({.blend = gl::Blend::Premultiplied, .depth = gl::Depth::Test});
    shade_.use();
    shade_.set("uViewProjection", view.viewProjection);
    submit(quads);
}

void ParticlePass::draw(const RenderScene& scene, const View& view, const Lighting& lighting,
                        const FrameTargets& targets) {
    std::vector<ParticleQuad> quads;
    for (const ParticleSystem* system : scene.particleSystems) {
        if (!view.layers.contains(system->object().layer())) continue;
        for (const auto& particle : system->particles())
            quads.push_back(quadOf(*system, particle, view, lighting));
    }
    for (const LineRenderer* line : scene.lines)
        if (view.layers.contains(line->object().layer())) addLine(quads, *line, view);
    // The eye's own depth is left out, as it would shift all keys alike. A stable sort keeps quads
    // of equal depth in the order they were gathered.
    std::ranges::stable_sort(quads, std::greater(),
                             [&](const ParticleQuad& quad) { return dot(quad.centre, Vec3(view.pose[2])); });

    targets.colorOnly.bind();
    const int shrink = shrinkFor(quads, view);
    if (shrink == 1) return drawQuads(quads, 1, view, targets);
    // Both parts stay sorted far to near. The large ones go first, so a small quad that is really
    // behind a cloud is still drawn over it.
    const auto small =
        std::ranges::stable_partition(quads, [&](const ParticleQuad& quad) { return isLarge(quad, view); });
    drawShrunk({quads.begin(), small.begin()}, shrink, view, targets);
    drawQuads(small, 1, view, targets);
}

// One quad a metre ahead, sent the long way round, uses the particle program, the smaller target
// and the enlarging program in a single call.
void ParticlePass::rehearse(const View& view, const FrameTargets& targets) {
    const ParticleQuad ahead{view.eye() + Vec3(view.pose[2]),
                             view.pose[0],
                             view.pose[1],
                             Vec4(1.0f),
                             ParticleShape::Soft,
                             kCrispEdge};
    drawShrunk({&ahead, 1}, kMostShrink, view, targets);
}

void ParticlePass::drawShrunk(std::span<const ParticleQuad> quads, int shrink, const View& view,
                              const FrameTargets& targets) {
    // Sized for a shrink of 2, the least that comes here, and larger shrinks use a corner of it.
    // The target is thus remade when the frame changes size, not whenever the shrink does.
    // Rounding up keeps it at least one pixel.
    if (const glm::ivec2 largest = (view.size + 1) / 2; shrunk_.texture.size() != largest)
        shrunk_ = gl::Target(largest);
    const glm::ivec2 size = max(view.size / shrink, 1);
    shrunk_.framebuffer.bind();
    gl::clear({});
    glViewport(0, 0, size.x, size.y);
    drawQuads(quads, shrink, view, targets);

    // Only the rectangle that the quads reach is enlarged, rounded outwards to whole pixels: from
    // -0.5 to 0.5 across 1920 pixels is 480 to 1440.
    Bounds covered;
    for (const ParticleQuad& quad : quads) covered.add(onScreen(quad, view));
    const glm::ivec2 low = floor((Vec2(covered.low) + 1.0f) * 0.5f * Vec2(view.size));
    const glm::ivec2 high = ceil((Vec2(covered.high) + 1.0f) * 0.5f * Vec2(view.size));
    targets.colorOnly.bind();
    // What was blended in the smaller picture is itself premultiplied, so the same blend lays it
    // over the frame as if it were one quad.
    gl::apply({.blend = gl::Blend::Premultiplied});
    gl::scissor(low, high);
    enlarge_.use();
    enlarge_.set("uSource", 0, shrunk_.texture);
    // First the share of the texture in use, then the middle of its last used texel, beyond which
    // a filtered read would mix in unused ones.
    enlarge_.set("uUsed",
                 Vec4(size, Vec2(size) - 0.5f) / Vec4(shrunk_.texture.size(), shrunk_.texture.size()));
    gl::drawScreen();
}

void ParticlePass::drawQuads(std::span<const ParticleQuad> quads, int shrink, const View& view,
                             const FrameTargets& targets) {
    if (quads.empty()) return;
    gl::apply({.blend = gl::Blend::Premultiplied});
    program_.use();
    program_.set("uViewProjection", view.viewProjection);
    program_.set("uShapes", 0, shapes_);
    program_.set("uShrink", static_cast<float>(shrink));
    targets.offerDepth(program_, view);
    submit(quads);
}

void ParticlePass::submit(std::span<const ParticleQuad> quads) {
    constexpr float kFaintest = 0.5f / 255.0f;
    std::vector<Vertex> vertices;
    for (const ParticleQuad& quad : quads) {
        // Black smoke and shade have no colour but do cover, so a quad is skipped only if its
        // alpha is faint as well.
        if (all(lessThan(quad.color, Vec4(kFaintest)))) continue;
        for (const Vec2 corner :
             {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
            // For a piece of a line v stays at 0.5, so the shape's middle row gives the profile
            // across the width and the ends are not rounded off at each joint.
            const Vec2 uv = corner * Vec2(0.5f, quad.uncut ? 0.0f : 0.5f) + 0.5f;
            vertices.push_back({quad.corner(corner),
                                {uv, static_cast<float>(quad.shape), 1.0f / quad.softness},
                                quad.color});
        }
    }
    if (vertices.empty()) return;
    vertices_.write(vertices);
    array_.drawVertices(0, vertices.size());
}

}  // namespace engine
