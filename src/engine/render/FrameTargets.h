#pragma once

// Private to the render folder.

#include "engine/render/Gl.h"
#include "engine/render/Overlay.h"

namespace engine {

/// What one camera's picture is drawn into.
struct FrameTargets {
    explicit FrameTargets(glm::ivec2 size)
        : color(size),
          depth(size, {.format = gl::Format::Depth, .smooth = false}),
          withDepth(&color, &depth),
          colorOnly(&color, nullptr),
          depthOnly(nullptr, &depth) {}

    gl::Texture color;
    gl::Texture depth;
    gl::Framebuffer withDepth;
    gl::Framebuffer colorOnly;  ///< for passes that read the depth
    gl::Framebuffer depthOnly;

    /// Gives a program in use what assets/shaders/depth.glsl needs; `view` has perspective.
    void offerDepth(const gl::Program& program, const View& view) const {
        constexpr int kUnit = 3;
        program.set("uDepth", kUnit, depth);
        program.set("uLens", Vec4(view.projection[0][0], view.projection[1][1], view.projection[2][2],
                                  view.projection[3][2]));
    }
};

}  // namespace engine
