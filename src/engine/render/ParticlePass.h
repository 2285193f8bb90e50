#pragma once

// Private to the render folder.

#include "engine/render/FrameTargets.h"
#include "engine/render/Geometry.h"
#include "engine/render/Lighting.h"

namespace engine {

struct ParticleQuad;

/// Draws all particles and lines, far to near. The clouds of a blast would cover the screen dozens of times
/// over, so then the large ones, which have no detail to lose, go through a smaller picture.
class ParticlePass {
public:
    explicit ParticlePass(const Assets& assets);

    /// A patch of shade under each movable item, into what is bound, which has depth.
    void drawShades(std::span<const DrawItem> items, const View& view, const Lighting& lighting);
    void draw(const RenderScene& scene, const View& view, const Lighting& lighting,
              const FrameTargets& targets);
    /// See Pipeline::rehearse().
    void rehearse(const View& view, const FrameTargets& targets);

private:
    /// Into what is bound, which has one pixel for `shrink` by `shrink` of the frame's.
    void drawQuads(std::span<const ParticleQuad> quads, int shrink, const View& view,
                   const FrameTargets& targets);
    void drawShrunk(std::span<const ParticleQuad> quads, int shrink, const View& view,
                    const FrameTargets& targets);
    /// With the program in use.
    void submit(std::span<const ParticleQuad> quads);

    gl::Program program_;
    gl::Program shade_;
    gl::Program enlarge_;
    gl::Texture shapes_;
    gl::Target shrunk_;
    gl::Buffer vertices_;
    gl::VertexArray array_;
};

}  // namespace engine
