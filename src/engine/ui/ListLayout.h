#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {

/// Down from the top, or right from the left.
enum class Direction { Vertical, Horizontal };
constexpr auto enumNames(Direction) {
    return std::array{"vertical", "horizontal"};
}

/// Lines up the active children that have a Rect, in order. Of such a Rect only the size counts.
///
///     ListLayout: {spacing: 8, fit: true}                  # the content of a scroll view
///     ListLayout: {lanes: 4, spacing: 8, fit: true}        # a grid of four columns
///     ListLayout: {direction: horizontal, share: true}     # a bar of equal tabs
class ListLayout : public Component {
public:
    Direction direction = Direction::Vertical;
    int lanes = 1;  ///< children side by side across the direction
    float spacing = 0.0f;
    Vec4 padding{0.0f};   ///< left, top, right, bottom
    bool stretch = true;  ///< a child is as wide as its lane; otherwise it is centred in it
    bool share = false;   ///< the children divide the list's length equally
    bool fit = false;     ///< the element is as long as its children need
    float align = 0.0f;   ///< where children that need less room sit: 0 at the start, 1 at the end
    FIELDS(direction, lanes, spacing, padding, stretch, share, fit, align)
};

}  // namespace engine
