/*
 * Draws a frame in layers: cameras that draw to textures come first, then the main camera fills an
 * offscreen target, and that is presented on the given framebuffer with the interface over it.
 * Geometry, baked light and lighting are brought up to date once at the start and shared by all
 * the frame's cameras. The surfaces collected for the main view are handed on to the shades and to
 * the fading pass. Targets and icons outlive the frame, and the count of frames decides which draw
 * is rehearsed.
 */
#include "engine/render/Pipeline.h"

#include "engine/assets/Assets.h"
#include "engine/math/Noise.h"
#include "engine/render/Camera.h"
#include "engine/render/Foresight.h"
#include "engine/render/Model.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kIconPixels = 192;
constexpr float kLostInHaze = 2.6f;  // haze distances, where less than 1 % shows
constexpr float kShadowCast = 0.8f;  // metres from which something out of view may throw its shadow in

template <class Effect>
const Effect* effectOn(const Camera& camera) {
    // A missing effect and one that is not running both give null, so callers need a single test.
    const Ref<Effect> effect = camera.get<Effect>();
    return effect && effect->isRunning() ? effect.get() : nullptr;
}

Quat quakeOf(const Camera& camera) {
    // Both the rate and the reach grow with the speed, so that a sprint jolts and a blast rattles.
    constexpr float kJoltsPerSpeed = 0.3f;
    constexpr float kDegreesAtFullSpeed = 1.6f;
    constexpr float kFullSpeed = 50.0f;
    const auto* quake = effectOn<CameraQuake>(camera);
    if (!quake) return kNoRotation;
    // The share is squared below, so half of full speed gives a quarter of the reach: speed 25
    // scales the noise by 0.4 degrees. Above 50 the reach stays at 1.6, while the rate goes on
    // growing.
    const float share = saturate(quake->speed / kFullSpeed);
    return euler(smoothNoise(camera.time().now * quake->speed * kJoltsPerSpeed) *
                 (kDegreesAtFullSpeed * share * share));
}

View viewOf(const Camera& camera) {
    const Mat4& matrix = camera.object().drawMatrix();
    // The quake is multiplied on the right, so it turns the view about the camera's own axes.
    View view{poseMatrix(matrix[3], lookRotation(matrix[2], matrix[1]) * quakeOf(camera)),
              camera.projection()};
    // Taken from the shaken pose, so culling and shading agree on what is in view.
    view.viewProjection = view.projection * inverse(view.pose);
    view.size = camera.pixelSize();
    // A hidden layer wins over a chosen one: layers 0111 with 0010 hidden leave 0101.
    view.layers = camera.layers & ~camera.hiddenLayers;
    view.subject = camera.subject.get();
    return view;
}

/// Stands in for the interface while a frame is only noted. The interface keeps what it lays out and the
/// icons that it draws, so it only tries out its kinds of draw.
class RehearsedOverlay final : public Overlay {
public:
    explicit RehearsedOverlay(Overlay& overlay) : overlay_(overlay) {}

    void drawInWorld(const View&) override {}
    void drawOnScreen(glm::ivec2) override { overlay_.rehearseOnScreen(); }

private:
    Overlay& overlay_;
};

}  // namespace

// The studio is given the geometry and the surfaces, so both must stay declared before it: members
// are built in order of declaration.
Pipeline::Pipeline(World& world, const RenderScene& scene, gl::Texture patterns)
    : world_(world),
      scene_(scene),
      surfaces_(world.assets(), std::move(patterns)),
      particles_(world.assets()),
      highlights_(world.assets()),
      effects_(world.assets()),
      studio_(world.assets(), geometry_, surfaces_),
      present_(world.assets(), "screen", "present") {}

