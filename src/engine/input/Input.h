#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/input/InputMode.h"
#include "engine/input/Key.h"
#include "engine/math/Math.h"
#include "engine/scene/System.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. It is reported as Began for one frame, and as Ended or Cancelled for a later one.
struct Touch {
    int fingerId = 0;  ///< the lowest number that was free when it began
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};  ///< pixels from the bottom left of the screen
    Vec2 delta{0.0f};     ///< pixels since the last frame

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The state of fingers, keys and mouse, constant through a frame. The program feeds it between frames;
/// a press shorter than a frame still lasts one.
///
/// Named buttons and axes are in assets/settings/input.yaml. A button is also an axis of 0 or 1.
///
///     input:
///       buttons: {Fire1: [Mouse1]}
///       axes:
///         Horizontal: {negative: [A, Left], positive: [D, Right]}
///         Mouse X: {perMousePixel: [0.1, 0]}
class Input : public System {
public:
    Input(World& world, InputMode mode);

    bool isTouchMode() const { return mode_ == InputMode::Touch; }
    bool isDesktopMode() const { return mode_ == InputMode::Desktop; }
    /// Pixels.
    glm::ivec2 screenSize() const;

    /// In the order in which they began.
    const std::vector<Touch>& touches() const { return touches_; }

    bool keyHeld(Key key) const;
    /// Went down, or up, in this frame.
    bool keyPressed(Key key) const;
    bool keyReleased(Key key) const;

    /// An empty name is never down; an unknown one throws std::invalid_argument.
    bool buttonHeld(std::string_view name) const;
    bool buttonPressed(std::string_view name) const;
    bool buttonReleased(std::string_view name) const;
    /// -1, 0 or 1 for keys; for the mouse, its scaled movement in this frame.
    float axis(std::string_view name) const;

    /// A locked cursor is hidden and clicks no interface. Touch mode ignores the lock.
    void setCursorLocked(bool locked) { cursorLocked_ = locked && isDesktopMode(); }
    bool isCursorLocked() const { return cursorLocked_; }
    Vec2 mousePosition() const { return mousePosition_; }
    /// Notches in this frame; positive is away from the player.
    float wheel() const { return wheel_; }
    /// Hides from keyPressed() and its kin that the key went down in this frame, and its coming release.
    void consume(Key key) { keys_[key].consumed = true; }

    // --- Feeding; `finger` is any number that tells the fingers on the screen apart ---

    void fingerDown(std::int64_t finger, Vec2 position);
    void fingerMove(std::int64_t finger, Vec2 position);
    void fingerUp(std::int64_t finger);
    void setKey(Key key, bool down);
    /// `movement` goes on where the position stops, at the window's edge or under the lock.
    void moveMouse(Vec2 position, Vec2 movement);
    void turnWheel(float notches);
    /// Cancels every touch and lets go of every key, as when the window loses the focus.
    void releaseAll();

    void beginFrame() override;

private:
    struct Axis {
        std::vector<Key> negative;
        std::vector<Key> positive;
        Vec2 perMousePixel{0.0f};
        FIELDS(negative, positive, perMousePixel)
    };
    struct Bindings {
        std::map<std::string, std::vector<Key>, std::less<>> buttons;
        std::map<std::string, Axis, std::less<>> axes;
        FIELDS(buttons, axes)
    };
    struct KeyState {
        bool held = false;
        bool changed = false;  ///< in this frame
        bool consumed = false;
    };

    struct FingerEvent {
        std::int64_t finger;
        TouchPhase phase;
        Vec2 position{0.0f};
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct MouseEvent {
        Vec2 position;
        Vec2 movement;
    };
    struct ReleaseEvent {};

    // Each returns false if the event would hide an earlier one of this frame, and so has to wait.
    bool apply(const FingerEvent& event);
    bool apply(const KeyEvent& event);
    bool apply(const MouseEvent& event);
    bool apply(const ReleaseEvent& event);

    void forgetLastFrame();
    KeyState stateOf(Key key) const;
    bool any(const std::vector<Key>& keys, bool (Input::*test)(Key) const) const;
    const std::vector<Key>& keysOf(std::string_view button) const;

    InputMode mode_;
    Bindings bindings_;
    std::deque<std::variant<FingerEvent, KeyEvent, MouseEvent, ReleaseEvent>> pending_;
    std::vector<Touch> touches_;
    std::map<std::int64_t, int> fingerIds_;
    std::map<Key, KeyState> keys_;
    Vec2 mousePosition_{-1.0f};
    Vec2 mouseMovement_{0.0f};
    float wheel_ = 0.0f;
    float pendingWheel_ = 0.0f;
    bool cursorLocked_ = false;
};

}  // namespace engine
