#pragma once

// Private to the render folder.

#include "engine/render/FrameTargets.h"
#include "engine/render/Geometry.h"
#include "engine/render/Lighting.h"

namespace engine {

/// Draws all particles and lines, and a patch of shade under each movable item, far to near in one call.
class ParticlePass {
public:
    explicit ParticlePass(const Assets& assets);

    void draw(const RenderScene& scene, std::span<const DrawItem> items, const View& view,
              const Lighting& lighting, const FrameTargets& targets);

private:
    gl::Program program_;
    gl::Texture shapes_;
    gl::Buffer vertices_;
    gl::VertexArray array_;
};

}  // namespace engine
