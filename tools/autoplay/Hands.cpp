/*
 * Turns the player's intentions into finger presses and lets the game run on meanwhile. The taps
 * by path, by row and on the close button all end in the one tap() that lifts the other fingers
 * first and waits afterwards.
 */
#include "autoplay/Hands.h"

using namespace engine;

namespace autoplay {
namespace {

constexpr float kSecondsAfterATap = 0.3f;

}  // namespace

Object& Hands::element(std::string_view path) const {
    return game_.object(concat("Canvas_UI/", path));
}

void Hands::tap(Object& element) {
    game_.fingers().liftAll();
    game_.fingers().tap(element);
    wait(kSecondsAfterATap);
}

void Hands::tapRow(std::string_view scrollView, std::size_t index) {
    tap(concat(scrollView, "/Content/[", index, "]"));
}

void Hands::closePanel() {
    tap("CanvasCloseCanvas/ButtonCloseCanvas");
}

void Hands::hold(Object& control, bool down) {
    playtest::Fingers& fingers = game_.fingers();
    if (fingers.isPressing(control) == down) return;
    if (down) {
        fingers.press(control);
    } else {
        fingers.release(control);
    }
}

void Hands::letGo() {
    game_.fingers().liftAll();
    game_.frames(1);
}

void Hands::wait(float seconds) {
    game_.frames(framesIn(seconds));
}

bool Hands::waitUntil(const std::function<bool()>& condition, float limitSeconds) {
    // Tested before each frame and once more after the last, so a limit of zero still gives an
    // answer without running a frame.
    for (int left = framesIn(limitSeconds); left > 0 && !condition(); --left) game_.frames(1);
    return condition();
}

}  // namespace autoplay
