#pragma once

// Private to the render folder.

#include <map>
#include <optional>

#include "engine/render/EffectPass.h"
#include "engine/render/HighlightPass.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/Studio.h"
#include "engine/render/SurfacePass.h"

namespace engine {

class Camera;

/// Everything the renderer keeps on the GPU, and the order in which a frame is drawn.
class Pipeline {
public:
    Pipeline(World& world, const RenderScene& scene, gl::Texture patterns);

    /// `camera` may be null. The first frame with a camera is first noted, and the driver compiles for it on
    /// other threads; see compileAhead().
    void drawFrame(const Camera* camera, Overlay& overlay, const gl::Framebuffer& screen);
    void forgetScene();

    /// Stands in for the window, at the size of the display.
    const gl::Target& hiddenScreen();
    /// The same, as last drawn, even if the display has changed size since.
    const gl::Target& drawnHiddenScreen() const { return hiddenScreen_; }
    Studio& studio() { return studio_; }
    const gl::Texture& icon(const Asset<Model>& model);
    const gl::Texture* textureOf(const Camera& camera) const;

private:
    struct Icon {
        Asset<Model> model;  ///< keeps the key alive
        gl::Target target;
    };

    /// Returns what it drew.
    std::vector<DrawItem> drawSurfaces(const Camera& camera, const View& view, const Lighting& lighting,
                                       const FrameTargets& targets);
    void drawTextureCameras(const Lighting& lighting);
    void drawMainCamera(const Camera& camera, const Lighting& lighting, Overlay& overlay);
    /// Drivers finish compiling a shader when it first draws, which would stall the first shot or the first
    /// blast. So each of the program's early frames, but the very first, tries one out before it is cleared.
    void rehearse(const View& view, const Lighting& lighting);

    World& world_;
    const RenderScene& scene_;
    Geometry geometry_;
    BakedLight bakedLight_;
    SurfacePass surfaces_;
    ParticlePass particles_;
    HighlightPass highlights_;
    EffectPass effects_;
    Studio studio_;
    gl::Program present_;
    gl::Target hiddenScreen_;
    std::optional<FrameTargets> targets_;
    std::map<const Camera*, FrameTargets> cameraTargets_;
    std::map<const Model*, Icon> icons_;
    size_t framesDrawn_ = 0;
};

}  // namespace engine
