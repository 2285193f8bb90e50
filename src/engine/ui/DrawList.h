#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Premultiplied by its alpha.
using PackedColor = glm::vec<4, std::uint8_t>;

struct UiVertex {
    Vec2 position{0.0f};  ///< a canvas point
    Vec2 uv{0.0f};  ///< in the texture (a sprite's bottom is v = 0); for a shape, UI units from its middle
    PackedColor color{0};

    // The rest is for shapes, and the same at each of their vertices.
    PackedColor rimColor{0};
    PackedColor outlineColor{0};
    Vec4 shape{0.0f};    ///< half the width and height, corner radius, outline width
    Vec3 shading{0.0f};  ///< where `color` starts to turn into `rimColor`; the shadow's reach and opacity
};

/// What a run of triangles is drawn with.
struct UiMaterial {
    enum class Kind { Shape, Glyphs, Sprite };

    Kind kind = Kind::Shape;
    Sprite sprite;
    int pixels = 0;  ///< how wide the sprite shows

    bool operator==(const UiMaterial&) const = default;
};

/// Triangles in drawing order, in few batches: a piece joins an earlier batch of its material if nothing
/// that it overlaps lies between.
class DrawList {
public:
    struct Batch {
        UiMaterial material;
        std::vector<UiVertex> vertices;
        std::vector<Box> pieces;
    };

    void add(const UiMaterial& material, std::span<const UiVertex> triangles);
    const std::vector<Batch>& batches() const { return batches_; }

private:
    std::vector<Batch> batches_;
};

}  // namespace engine
