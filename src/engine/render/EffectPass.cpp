/*
 * Draws the image effects as full-screen passes blended over a picture. Occlusion and the blurs
 * work in levels_, a shared chain of ever smaller targets that each use overwrites, so a texture
 * from blurred() has to be laid over the picture before the next call. The chain is rebuilt only
 * when the size asked for changes.
 */
#include "engine/render/EffectPass.h"

#include "engine/render/Patterns.h"

namespace engine {
namespace {

constexpr size_t kBloomLevels = 5;
constexpr size_t kBlurLevels = 3;
constexpr size_t kFocusLevels = 2;
constexpr float kBloomThreshold = 0.64f;
constexpr float kBloomSpread = 0.8f;
constexpr float kFocusSpread = 0.4f;

gl::Texture makeClouds() {
    const TextureLayers layers = paintClouds();
    return gl::Texture(glm::ivec2(layers.size), {.repeat = true}, layers.texels.data());
}

// Call it after blurred(), which binds framebuffers, a blend mode and a program of its own.
void beginOver(const FrameTargets& targets, gl::Blend blend, const gl::Program& program) {
    targets.colorOnly.bind();
    gl::apply({.blend = blend});
    program.use();
}

}  // namespace

EffectPass::EffectPass(const Assets& assets)
    : blur_(assets, "screen", "blur"),
      occlusion_(assets, "screen", "occlusion"),
      focus_(assets, "screen", "focus"),
      bloom_(assets, "screen", "bloom"),
      fog_(assets, "screen", "fog"),
      blink_(assets, "screen", "blink"),
      clouds_(makeClouds()) {}

void EffectPass::fitLevels(glm::ivec2 size) {
    if (std::exchange(size_, size) == size) return;
    levels_.clear();
    // 1280 by 720 gives 640 by 360, then 320 by 180, down to 40 by 22. The lower limit of 1 keeps
    // a tiny picture from asking for an empty target.
    for (size_t level = 0; level < kBloomLevels; ++level) levels_.emplace_back(max(size /= 2, 1));
}

void EffectPass::resample(const gl::Texture& source, float threshold, float opacity, float reach) const {
    blur_.use();
    blur_.set("uSource", 0, source);
    blur_.set("uStep", reach / Vec2(source.size()));
    blur_.set("uThreshold", threshold);
    blur_.set("uOpacity", opacity);
    gl::drawScreen();
}

// `levels` must be from 1 to kBloomLevels. On the way down each level is drawn from the one
// before, and only the first applies the threshold, so what passed it is not cut again. On the way
// up each level is blended over the next larger one, ending in levels_[0].
const gl::Texture& EffectPass::blurred(const gl::Texture& picture, size_t levels, float threshold,
                                       float spread) {
    fitLevels(picture.size());
    gl::apply({});
    for (size_t level = 0; level < levels; ++level) {
        levels_[level].framebuffer.bind();
        resample(level == 0 ? picture : levels_[level - 1].texture, level == 0 ? threshold : 0.0f, 1.0f);
    }
    gl::apply({.blend = gl::Blend::Alpha});
    for (size_t level = levels - 1; level > 0; --level) {
        levels_[level - 1].framebuffer.bind();
        resample(levels_[level].texture, 0.0f, spread);
    }
    return levels_[0].texture;
}

void EffectPass::drawOcclusion(const AmbientOcclusion& settings, const View& view,
                               const FrameTargets& targets) {
    fitLevels(view.size);
    levels_[0].framebuffer.bind();
    gl::apply({});
    occlusion_.use();
    targets.offerDepth(occlusion_, view);
    occlusion_.set("uRadius", settings.radius);
    occlusion_.set("uStrength", settings.strength);
    gl::drawScreen();

    beginOver(targets, gl::Blend::Multiply, blur_);
    resample(levels_[0].texture, 0.0f, 1.0f, 0.5f);  // over just the 2 by 2 block that the shader varies in
}

void EffectPass::drawFog(const ScreenFog& fog, float time, const View& view,
                         const FrameTargets& targets) const {
    if (fog.alpha <= 0.0f) return;
    beginOver(targets, gl::Blend::Alpha, fog_);
    targets.offerDepth(fog_, view);
    fog_.set("uClouds", 0, clouds_);
    fog_.set("uColor", fog.color.withAlpha(saturate(fog.alpha)).rgba());
    fog_.set("uTime", time);
    // The heading as a fraction of a turn, from -0.5 to 0.5: looking along world x gives 0.25.
    fog_.set("uHeading", std::atan2(view.pose[2].x, view.pose[2].z) / (2.0f * kPi));
    gl::drawScreen();
}

// The settings are turned up just to get past the checks that skip a pass: with its default alpha
// of 0, drawFog() would return at once. It really draws over the picture in `targets`.
void EffectPass::rehearse(const View& view, const FrameTargets& targets) {
    ScreenFog fog;
    fog.alpha = 1.0f;
    drawFog(fog, 0.0f, view, targets);
    PostEffect post;
    post.blur = true;
    post.blink = 1.0f;
    drawPost(post, view, targets);
}

// Each effect works on what the one before left in the picture, so the blur softens the glare as
// well, and the eyelids close over everything.
void EffectPass::drawPost(const PostEffect& post, const View& view, const FrameTargets& targets) {
    if (post.bloom || post.lensDirt) {
        const gl::Texture& glare = blurred(targets.color, kBloomLevels, kBloomThreshold, kBloomSpread);
        beginOver(targets, gl::Blend::Lighten, bloom_);
        bloom_.set("uGlare", 0, glare);
        // The smallest level is only read on the way up, so it still holds the widest blur. This
        // needs blurred() to have used all kBloomLevels.
        bloom_.set("uWideGlare", 1, levels_.back().texture);
        bloom_.set("uClouds", 2, clouds_);
        bloom_.set("uBloom", post.bloom ? post.bloomStrength : 0.0f);
        bloom_.set("uDirt", post.lensDirt ? 1.0f : 0.0f);
        gl::drawScreen();
    }
    if (post.blur || post.depthOfField) {
        // The full blur wins when both are on. Its spread of 1 lets the coarsest level replace the
        // finer ones entirely, while depth of field mixes in 0.4 of one level.
        const gl::Texture& soft = post.blur ? blurred(targets.color, kBlurLevels, 0.0f, 1.0f)
                                            : blurred(targets.color, kFocusLevels, 0.0f, kFocusSpread);
        beginOver(targets, gl::Blend::Alpha, focus_);
        targets.offerDepth(focus_, view);
        focus_.set("uSoft", 0, soft);
        focus_.set("uLeast", post.blur ? 1.0f : 0.0f);
        gl::drawScreen();
    }
    if (post.blink > 0.0f) {
        beginOver(targets, gl::Blend::Alpha, blink_);
        blink_.set("uShut", saturate(post.blink));
        gl::drawScreen();
    }
}

}  // namespace engine
