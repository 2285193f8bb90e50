#pragma once

// Private to the render folder.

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
    void draw(const View& view, const Lighting& lighting, std::span<const DrawItem> items) const;

private:
    void setFrame(const View& view, const Lighting& lighting) const;
    void setItem(const View& view, const Lighting& lighting, const DrawItem& item) const;

    gl::Program surface_;
    gl::Program shadow_;
    gl::Texture patterns_;
    gl::Texture shadowMap_;
    gl::Framebuffer shadowTarget_;
    Mat4 shadowProjection_{1.0f};
};

}  // namespace engine
