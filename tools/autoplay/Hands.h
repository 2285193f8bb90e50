#pragma once

#include <functional>
#include <string_view>

#include "playtest/Playtest.h"

namespace autoplay {

/// The only way in which the player acts: fingers on the screen, at about a person's pace. A path is below
/// "Canvas_UI" and may skip steps. What a player could not do throws playtest::Failure.
class Hands {
public:
    explicit Hands(playtest::Playtest& game) : game_(game) {}

    engine::Object& element(std::string_view path) const;

    /// Lets go of everything, taps, and takes a moment to see what came of it.
    void tap(engine::Object& element);
    void tap(std::string_view path) { tap(element(path)); }
    /// Taps the entry with that index in the list of a scroll view.
    void tapRow(std::string_view scrollView, std::size_t index);
    void closePanel();

    /// Puts a finger on the control or lifts it; costs a frame only if that changes anything.
    void hold(engine::Object& control, bool down = true);
    void letGo();

    void wait(float seconds);
    /// False if the condition does not come true in time.
    bool waitUntil(const std::function<bool()>& condition, float limitSeconds);

private:
    playtest::Playtest& game_;
};

constexpr int framesIn(float seconds) {
    return static_cast<int>(seconds * playtest::Playtest::kFramesPerSecond);
}

}  // namespace autoplay
