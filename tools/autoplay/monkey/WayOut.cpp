/*
 * Tries for up to a minute to bring the player back to walking freely. Each round asks obstacle
 * what is in the way; if nothing is, canWalk has to prove it with real steps, and otherwise a
 * helpful control is tapped every tenth round. The last complaint becomes the text of the Fault.
 */
#include "autoplay/monkey/WayOut.h"

#include "autoplay/monkey/Fault.h"
#include "engine/ui/Ui.h"
#include "playtest/Pilot.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

constexpr float kPatience = 60.0f;  ///< seconds
constexpr int kFramesPerTap = 10;
constexpr int kWalkDirections = 8;
constexpr float kWalkSeconds = 0.5f;
constexpr float kShortestWalk = 0.3f;  ///< metres

constexpr std::string_view kStick = "CanvasVirtualJoystick/ImageJoystickMove";
constexpr std::string_view kBreakFree = "CanvasVirtualJoystick/PanelStrangledEscape";
constexpr std::string_view kClose = "CanvasCloseCanvas/ButtonCloseCanvas";
constexpr std::string_view kRevive = "CanvasBackToMain/ButtonPlayerRespawn";

}  // namespace

void WayOut::take() {
    // The reference turns empty when its scene goes, which ends the loop below as a success.
    // Without a hall from the start there is nothing to do.
    const Ref<Hall_Master> hall = Hall_Master::_instance;
    const Time& time = game_.world().time();
    // Unscaled time, because a pause that never ends would also stop the game's own clock.
    const float deadline = time.unscaledNow + kPatience;
    hands_.letGo();
    for (int frame = 0; hall; ++frame) {
        std::string_view complaint = obstacle();
        if (complaint.empty()) {
            if (canWalk()) return;
            complaint = "the stick does not move the player";
        }
        if (time.unscaledNow > deadline) throw Fault(concat("there is no way out: ", complaint));
        if (frame % kFramesPerTap == 0) tapSomethingThatHelps();
        game_.frames(1);
    }
}

// The first match is reported, so the order matters: a game over behind a covered stick is
// reported as the covered stick. The views refer to literals and stay valid.
std::string_view WayOut::obstacle() const {
    const GameManager_Master& master = senses_.master();
    if (master.isMoveStop) return "movement is stopped";
    if (game_.world().time().scale != 1.0f) return "time does not run";
    if (!canTap(kStick)) return "the stick is hidden or covered";
    if (master.isGameOver) return "the game is over but goes on";
    if (master.isMaking) return "the making bar never ends";
    if (senses_.states().IsBusy()) return "an action never ends";
    if (senses_.states().aiming) return "the aim is never lowered";
    return {};
}

bool WayOut::canTap(std::string_view path) const {
    const Object& element = hands_.element(path);
    return element.isActive() && game_.world().system<Ui>().reaches(placementOf(element).center(), element);
}

void WayOut::tapSomethingThatHelps() {
    // One tap a call, in this order: a revive goes before closing the canvas that may be shown
    // with it.
    for (const std::string_view path : {kRevive, kClose, kBreakFree}) {
        if (canTap(path)) return game_.fingers().tap(hands_.element(path));
    }
    // With the stick in reach nothing is open, and other controls would only start new actions.
    if (canTap(kStick)) return;
    if (const Objects controls = paws_.controls(); !controls.empty())
        game_.fingers().tap(*random_.pick(controls));
}

bool WayOut::canWalk() {
    playtest::Pilot pilot(game_);
    const Vec3 start = senses_.position();
    const auto hasMoved = [&] { return length(flat(senses_.position() - start)) > kShortestWalk; };
    // The directions are 45 degrees apart, so turn 3 heads for 135. A wall may block some of them,
    // and the stick is checked each time because a step can open something that covers it.
    for (int turn = 0; turn < kWalkDirections && !hasMoved() && canTap(kStick); ++turn) {
        const Vec3 way = euler(0.0f, 360.0f * static_cast<float>(turn) / kWalkDirections, 0.0f) * kForward;
        pilot.steer(way);
        hands_.waitUntil(hasMoved, kWalkSeconds);
    }
    // Reached on success and failure alike, so the stick is not left held.
    pilot.rest();
    hands_.letGo();
    return hasMoved();
}

}  // namespace autoplay
