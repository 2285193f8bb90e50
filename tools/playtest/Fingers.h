#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Input;
class Object;
}  // namespace engine

namespace playtest {

class Playtest;

/// A player's hands on the touch screen. Each call advances the frames that the game needs to see it, and
/// throws Failure for what a player could not do.
class Fingers {
public:
    explicit Fingers(Playtest& playtest) : playtest_(playtest) {}

    /// Scrolls the element into view and puts a finger of its own on its centre; one frame.
    void press(engine::Object& element);
    /// One frame.
    void release(engine::Object& element);
    /// Two frames.
    void tap(engine::Object& element);
    /// Holds the movement stick there (-1 to 1), or lets go of it at zero. One frame, and one more to take
    /// hold.
    void stick(engine::Vec2 direction);
    /// Drags that many pixels on free screen in the right half, y up; three frames, and as many again for
    /// each time that the finger runs out of room.
    void swipe(engine::Vec2 pixels);

    // --- For doing several things in one frame: these leave the advancing to the caller ---

    /// As stick(); only taking hold costs a frame.
    void moveStick(engine::Vec2 direction);
    /// Moves a finger that stays on the right half of the screen: one that holds a control there, or else one
    /// of its own, which spends a call on coming down and another on lifting when it runs out of room.
    void dragView(engine::Vec2 pixels);
    void leaveView();
    /// Lifts every finger.
    void liftAll();

    bool isPressing(engine::Object& element) const;
    /// Whether the last drag found a finger on a control at the edge of its half; it has to press anew.
    bool isOutOfRoom() const { return isOutOfRoom_; }

private:
    struct Finger {
        std::int64_t id;
        engine::Vec2 position;
        engine::Ref<engine::Object> element;  ///< the one it came down on
        std::string path;                     ///< of that element
    };

    engine::Input& input() const;
    Finger touch(engine::Object& element);
    void lift(std::int64_t finger);
    engine::Vec2 freeStart(engine::Vec2 stroke) const;

    Playtest& playtest_;
    std::vector<Finger> held_;
    std::optional<Finger> viewFinger_;
    std::optional<Finger> stickFinger_;
    std::int64_t lastFinger_ = 0;
    bool isOutOfRoom_ = false;
};

}  // namespace playtest
