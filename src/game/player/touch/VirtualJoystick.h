#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// The movement stick. It sits on the stick's background, whose first child is the knob.
class VirtualJoystick : public engine::Component, public engine::PointerHandler {
public:
    /// Below "Canvas_UI".
    static constexpr std::string_view kPath = "CanvasVirtualJoystick/ImageJoystickMove";

    engine::Vec3 InputDirection = engine::kZero;  ///< x right, z forward; at most 1 long
    bool leftSwipe = false;                       ///< the stick is held
    FIELDS(InputDirection, leftSwipe)

    void LeftSwipeOn() { leftSwipe = true; }
    /// Lets go of the stick.
    void LeftSwipeOff();

private:
    void onEnable() override { LeftSwipeOff(); }
    void onUpdate() override { SwipeLeft(); }
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& /*event*/) override { LeftSwipeOff(); }

    void SwipeLeft();
    void MoveKnob(engine::Vec2 offset);
};

namespace Tolvane {

/// Keeps a finger on its element from turning the camera.
class VirtualSwipeOff : public engine::Component, public engine::PointerHandler {
private:
    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override { onPointerDown(event); }
    void onPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace Tolvane
