#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

/// While another object is active, its element takes this anchor, position and size instead of those of its
/// Rect: a bar that makes way for a panel that would otherwise be under it.
///
///     PlacedWith: {other: CanvasBenchPopup, position: [-436, -194], size: [168, 52]}
class PlacedWith : public Component {
public:
    Ref<Object> other;
    Anchor anchor = Anchor::Center;
    Vec2 position{0.0f};
    Vec2 size{100.0f};
    FIELDS(other, anchor, position, size)

    bool applies() const { return other && other->isActive(); }
};

}  // namespace engine
