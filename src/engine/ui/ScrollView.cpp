/*
 * Scrolls by writing the content's position, from which the offset is read back, so the speed is
 * the only motion state kept here. coast() sets that speed, and onLateUpdate() spends it in steps
 * that scrollBy() clamps.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Register.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

constexpr float kFriction = 4.0f;    ///< per second
constexpr float kRestSpeed = 10.0f;  ///< UI units a second
constexpr float kLeastRange = 0.5f;  ///< less is rounding, not content

}  // namespace

REGISTER_ENGINE_COMPONENT(ScrollView);

void ScrollView::onCreate() {
    content_ = object().find<Rect>("Viewport/Content");
    if (!content_) throw AssetError(source(), "a scroll view needs a Rect at Viewport/Content");
}

Vec2 ScrollView::forward() const {
    // Scrolling right moves the content left, hence the minus.
    return direction == Direction::Vertical ? Vec2(0.0f, 1.0f) : Vec2(-1.0f, 0.0f);
}

float ScrollView::offset() const {
    return content_ ? dot(content_->position, forward()) : 0.0f;
}

float ScrollView::range() const {
    if (!content_) return 0.0f;
    const Vec2 viewport = placementOf(*content_->object().parent()).size;
    // Content of 500 in a viewport of 300 gives 200; shorter content gives a negative excess,
    // which becomes 0.
    const float excess = dot(content_->actualSize() - viewport, abs(forward()));
    return excess < kLeastRange ? 0.0f : excess;
}

float ScrollView::offsetFor(Vec2 screenMovement) const {
    return dot(screenMovement, forward()) / placementOf(object()).scale();
}

void ScrollView::scrollBy(float distance) {
    speed_ = 0.0f;
    // Adds the difference along one axis, so the content's other coordinate is kept.
    if (content_) content_->position += forward() * (clamp(offset() + distance, 0.0f, range()) - offset());
}

void ScrollView::reveal(const Object& element) {
    const Box view = placementOf(*content_->object().parent()).bounds();
    const Box wanted = placementOf(element).bounds();
    scrollBy(offsetFor(glm::max(view.min - wanted.min, 0.0f) + glm::min(view.max - wanted.max, 0.0f)));
}

void ScrollView::onLateUpdate() {
    if (speed_ == 0.0f && offset() == 0.0f) return;
    // Also at rest: the content may have shrunk from under the view.
    const float speed = std::abs(speed_) < kRestSpeed ? 0.0f : speed_;
    scrollBy(speed * time().unscaledDelta);
    // Set again because scrollBy() has just cleared it. The decay leaves about 37% after a quarter
    // of a second.
    speed_ = speed * std::exp(-kFriction * time().unscaledDelta);
}

}  // namespace engine
