#include "engine/render/SurfacePass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Patterns.h"

namespace engine {
namespace {

constexpr int kShadowTexels = 1024;
constexpr float kShadowReach = 13.0f;  // metres from the map's centre to its edge
constexpr float kShadowAhead = 9.0f;   // metres from the camera to that centre
constexpr float kShadowDepth = 16.0f;
constexpr float kShadowTexel = 2.0f * kShadowReach / kShadowTexels;

constexpr std::array<size_t, 4> kLiveLampCounts{0, 1, 2, 4};
/// Metres across. Anything movable and smaller takes the baked light from one point.
constexpr float kLargestLitAsOne = 3.0f;
constexpr float kLowestProbe = 0.5f;  // metres above the ground

constexpr gl::State kDepthState{.depth = gl::Depth::TestAndWrite, .cullBackFaces = true, .writeColor = false};
/// Solids are blended too, to no effect: a software rasteriser compiles each shader anew for each state.
constexpr gl::State kPaintState{.blend = gl::Blend::Alpha, .depth = gl::Depth::Test, .cullBackFaces = true};

std::vector<const DrawItem*> inView(std::span<const DrawItem> items, const View& view) {
    const Frustum frustum(view.viewProjection);
    std::vector<const DrawItem*> shown;
    for (const DrawItem& item : items)
        if (item.presence > 0.0f && frustum.touches(item.bounds)) shown.push_back(&item);
    return shown;
}

void sortFarToNear(std::vector<const DrawItem*>& items, const View& view) {
    std::ranges::stable_sort(items, std::greater(), [&](const DrawItem* item) {
        return distance(item->bounds.centre(), view.eye());
    });
}

}  // namespace

gl::Texture makePatterns() {
    TextureLayers level = paintPatterns();
    gl::Texture patterns(glm::ivec2(level.size), {.target = GL_TEXTURE_2D_ARRAY,
                                                  .depth = level.count,
                                                  .repeat = true,
                                                  .mipmaps = true,
                                                  .blendMipmaps = false});
    // Halved here on all cores, the levels are ready ten times sooner than when the driver builds them.
    for (int index = 0;; ++index) {
        patterns.write(glm::ivec3(0), {level.size, level.size, level.count}, level.texels.data(), index);
        if (level.size == 1) return patterns;
        level = halved(level);
    }
}

PatternsAhead::PatternsAhead()
    : helper_(
          [this] {
              try {
                  made_ = makePatterns();
                  // The caller's context sees the texture only once it is finished.
                  glFinish();
              } catch (...) {
                  failure_ = std::current_exception();
              }
          },
          HelperContext::Objects::Shared) {}

gl::Texture PatternsAhead::take() {
    helper_.finish();
    if (failure_) std::rethrow_exception(failure_);
    return made_ ? std::move(*made_) : makePatterns();
}

SurfacePass::SurfacePass(const Assets& assets, gl::Texture patterns)
    : assets_(assets),
      depthOnly_(assets, "silhouette", "depth_only"),
      patterns_(std::move(patterns)),
      shadowMap_(glm::ivec2(kShadowTexels), {.format = gl::Format::Depth, .compare = true}),
      shadowTarget_(nullptr, &shadowMap_) {
    gl::clear({});
}

const gl::Program& SurfacePass::variant(Detail detail, size_t lamps) {
    if (const auto known = variants_.find({detail, lamps}); known != variants_.end()) return known->second;
    const std::string defines =
        concat("#define DETAIL ", static_cast<int>(detail), "\n#define LAMPS ", lamps, "\n");
    return variants_.try_emplace({detail, lamps}, assets_, "surface", "surface", defines).first->second;
}

void SurfacePass::rehearse(size_t number, const DrawItem& item, const View& view, const Lighting& lighting) {
    const gl::Program& program = variant(static_cast<Detail>(number / kLiveLampCounts.size()),
                                         kLiveLampCounts[number % kLiveLampCounts.size()]);
    gl::apply(kPaintState);
    setFrame(program, view, lighting);
    item.draw(program, 0, item.solidIndices);
}

void SurfacePass::aimShadows(const View& view, const Atmosphere& atmosphere) {
    const Quat toLight = conjugate(lookRotation(atmosphere.shadowDirection, kForward));
    // Moving by whole texels keeps the edges from crawling.
    const Vec3 centre =
        round(toLight * (view.eye() + Vec3(view.pose[2]) * kShadowAhead) / kShadowTexel) * kShadowTexel;
    const Vec3 reach(kShadowReach, kShadowReach, kShadowDepth);
    const Vec3 low = centre - reach;
    const Vec3 high = centre + reach;
    shadowProjection_ = glm::ortho(low.x, high.x, low.y, high.y, low.z, high.z) * mat4_cast(toLight);
}

void SurfacePass::beginDepth(const Mat4& viewProjection) const {
    gl::apply(kDepthState);
    depthOnly_.use();
    depthOnly_.set("uViewProjection", viewProjection);
}

void SurfacePass::drawShadows(std::span<const DrawItem> items) const {
    shadowTarget_.bind();
    gl::clear({});
    beginDepth(shadowProjection_);
    const Frustum covered(shadowProjection_);
    for (const DrawItem& item : items) {
        if (!item.castsShadow || item.solidIndices == 0 || !covered.touches(item.bounds)) continue;
        if (item.coarseIndices > 0) {
            item.draw(depthOnly_, item.solidIndices + item.clearIndices, item.coarseIndices);
        } else {
            item.draw(depthOnly_, 0, item.solidIndices);
        }
    }
}

SurfacePass::Detail SurfacePass::detailOf(const DrawItem& item) {
    if (item.rim.a <= 0.0f && item.coarseIndices == 0 &&
        (!item.movable || length(item.bounds.size()) > kLargestLitAsOne))
        return Detail::Shadowed;
    return item.patterned ? Detail::Patterned : Detail::Plain;
}

void SurfacePass::draw(const View& view, const Lighting& lighting, std::span<const DrawItem> items,
                       const FrameTargets& targets) {
    std::vector<const DrawItem*> shown = inView(items, view);
    std::erase_if(shown, [](const DrawItem* item) { return item->presence < 1.0f; });
    const auto drawRange = [&](const DrawItem& item, Detail detail, size_t from, size_t to) {
        if (to > from) item.draw(programFor(item, detail, view, lighting), from, to - from);
    };

    aimShadows(view, lighting.atmosphere);
    framed_.clear();

    // Each part is sent off as soon as it is set up, so that a software rasteriser's threads draw it while
    // this one sets up the next. A pixel's depth costs a twentieth of its colour, so all depths come before
    // any colour and each pixel is shaded once. The fixed surfaces' depths go first, so that the threads have
    // pixels to fill while this one sets up the shadow map and the moving bodies; the shadow map still comes
    // early enough that whatever reads it need not wait for it.
    const auto drawDepths = [&](bool movable) {
        targets.depthOnly.bind();
        beginDepth(view.viewProjection);
        for (const DrawItem* item : shown)
            if (item->movable == movable) item->draw(depthOnly_, 0, item->solidIndices);
        glFlush();
    };
    drawDepths(false);
    if (!view.isOrthographic()) {
        drawShadows(items);
        glFlush();
    }
    drawDepths(true);

    // Then what has many pixels and few triangles, which the threads shade while this one sets up the crowd.
    targets.withDepth.bind();
    gl::apply(kPaintState);
    for (const DrawItem* item : shown) drawRange(*item, Detail::LitPerPixel, 0, item->steepIndices);
    glFlush();
    for (const DrawItem* item : shown)
        if (detailOf(*item) != Detail::Shadowed) drawRange(*item, detailOf(*item), 0, item->solidIndices);
    for (const DrawItem* item : shown)
        if (detailOf(*item) == Detail::Shadowed)
            drawRange(*item, Detail::Shadowed, item->steepIndices, item->solidIndices);

    std::erase_if(shown, [](const DrawItem* item) { return item->clearIndices == 0; });
    sortFarToNear(shown, view);
    for (const DrawItem* item : shown)
        drawRange(*item, detailOf(*item), item->solidIndices, item->solidIndices + item->clearIndices);
}

void SurfacePass::drawFading(const View& view, const Lighting& lighting, std::span<const DrawItem> items) {
    framed_.clear();
    std::vector<const DrawItem*> shown = inView(items, view);
    std::erase_if(shown, [](const DrawItem* item) { return item->presence >= 1.0f; });
    sortFarToNear(shown, view);
    for (const DrawItem* item : shown) {
        // Its depth goes first, so that only its outermost skin shows.
        beginDepth(view.viewProjection);
        item->draw(depthOnly_, 0, item->solidIndices);
        gl::apply(kPaintState);
        item->draw(programFor(*item, detailOf(*item), view, lighting), 0,
                   item->solidIndices + item->clearIndices);
    }
}

void SurfacePass::setFrame(const gl::Program& program, const View& view, const Lighting& lighting) const {
    const Atmosphere& air = lighting.atmosphere;
    const LightVolume& volume = lighting.baked->volume();
    const Vec3 volumeScale = 1.0f / (Vec3(volume.grid().size()) * volume.cellSize());
    const float perspective = view.isOrthographic() ? 0.0f : 1.0f;
    const Mat4 toTexture = poseMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f));

    program.use();
    program.set("uViewProjection", view.viewProjection);
    program.set("uEye", view.eye());
    program.set("uPatterns", 0, patterns_);
    program.set("uBakedLight", 1, lighting.baked->light());
    program.set("uBakedDirection", 2, lighting.baked->direction());
    program.set("uVolumeScale", Vec4(volumeScale, volume.cellSize() * LightVolume::kProbeCells));
    program.set("uVolumeOffset", Vec4((view.eye() - volume.origin()) * volumeScale, LightVolume::kBrightest));

    program.set("uShadowMap", 3, shadowMap_);
    program.set("uShadowMatrix", toTexture * shadowProjection_);
    program.set("uShadowStrength", air.shadowStrength * perspective);
    program.set("uSkyLight", toLinear(air.skyLight));
    program.set("uGroundLight", toLinear(air.groundLight));
    program.set("uTowardsSun", lighting.towardsSun);
    program.set("uSunColor", lighting.sunColor);
    program.set("uHaze", Vec4(air.haze.rgb(), perspective / (air.hazeDistance * air.hazeDistance)));
}

