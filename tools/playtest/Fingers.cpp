/*
 * Turns a player's gestures into finger events and advances the game so that it sees them. Fingers
 * held on elements, the one on the stick and the one that drags the view are kept apart, and each
 * new finger takes the next number from lastFinger_. Whatever comes down on an element goes
 * through touch(), which first makes sure that a player could reach it.
 */
#include "playtest/Fingers.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using engine::Box;
using engine::Object;
using engine::Vec2;

constexpr std::string_view kStickPath = "Canvas_UI/CanvasVirtualJoystick/ImageJoystickMove";
/// The share of the screen's right half that one stroke may cross.
constexpr float kLongestStroke = 0.6f;
/// Where to try a stroke, as shares of the room that it leaves; the likeliest to be free come first.
constexpr std::array kStrokeStarts{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// Keeps clear of the screen's edges: for 1280x720 it spans (641, 1) to (1279, 719).
Box rightHalfOf(glm::ivec2 screen) {
    return {Vec2(screen.x / 2 + 1, 1), Vec2(screen - 1)};
}

}  // namespace

engine::Input& Fingers::input() const {
    return playtest_.world().system<engine::Input>();
}

Fingers::Finger Fingers::touch(Object& element) {
    if (!element.isActive()) throw Failure(element.path() + " is hidden");
    const auto& ui = playtest_.world().system<engine::Ui>();
    ui.scrollIntoView(element);
    // Taken after the scrolling, which may have moved the element.
    const engine::Placement placement = engine::placementOf(element);
    const Vec2 point = placement.center();
    if (!placement.clip.contains(point)) throw Failure(element.path() + " is off screen");
    if (!ui.reaches(point, element)) {
        const auto cover = ui.elementAt(point);
        throw Failure(element.path() + (cover ? " is covered by " + cover->path() : " takes no taps"));
    }
    // Noted beforehand: the touch may be the end of the element's scene.
    Finger finger{++lastFinger_, point, element, element.path()};
    input().fingerDown(finger.id, point);
    playtest_.frames(1);
    return finger;
}

void Fingers::lift(std::int64_t finger) {
    input().fingerUp(finger);
    playtest_.frames(1);
}

void Fingers::press(Object& element) {
    if (isPressing(element)) throw Failure(element.path() + " is already pressed");
    // If touch() refuses the element, it throws before anything is added to held_.
    held_.push_back(touch(element));
    isOutOfRoom_ = false;
}

bool Fingers::isPressing(Object& element) const {
    return std::ranges::count(held_, engine::Ref<Object>(element), &Finger::element) > 0;
}

void Fingers::release(Object& element) {
    // A finger that was held through a scene load is on the element's predecessor.
    const auto held = std::ranges::find_if(held_, [&](const Finger& finger) {
        // While the finger's element lives, it must be this very one; the path decides only once
        // that element is gone.
        return finger.element ? finger.element == element : finger.path == element.path();
    });
    if (held == held_.end()) throw Failure(element.path() + " is not pressed");
    // Copied because erase() invalidates `held`. The entry goes before lift() advances a frame, so
    // the finger no longer counts as held during it.
    const std::int64_t finger = held->id;
    held_.erase(held);
    lift(finger);
}

void Fingers::tap(Object& element) {
    lift(touch(element).id);
}

void Fingers::stick(Vec2 direction) {
    if (std::max(std::abs(direction.x), std::abs(direction.y)) > 1.0f)
        throw Failure("the stick goes from -1 to 1");
    // Letting go of a stick that is not held costs no frame.
    if (direction == Vec2(0.0f) && !stickFinger_) return;
    moveStick(direction);
    playtest_.frames(1);
}

