#pragma once

#include <cstdint>
#include <optional>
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

private:
    engine::Input& input() const;
    /// Returns the new finger.
    std::int64_t touch(engine::Object& element);
    void lift(std::int64_t finger);
    engine::Vec2 freeStart(engine::Vec2 stroke) const;

    Playtest& playtest_;
    std::vector<std::pair<engine::Ref<engine::Object>, std::int64_t>> held_;
    std::optional<std::int64_t> stickFinger_;
    std::int64_t lastFinger_ = 0;
};

}  // namespace playtest
