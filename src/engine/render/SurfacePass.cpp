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

constexpr size_t kLiveLamps = 4;  // as in assets/shaders/surface.frag
/// Floors and walls are sorted as this many metres further off, to be drawn after what stands on them.
constexpr float kBackdropDelay = 7.0f;

gl::Texture makePatterns() {
    const TextureLayers layers = paintPatterns();
    return gl::Texture(glm::ivec2(layers.size),
                       {.target = GL_TEXTURE_2D_ARRAY, .depth = layers.count, .repeat = true, .mipmaps = true},
                       layers.texels.data());
}

}  // namespace

SurfacePass::SurfacePass(const Assets& assets)
    : surface_(assets, "surface"), shadow_(assets, "silhouette", "shadow"), patterns_(makePatterns()),
      shadowMap_(glm::ivec2(kShadowTexels), {.format = gl::Format::Depth, .compare = true}),
      shadowTarget_(nullptr, &shadowMap_) {
    gl::clear({});
}

void SurfacePass::drawShadows(const View& view, const Atmosphere& atmosphere, std::span<const DrawItem> items) {
    const Quat toLight = conjugate(lookRotation(atmosphere.shadowDirection, kForward));
    // Moving by whole texels keeps the edges from crawling.
    const Vec3 centre = round(toLight * (view.eye() + Vec3(view.pose[2]) * kShadowAhead) / kShadowTexel) * kShadowTexel;
    const Vec3 reach(kShadowReach, kShadowReach, kShadowDepth);
    const Vec3 low = centre - reach;
    const Vec3 high = centre + reach;
    shadowProjection_ = glm::ortho(low.x, high.x, low.y, high.y, low.z, high.z) * mat4_cast(toLight);

    shadowTarget_.bind();
    gl::clear({});
    gl::apply({.depth = gl::Depth::TestAndWrite, .cullBackFaces = true});
    shadow_.use();
    shadow_.set("uViewProjection", shadowProjection_);
    const Frustum covered(shadowProjection_);
    for (const DrawItem& item : items)
        if (item.castsShadow && covered.touches(item.bounds)) item.draw(shadow_, 0, item.solidIndices);
}

void SurfacePass::draw(const View& view, const Lighting& lighting, std::span<const DrawItem> items) const {
    const Frustum frustum(view.viewProjection);
    std::vector<const DrawItem*> shown;
    for (const DrawItem& item : items)
        if (frustum.touches(item.bounds)) shown.push_back(&item);
    setFrame(view, lighting);

    // Near to far, so that the depth test spares most hidden pixels their shading.
    std::ranges::stable_sort(shown, {}, [&](const DrawItem* item) {
        return item->bounds.distanceTo(view.eye()) + (item->castsShadow ? 0.0f : kBackdropDelay);
    });
    gl::apply({.depth = gl::Depth::TestAndWrite, .cullBackFaces = true});
    for (const DrawItem* item : shown) {
        if (item->solidIndices == 0) continue;
        setItem(view, lighting, *item);
        item->draw(surface_, 0, item->solidIndices);
    }

    std::erase_if(shown, [](const DrawItem* item) { return item->clearIndices == 0; });
    std::ranges::stable_sort(shown, std::greater(),
                             [&](const DrawItem* item) { return distance(item->bounds.centre(), view.eye()); });
    gl::apply({.blend = gl::Blend::Alpha, .depth = gl::Depth::Test, .cullBackFaces = true});
    for (const DrawItem* item : shown) {
        setItem(view, lighting, *item);
        item->draw(surface_, item->solidIndices, item->clearIndices);
    }
}

void SurfacePass::setFrame(const View& view, const Lighting& lighting) const {
    const Atmosphere& air = lighting.atmosphere;
    const LightVolume& volume = lighting.baked->volume();
    const Vec3 volumeScale = 1.0f / (Vec3(volume.grid().size()) * volume.cellSize());
    const float perspective = view.isOrthographic() ? 0.0f : 1.0f;
    const Mat4 toTexture = poseMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f));

    surface_.use();
    surface_.set("uViewProjection", view.viewProjection);
    surface_.set("uEye", view.eye());
    surface_.set("uPatterns", 0, patterns_);
    surface_.set("uBakedLight", 1, lighting.baked->light());
    surface_.set("uBakedDirection", 2, lighting.baked->direction());
    surface_.set("uVolumeScale", Vec4(volumeScale, volume.cellSize() * LightVolume::kProbeCells));
    surface_.set("uVolumeOffset", Vec4((view.eye() - volume.origin()) * volumeScale, LightVolume::kBrightest));
    surface_.set("uShadowMap", 3, shadowMap_);
    surface_.set("uShadowMatrix", toTexture * shadowProjection_);
    surface_.set("uShadow", Vec4(-normalized(air.shadowDirection), air.shadowStrength * perspective));
    surface_.set("uSkyLight", toLinear(air.skyLight));
    surface_.set("uGroundLight", toLinear(air.groundLight));
    surface_.set("uTowardsSun", lighting.towardsSun);
    surface_.set("uSunColor", lighting.sunColor);
    surface_.set("uHaze", Vec4(air.haze.rgb(), perspective / (air.hazeDistance * air.hazeDistance)));
}

void SurfacePass::setItem(const View& view, const Lighting& lighting, const DrawItem& item) const {
    std::vector<Lamp> lamps = lighting.liveLampsOn(item.bounds, view.eye());
    lamps.resize(kLiveLamps);
    std::vector<Vec4> packed;
    for (const Lamp& lamp : lamps) {
        packed.insert(packed.end(), {Vec4(lamp.position - view.eye(), 1.0f / (lamp.range * lamp.range)),
                                     Vec4(lamp.color, 0.0f), lamp.cone});
    }
    surface_.set("uLamps", packed);
    surface_.set("uTint", item.tint.rgba());
    surface_.set("uRim", item.rim.rgb() * item.rim.a);
}

}  // namespace engine
