#pragma once

// Private to the render folder.

#include <vector>

#include "engine/render/CameraEffects.h"
#include "engine/render/FrameTargets.h"

namespace engine {

/// Lays the image effects over a picture. Each is a pass of its own, so one that is off costs nothing.
class EffectPass {
public:
    explicit EffectPass(const Assets& assets);

    void drawOcclusion(const AmbientOcclusion& settings, const View& view, const FrameTargets& targets);
    void drawFog(const ScreenFog& fog, float time, const View& view, const FrameTargets& targets) const;
    void drawPost(const PostEffect& post, const View& view, const FrameTargets& targets);
    /// The fog, the blur and the blink, which come on in play; see Pipeline::rehearse().
    void rehearse(const View& view, const FrameTargets& targets);

private:
    /// Halves the picture `levels` times, keeping what is above `threshold`, and enlarges it again to half
    /// its size. `spread` is how much of each level the blurrier one below it replaces.
    const gl::Texture& blurred(const gl::Texture& picture, size_t levels, float threshold, float spread);
    void fitLevels(glm::ivec2 size);
    /// `reach` is in texels of the source.
    void resample(const gl::Texture& source, float threshold, float opacity, float reach = 1.0f) const;

    gl::Program blur_;
    gl::Program occlusion_;
    gl::Program focus_;
    gl::Program bloom_;
    gl::Program fog_;
    gl::Program blink_;
    gl::Texture clouds_;
    glm::ivec2 size_{0};
    std::vector<gl::Target> levels_;  ///< a half, a quarter... of the picture's size
};

}  // namespace engine
