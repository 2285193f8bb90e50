#pragma once

// Private to the render folder.

#include <exception>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "engine/render/FrameTargets.h"
#include "engine/render/Geometry.h"
#include "engine/render/HelperContext.h"
#include "engine/render/Lighting.h"

namespace engine {

/// A layer for each Pattern, with its mipmaps.
gl::Texture makePatterns();

/// makePatterns() on a helper context, while the caller goes on.
class PatternsAhead {
public:
    PatternsAhead();

    /// Waits for the texture, or makes it here if no helper could be made.
    gl::Texture take();

private:
    std::optional<gl::Texture> made_;
    std::exception_ptr failure_;
    HelperContext helper_;  ///< last, since its thread fills in the others
};

/// Draws lit meshes and their shadows.
class SurfacePass {
public:
    SurfacePass(const Assets& assets, gl::Texture patterns);

    /// Leaves `targets.withDepth` bound. A view without perspective gets neither shadows nor haze.
    void draw(const View& view, const Lighting& lighting, std::span<const DrawItem> items,
              const FrameTargets& targets);
    /// The bodies that draw() left out for being partly gone, into what is bound. They must come after
    /// everything that is to show through them.
    void drawFading(const View& view, const Lighting& lighting, std::span<const DrawItem> items);

    static constexpr size_t kVariants = 16;
    /// Draws `item` with the shader of that number, into what is bound; see Pipeline::rehearse().
    void rehearse(size_t number, const DrawItem& item, const View& view, const Lighting& lighting);

private:
    /// Each costs more than the one before; assets/shaders/surface.frag knows them by number.
    enum class Detail { Plain, Patterned, LitPerPixel, Shadowed };

    /// A software rasteriser runs every line of a shader for every pixel, so each item gets one cut to its
    /// needs.
    const gl::Program& variant(Detail detail, size_t lamps);

    void aimShadows(const View& view, const Atmosphere& atmosphere);
    void beginDepth(const Mat4& viewProjection) const;
    void drawShadows(std::span<const DrawItem> items) const;
    void setFrame(const gl::Program& program, const View& view, const Lighting& lighting) const;
    const gl::Program& programFor(const DrawItem& item, Detail detail, const View& view,
                                  const Lighting& lighting);
    static Detail detailOf(const DrawItem& item);

    const Assets& assets_;
    std::map<std::pair<Detail, size_t>, gl::Program> variants_;
    std::set<const gl::Program*> framed_;  ///< those that have had setFrame() for the view being drawn
    gl::Program depthOnly_;
    gl::Texture patterns_;
    gl::Texture shadowMap_;
    gl::Framebuffer shadowTarget_;
    Mat4 shadowProjection_{1.0f};
};

}  // namespace engine
