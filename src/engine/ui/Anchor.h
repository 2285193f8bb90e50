#pragma once

#include <array>

#include "engine/math/Math.h"

namespace engine {

/// Where something is fixed within a region: at one of nine points, or stretched across it. `fillTop` runs
/// along the top edge and `fillX` across the middle.
enum class Anchor {
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Fill,
    FillTop,
    FillBottom,
    FillLeft,
    FillRight,
    FillX,
    FillY,
};
constexpr auto enumNames(Anchor) {
    return std::array{"center",   "left",       "right",       "top",  "bottom",  "topLeft",
                      "topRight", "bottomLeft", "bottomRight", "fill", "fillTop", "fillBottom",
                      "fillLeft", "fillRight",  "fillX",       "fillY"};
}

/// The anchor's point as a fraction of the region, from its bottom left corner.
Vec2 pointOf(Anchor anchor);
/// The axes along which it stretches.
glm::bvec2 stretchOf(Anchor anchor);

}  // namespace engine
