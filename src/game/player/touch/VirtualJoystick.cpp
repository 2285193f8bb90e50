/*
 * Turns drags on the stick's background into InputDirection and moves the knob to match. A touch
 * that begins in the left half of the screen sets leftSwipe, without which drags are ignored;
 * lifting the finger clears both. VirtualSwipeOff turns the camera's swipe off while a finger is
 * on its element.
 */
#include "game/player/touch/VirtualJoystick.h"

#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "game/player/controller/FreeCameraLook.h"

using namespace engine;

REGISTER_COMPONENT(VirtualJoystick, LeftSwipeOn, LeftSwipeOff);

namespace {
constexpr float kKnobTravel = 1.0f / 3.0f;  // of the background's size
}

void VirtualJoystick::SwipeLeft() {
    const int middle = input().screenSize().x / 2;
    for (const Touch& touch : input().touches()) {
        if (touch.phase == TouchPhase::Began && touch.position.x < static_cast<float>(middle)) LeftSwipeOn();
    }
}

void VirtualJoystick::onDrag(const PointerEvent& event) {
    if (!leftSwipe) return;
    const Rect& background = *get<Rect>();
    const Vec2 size = background.actualSize();
    // Maps the background to -1..1 on both axes. With a width of 300 and a pivot of 0.5, a local x
    // of 75 gives 0.75, then a tilt of 0.5, and the knob moves 50.
    Vec2 tilt = (background.toLocal(event.position) / size + background.pivotPoint()) * 2.0f - 1.0f;
    // A corner at (1, 1) is pulled in to about (0.71, 0.71), so a diagonal is no stronger than a
    // straight push.
    if (length(tilt) > 1.0f) tilt = normalized(tilt);
    InputDirection = {tilt.x, 0.0f, tilt.y};
    MoveKnob(tilt * size * kKnobTravel);
}

void VirtualJoystick::LeftSwipeOff() {
    leftSwipe = false;
    InputDirection = kZero;
    MoveKnob(Vec2(0.0f));
}

void VirtualJoystick::MoveKnob(Vec2 offset) {
    if (const Ref<Object> knob = object().child(0)) knob->get<Rect>()->position = offset;
}

namespace Tolvane {

REGISTER_COMPONENT(VirtualSwipeOff);

void VirtualSwipeOff::onPointerDown(const PointerEvent& /*event*/) {
    if (const auto freeCameraLook = Kestrune::FreeCameraLook::GetInstance()) freeCameraLook->SwipeOff();
}

void VirtualSwipeOff::onPointerUp(const PointerEvent& /*event*/) {
    if (const auto freeCameraLook = Kestrune::FreeCameraLook::GetInstance()) freeCameraLook->SwipeOn();
}

}  // namespace Tolvane
