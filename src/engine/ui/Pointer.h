#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A finger, the mouse, or a key that stands for a finger (see Hotkey).
struct PointerEvent {
    int id = 0;
    Vec2 position{0.0f};  ///< pixels from the bottom left of the screen
};

/// A second base for a component that reacts to fingers on its element, or on a descendant that has no
/// handler of its own. Such an element takes taps even without an image. Every handler of the object that was
/// enabled at the press gets each event, in the order of the components.
class PointerHandler {
public:
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    /// The finger moved, wherever it is by now.
    virtual void onDrag(const PointerEvent& /*event*/) {}
    /// Follows every press: also when the finger has left the element, the touch was cancelled, a scroll
    /// view took it over or the element was hidden meanwhile.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    /// After an up on the element that was pressed.
    virtual void onClick(const PointerEvent& /*event*/) {}

    /// While false, the element behaves as if it had no such handler.
    virtual bool takesPointer() const { return true; }
    /// Inside a scroll view: whether a drag that began with this movement is the element's, not the view's.
    virtual bool keepsDrag(Vec2 /*travel*/) const { return false; }

protected:
    ~PointerHandler() = default;
};

}  // namespace engine
