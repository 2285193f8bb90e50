#pragma once

// Private to the render folder.

#include <optional>

#include "engine/render/FrameTargets.h"
#include "engine/render/SurfacePass.h"

namespace engine {

/// Takes pictures of single models, on a clear ground and in a light of its own.
class Studio {
public:
    Studio(const Assets& assets, Geometry& geometry, SurfacePass& surfaces);

    /// Fills a square `size` pixels wide at `corner` of the target, over what is there. `angles` is the
    /// camera's pitch, yaw and roll, or else that of the model's icon.
    void portray(const Asset<Model>& model, std::optional<Vec3> angles, const gl::Framebuffer& target,
                 glm::ivec2 corner, int size);

private:
    Geometry& geometry_;
    SurfacePass& surfaces_;
    gl::Program copy_;
    BakedLight noLamps_;
    std::optional<FrameTargets> targets_;
};

}  // namespace engine