void Pipeline::drawFrame(const Camera* camera, Overlay& overlay, const gl::Framebuffer& screen) {
    // The nested call is itself noted, which ends the recursion. It leaves framesDrawn_ at 0,
    // because rehearse() returns before counting while noting.
    if (camera && framesDrawn_ == 0 && !gl::isNoting()) {
        RehearsedOverlay rehearsed(overlay);
        compileAhead([&] { drawFrame(camera, rehearsed, screen); });
    }
    geometry_.beginFrame(scene_);
    bakedLight_.update(world_, scene_);
    const Lighting lighting =
        Lighting::of(scene_, bakedLight_, world_.time().now, camera ? camera->position() : kZero);
    // Before the main camera, so that textureOf() already gives this frame's pictures when it
    // draws.
    drawTextureCameras(lighting);
    // drawMainCamera() prepares the overlay itself. Without a camera it must still be prepared,
    // since drawOnScreen() follows either way.
    camera ? drawMainCamera(*camera, lighting, overlay) : overlay.prepare();

    screen.bind();
    if (camera) {
        gl::apply({});
        present_.use();
        present_.set("uSource", 0, targets_->color);
        present_.set("uSize", Vec2(targets_->color.size()));
        gl::drawScreen();
    } else {
        gl::clear(colors::black.rgba());
    }
    overlay.drawOnScreen(world_.display().size);
    glFlush();
}

// Texture cameras get these surfaces alone; particles, effects, highlights and fading surfaces are
// added by drawMainCamera().
std::vector<DrawItem> Pipeline::drawSurfaces(const Camera& camera, const View& view, const Lighting& lighting,
                                             const FrameTargets& targets) {
    const Frustum frustum(view.viewProjection);
    const Atmosphere& air = lighting.atmosphere;
    // Bounds grow by 0.8 m on each side before the frustum test, to keep casters just out of view.
    // With a haze distance of 100 m, what is 260 m away or more is dropped, except in an
    // orthographic view.
    std::vector<DrawItem> items = geometry_.collect(scene_, view, [&](const Bounds& bounds) {
        return frustum.touches({bounds.low - kShadowCast, bounds.high + kShadowCast}) &&
               (view.isOrthographic() || bounds.distanceTo(view.eye()) < kLostInHaze * air.hazeDistance);
    });
    targets.withDepth.bind();
    // Without a background the haze colour is used, so what was dropped for distance leaves no
    // visible gap. The clear colour is premultiplied: red 1 at alpha 0.5 is stored as 0.5.
    const Color background = camera.background.value_or(air.haze);
    gl::clear(Vec4(background.rgb(), 1.0f) * background.a);
    surfaces_.draw(view, lighting, items, targets);
    return items;
}

void Pipeline::drawTextureCameras(const Lighting& lighting) {
    // The keys may point to cameras that are gone. The search must come first, as it keeps the
    // size test from following such a pointer.
    std::erase_if(cameraTargets_, [&](const auto& entry) {
        return std::ranges::find(scene_.cameras, entry.first) == scene_.cameras.end() ||
               entry.second.color.size() != glm::ivec2(entry.first->pixelSize());
    });
    for (const Camera* camera : scene_.cameras)
        if (camera->drawsToTexture())
            drawSurfaces(*camera, viewOf(*camera), lighting,
                         cameraTargets_.try_emplace(camera, camera->pixelSize()).first->second);
}

