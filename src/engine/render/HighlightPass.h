#pragma once

// Private to the render folder.

#include <optional>
#include <span>
#include <vector>

#include "engine/render/FrameTargets.h"
#include "engine/render/Geometry.h"

namespace engine {

/// Draws outlines, glows and flashes.
class HighlightPass {
public:
    explicit HighlightPass(const Assets& assets);

    void draw(const RenderScene& scene, const View& view, LayerMask outlinedLayers, Geometry& geometry,
              const FrameTargets& targets);
    /// Marks `item` in every way; see Pipeline::rehearse().
    void rehearse(const DrawItem& item, const View& view, const FrameTargets& targets);
    /// The targets that draw() was given are gone.
    void forgetTargets() { mask_.reset(); }

    struct Mark {
        DrawItem item;
        Color outline = colors::clear;
        float width = 0.0f;  ///< these three as in Highlight
        float glow = 0.0f;
        float innerGlow = 0.0f;
        Color overlay = colors::clear;
        Color flash = colors::clear;
        bool seeThrough = false;
    };

private:
    struct Mask {
        explicit Mask(const gl::Texture& depth) : texture(depth.size()), framebuffer(&texture, &depth) {}

        gl::Texture texture;
        gl::Framebuffer framebuffer;
    };

    void drawMarks(std::vector<Mark> marks, const View& view, const FrameTargets& targets);
    void drawCoats(std::span<const Mark> marks, const View& view) const;
    void drawOutlines(std::span<const Mark> marks, const View& view, const FrameTargets& targets);
    void drawCoat(const DrawItem& item, Vec4 premultiplied, Vec3 rim, gl::Blend blend, bool seeThrough) const;

    gl::Program coat_;
    gl::Program outline_;
    std::optional<Mask> mask_;
};

}  // namespace engine
