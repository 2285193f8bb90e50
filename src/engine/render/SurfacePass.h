#pragma once

// Private to the render folder.

#include <deque>
#include <span>

#include "engine/render/Geometry.h"
#include "engine/render/Lighting.h"
#include "engine/render/Overlay.h"

namespace engine {

/// Draws lit meshes and their shadows.
class SurfacePass {
public:
    explicit SurfacePass(const Assets& assets);

    /// Fills the shadow map for the ground in front of the view. Leaves another framebuffer bound.
    void drawShadows(const View& view, const Atmosphere& atmosphere, std::span<const DrawItem> items);
    /// Into the bound framebuffer. A view without perspective gets neither shadows nor haze.
    void draw(const View& view, const Lighting& lighting, std::span<const DrawItem> items);

private:
    /// A software rasteriser runs every line of a shader for every pixel, so each item gets one cut to its needs.
    struct Variant {
        Variant(const Assets& assets, bool lightPerPixel, bool patterned, size_t lamps);

        bool lightPerPixel;
        bool patterned;
        size_t lamps;
        gl::Program program;
    };

    void setFrame(const gl::Program& program, const View& view, const Lighting& lighting) const;
    const gl::Program& programFor(const DrawItem& item, const View& view, const Lighting& lighting) const;

    std::deque<Variant> variants_;  ///< the cheapest first
    bool warmedUp_ = false;
    gl::Program shadow_;
    gl::Texture patterns_;
    gl::Texture shadowMap_;
    gl::Framebuffer shadowTarget_;
    Mat4 shadowProjection_{1.0f};
};

}  // namespace engine
