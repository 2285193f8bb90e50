#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ListLayout.h"

namespace engine {

class Rect;

/// Moves its descendant "Viewport/Content" under a finger or the mouse wheel and lets it coast. Of nested
/// views, the innermost that can move in a drag's direction takes it. A drag in a view is no click.
class ScrollView : public Component {
public:
    Direction direction = Direction::Vertical;
    FIELDS(direction)

    /// What moves; its parent is the viewport.
    const Ref<Rect>& content() const { return content_; }
    /// UI units from the start of the content.
    float offset() const;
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
    void onCreate() override;
    void onLateUpdate() override;
    void onDisable() override { speed_ = 0.0f; }

    /// The way the content moves as the offset grows.
    Vec2 forward() const;

    Ref<Rect> content_;
    float speed_ = 0.0f;
};

}  // namespace engine