void Pipeline::drawMainCamera(const Camera& camera, const Lighting& lighting, Overlay& overlay) {
    // emplace() destroys the old targets, so the highlights let go of theirs beforehand.
    if (const glm::ivec2 size = camera.pixelSize(); !targets_ || targets_->color.size() != size) {
        highlights_.forgetTargets();
        targets_.emplace(size);
    }
    const View view = viewOf(camera);
    // Needs targets_ in place, and must precede drawSurfaces(), whose clear wipes the trial draw.
    rehearse(view, lighting);
    const std::vector<DrawItem> items = drawSurfaces(camera, view, lighting, *targets_);
    particles_.drawShades(items, view, lighting);
    // The interface is laid out while the scene is being shaded.
    glFlush();
    overlay.prepare();
    // Occlusion comes before the particles so as not to darken them, and fog after them so as to
    // cover them.
    if (!view.isOrthographic()) {
        if (const auto* occlusion = effectOn<AmbientOcclusion>(camera))
            effects_.drawOcclusion(*occlusion, view, *targets_);
        particles_.draw(scene_, view, lighting, *targets_);
        if (const auto* fog = effectOn<ScreenFog>(camera))
            effects_.drawFog(*fog, world_.time().now, view, *targets_);
    }
    highlights_.draw(scene_, view, camera.outlinedLayers, geometry_, *targets_);
    // Neither of the next two draws is told its target, and the passes above may have bound
    // another.
    targets_->withDepth.bind();
    overlay.drawInWorld(view);
    surfaces_.drawFading(view, lighting, items);
    if (const auto* post = effectOn<PostEffect>(camera)) effects_.drawPost(*post, view, *targets_);
}

void Pipeline::rehearse(const View& view, const Lighting& lighting) {
    enum : size_t {
        kFirstFrame,
        kParticles,
        kHighlights,
        kEffects,
        kIcons,
        kSurfaces,
        kDone = kSurfaces + SurfacePass::kVariants
    };
    if (gl::isNoting()) return;
    // Counts only real frames with a main camera. Step 0 tries nothing, steps 1 to 4 take one kind
    // each, and from 5 on each surface variant has a frame: step 7 is variant 2.
    const size_t step = framesDrawn_++;
    if (step == kFirstFrame || step >= kDone) return;
    const Asset<Model> box = world_.assets().loadInPlace<Model>(parseYaml("{box: 1}", "rehearsal"));
    targets_->withDepth.bind();
    switch (step) {
        case kParticles: return particles_.rehearse(view, *targets_);
        case kHighlights: return highlights_.rehearse(geometry_.itemOf(box), view, *targets_);
        case kEffects: return effects_.rehearse(view, *targets_);
        case kIcons: icon(box); return;
        default: return surfaces_.rehearse(step - kSurfaces, geometry_.itemOf(box), view, lighting);
    }
}

// Icons stay, since each holds its own model. Camera targets must go, because their keys do not
// keep the cameras alive.
void Pipeline::forgetScene() {
    geometry_.clear();
    bakedLight_ = BakedLight();
    cameraTargets_.clear();
}

const gl::Target& Pipeline::hiddenScreen() {
    // A change of size discards the last picture, so reading one back goes through
    // drawnHiddenScreen().
    if (const glm::ivec2 size = world_.display().size; hiddenScreen_.texture.size() != size)
        hiddenScreen_ = gl::Target(size);
    return hiddenScreen_;
}

const gl::Texture& Pipeline::icon(const Asset<Model>& model) {
    // Icons are never erased and a map does not move its entries, so the returned reference stays
    // good as others are added.
    if (const auto known = icons_.find(model.get()); known != icons_.end())
        return known->second.target.texture;
    // An icon may be asked for in the middle of a frame, so the caller's framebuffer and viewport
    // are put back afterwards.
    GLint framebuffer = 0;
    glm::ivec4 viewport;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, &viewport.x);

    gl::Target& target =
        (icons_[model.get()] = {model, gl::Target(glm::ivec2(kIconPixels), {.mipmaps = true})}).target;
    gl::clear({});
    studio_.portray(model, std::nullopt, target.framebuffer, {0, 0}, kIconPixels);

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    // Only after the portrait, as the smaller levels are computed from it.
    target.texture.buildMipmaps();
    return target.texture;
}

// Null until the camera has drawn to a texture. The pointer lasts until its entry is dropped, on a
// change of size, on disabling or with the scene.
const gl::Texture* Pipeline::textureOf(const Camera& camera) const {
    const auto found = cameraTargets_.find(&camera);
    return found == cameraTargets_.end() ? nullptr : &found->second.color;
}

}  // namespace engine