void Fingers::moveStick(Vec2 direction) {
    // A new scene has a new stick, which knows nothing of the finger.
    if (stickFinger_ && (direction == Vec2(0.0f) || !stickFinger_->element))
        input().fingerUp(std::exchange(stickFinger_, std::nullopt)->id);
    if (direction == Vec2(0.0f)) return;
    if (!stickFinger_) stickFinger_ = touch(playtest_.object(kStickPath));
    const engine::Placement base = engine::placementOf(playtest_.object(kStickPath));
    // Maps -1 to 1 onto the stick's size: on one 200 wide, 0.5 lands at 200 * 1.5 / 2 = 150.
    input().fingerMove(stickFinger_->id, base.toCanvas(base.size * (direction + 1.0f) / 2.0f));
}

void Fingers::dragView(Vec2 pixels) {
    const Box half = rightHalfOf(input().screenSize());
    const auto holding =
        std::ranges::find_if(held_, [&](const Finger& held) { return half.contains(held.position); });
    if (holding == held_.end() && !viewFinger_) {
        // This call only brings the finger down. `pixels` gives the direction in which to leave
        // room, and the movement starts with the next call.
        const Vec2 stroke = engine::normalized(pixels) * half.size() * kLongestStroke;
        viewFinger_ = {++lastFinger_, freeStart(stroke), nullptr};
        return input().fingerDown(viewFinger_->id, viewFinger_->position);
    }

    // One of the two exists here, as the branch above has returned otherwise. The view's own
    // finger goes first.
    Finger& finger = viewFinger_ ? *viewFinger_ : *holding;
    const bool hasRoom = half.contains(finger.position + pixels);
    // A finger on a control is not lifted, since that would release the control; the caller is
    // told instead. The view's own finger is lifted, and the next call puts down a new one.
    isOutOfRoom_ = !hasRoom && !viewFinger_;
    if (!hasRoom) return leaveView();
    finger.position += pixels;
    input().fingerMove(finger.id, finger.position);
}

void Fingers::leaveView() {
    if (viewFinger_) input().fingerUp(std::exchange(viewFinger_, std::nullopt)->id);
}

void Fingers::liftAll() {
    moveStick(Vec2(0.0f));
    leaveView();
    // held_ is emptied along with the lifting, so none of these can be released a second time.
    for (const Finger& finger : std::exchange(held_, {})) input().fingerUp(finger.id);
}

void Fingers::swipe(Vec2 pixels) {
    const Vec2 share = abs(pixels) / (rightHalfOf(input().screenSize()).size() * kLongestStroke);
    // On 1280x720 a stroke may cross 638 * 0.6 = 382.8 pixels, so a swipe of 1000 to the side
    // takes three strokes of 333.3 each. At least one is made, which also keeps the division below
    // from dividing by zero.
    const int strokes = std::max(static_cast<int>(std::ceil(std::max(share.x, share.y))), 1);
    const Vec2 stroke = pixels / static_cast<float>(strokes);
    for (int i = 0; i < strokes; ++i) {
        const Vec2 start = freeStart(stroke);
        input().fingerDown(++lastFinger_, start);
        playtest_.frames(1);
        input().fingerMove(lastFinger_, start + stroke);
        playtest_.frames(1);
        lift(lastFinger_);
    }
}

Vec2 Fingers::freeStart(Vec2 stroke) const {
    const Box half = rightHalfOf(input().screenSize());
    // The starts from which the stroke also ends inside the half: with x from 641 to 1279 and a
    // stroke of 300 to the right, 641 to 979.
    const Box room = half.within({half.min - stroke, half.max - stroke});
    // Tries up to 25 points, beginning in the middle, and takes the first with no UI element on
    // it, so that the stroke does not begin on a control.
    for (const float y : kStrokeStarts) {
        for (const float x : kStrokeStarts) {
            const Vec2 start = floor(room.min + room.size() * Vec2(x, y));
            if (!playtest_.world().system<engine::Ui>().elementAt(start)) return start;
        }
    }
    throw Failure("no part of the screen's right half is free");
}

}  // namespace playtest
