#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

/// An element's rectangle within its parent's, in UI units with y up. An element without one fills its
/// parent. `area` picks a part of the parent, `margin` shrinks that, and `anchor` places the element in it.
///
///     Rect: {anchor: topRight, margin: 16, size: [72, 72]}
///     Rect: {anchor: fillTop, position: [0, -80], size: [0, 56]}    # a stretched axis ignores its size
///     Rect: {anchor: fill, area: [0.5, 0, 1, 1], margin: [8, 88, 24, 24]}    # the right half
///
/// The object's own local pose comes on top, about the pivot: x and y of its position and scale, and its
/// roll (anticlockwise). So animation clips move elements as they move bones.
class Rect : public Component {
public:
    Anchor anchor = Anchor::Center;
    Vec2 position{0.0f};  ///< of the pivot, from the anchor
    Vec2 size{100.0f};
    std::optional<Vec2>
        pivot;          ///< as a fraction of the element; unless given, the same as the anchor's point
    Vec4 margin{0.0f};  ///< left, top, right, bottom
    Vec4 area{0.0f, 0.0f, 1.0f, 1.0f};  ///< fractions of the parent: left, bottom, right, top
    bool clip = false;                  ///< descendants are neither drawn nor tapped outside it
    FIELDS(anchor, position, size, pivot, margin, area, clip)

    Vec2 pivotPoint() const { return pivot.value_or(pointOf(anchor)); }
    /// The size after stretching and list layout.
    Vec2 actualSize() const;
    /// Screen pixels to UI units from the pivot.
    Vec2 toLocal(Vec2 screenPoint) const;
};

}  // namespace engine
