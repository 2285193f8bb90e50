#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ListLayout.h"

namespace engine {

/// Moves its descendant "Viewport/Content" under a finger or the mouse wheel and lets it coast. Of nested
/// views, the innermost that can move in a drag's direction takes it. A drag in a view is no click.
class ScrollView : public Component {
public:
    Direction direction = Direction::Vertical;
    float offset = 0.0f;  ///< UI units from the start of the content
    FIELDS(direction, offset)

    Ref<Object> content() const { return object().find("Viewport/Content"); }
    /// The greatest offset: 0 while all of the content is in view.
    float range() const;
    /// How much of a movement on the screen, in pixels, goes into the offset.
    float offsetFor(Vec2 screenMovement) const;
    /// Stops at the ends, and ends any coasting.
    void scrollBy(float distance);
    /// UI units a second.
    void coast(float speed) { speed_ = speed; }
    /// Scrolls no further than it must to show that descendant.
    void reveal(const Object& element);

private:
    void onLateUpdate() override;
    void onDisable() override { speed_ = 0.0f; }

    float speed_ = 0.0f;
};

}  // namespace engine