const gl::Program& SurfacePass::programFor(const DrawItem& item, Detail detail, const View& view,
                                           const Lighting& lighting) {
    std::vector<Lamp> lamps = lighting.liveLampsOn(item.bounds);
    lamps.resize(*std::ranges::lower_bound(kLiveLampCounts, std::min(lamps.size(), kLiveLampCounts.back())));
    std::vector<Vec4> packed;
    for (const Lamp& lamp : lamps) {
        packed.insert(packed.end(), {Vec4(lamp.position - view.eye(), 1.0f / (lamp.range * lamp.range)),
                                     Vec4(lamp.color, 0.0f)});
    }

    const gl::Program& program = variant(detail, lamps.size());
    if (framed_.insert(&program).second) setFrame(program, view, lighting);
    program.use();
    program.set("uLamps", packed);
    if (!lamps.empty()) program.set("uFirstCone", lamps.front().cone);
    program.set("uTint", item.tint.withAlpha(item.tint.a * item.presence).rgba());
    program.set("uRim", item.rim.rgb() * item.rim.a);
    if (detail < Detail::LitPerPixel) {
        Vec3 probe = item.bounds.centre();
        probe.y = std::max(probe.y, lighting.atmosphere.ground + kLowestProbe);
        const LightVolume::Sample sample = lighting.baked->volume().sample(probe);
        program.set("uLightHere", sample.light);
        program.set("uDirectionHere", sample.direction);
    }
    return program;
}

}  // namespace engine
