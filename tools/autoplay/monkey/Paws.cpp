/*
 * Keeps up to three random touches or key presses going at once in the running game. Each begins
 * in poke with a place or key and a lifetime in frames; update counts that down, moves the swipes
 * and ends what has run out. Neither steps the game, so the caller must run frames in between.
 * Both work on one list of fingers, which cancelAll empties.
 */
#include "autoplay/monkey/Paws.h"

#include "autoplay/Hands.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace autoplay {
namespace {

constexpr std::size_t kMostFingers = 3;
constexpr float kShareOnControls = 0.85f;
constexpr float kShareOfHolds = 0.2f;
constexpr float kShareOfSwipes = 0.15f;
constexpr int kLongestTap = 3;  ///< frames
constexpr int kLongestHold = framesIn(3.0f);
constexpr int kLongestSwipe = framesIn(0.7f);
constexpr float kFastestSwipe = 40.0f;  ///< pixels a frame

constexpr float kShareOnKeys = 0.7f;
constexpr std::array kKeys{"Mouse1", "Mouse1", "Mouse2", "Space", "Escape", "Tab", "Left Shift", "Left Alt",
                           "W",      "A",      "S",      "D",     "B",      "C",   "E",          "F",
                           "G",      "H",      "K",      "L",     "M",      "O",   "P",          "Q",
                           "R",      "T",      "U",      "V",     "Z",      "1",   "2"};

/// These end whatever is shown, so that at even odds no panel would be seen in depth.
constexpr std::array<std::string_view, 2> kWaysOut{"ButtonCloseCanvas", "ButtonBackToMain"};
constexpr float kShareOfWaysOutTaken = 0.25f;

}  // namespace

Input& Paws::input() const {
    return game_.world().system<Input>();
}

// The center stands for the whole control: one that is covered there is left out, even if its
// edges show.
Objects Paws::controls() const {
    const Ui& ui = game_.world().system<Ui>();
    Objects found;
    for (const Element& element : ui.screenElements()) {
        const Vec2 center = element.placement.center();
        if (!element.placement.contains(center) || pointerHandlersOf(*element.object).empty()) continue;
        if (ui.reaches(center, *element.object)) found.emplace_back(element.object);
    }
    return found;
}

// Falls back to a point anywhere on the screen in 15 of 100 draws, and whenever no control is in
// reach.
Vec2 Paws::choosePoint() {
    const Vec2 share{random_.value(), random_.value()};
    const Objects shown = random_.value() < kShareOnControls ? controls() : Objects();
    if (shown.empty()) return share * Vec2(input().screenSize() - 1);

    Ref<Object> control = random_.pick(shown);
    // The second draw stands whatever it yields, so a way out stays possible. As one of ten
    // controls it comes up in 0.1 * 0.25 + 0.1 * 0.75 * 0.1 of the picks, about 3 in 100.
    if (IndexOf(kWaysOut, control->name()) >= 0 && random_.value() > kShareOfWaysOutTaken)
        control = random_.pick(shown);
    const Placement placement = placementOf(*control);
    return placement.toCanvas(share * placement.size);
}

std::string Paws::poke() {
    if (fingers_.size() >= kMostFingers) return {};
    Finger finger{--lastFinger_, choosePoint(), Vec2(0.0f), random_.range(1, kLongestTap + 1)};
    // One draw decides the style: below 0.2 a hold, from there to 0.35 a swipe, and otherwise the
    // tap of one to three frames set above.
    if (const float style = random_.value(); style < kShareOfHolds) {
        finger.framesLeft = random_.range(kLongestTap, kLongestHold);
    } else if (style < kShareOfHolds + kShareOfSwipes) {
        finger.framesLeft = random_.range(kLongestTap, kLongestSwipe);
        finger.velocity = Vec2(random_.insideUnitSphere()) * kFastestSwipe;
    }
    if (input().isDesktopMode() && random_.value() < kShareOnKeys) finger.key = random_.pick(kKeys);
    fingers_.push_back(finger);
    if (finger.key) {
        input().setKey(finger.key, true);
        return finger.key.name();
    }

    input().fingerDown(finger.id, finger.position);
    const Ref<Object> hit = game_.world().system<Ui>().elementAt(finger.position);
    const Ref<Object> control = hit ? pointerReceiverFor(*hit) : nullptr;
    return control ? control->path() : "";
}

// A lifetime of 1 ends in the very next call. In its last frame a swipe is lifted where it stands,
// without another move.
void Paws::update() {
    for (Finger& finger : fingers_) {
        --finger.framesLeft;
        if (finger.key) {
            if (finger.framesLeft == 0) input().setKey(finger.key, false);
        } else if (finger.framesLeft == 0) {
            input().fingerUp(finger.id);
        } else if (finger.velocity != Vec2(0.0f)) {
            finger.position =
                glm::clamp(finger.position + finger.velocity, Vec2(0.0f), Vec2(input().screenSize() - 1));
            input().fingerMove(finger.id, finger.position);
        }
    }
    std::erase_if(fingers_, [](const Finger& finger) { return finger.framesLeft == 0; });
}

void Paws::cancelAll() {
    // Forgotten here, these fingers are not lifted a second time by a later update.
    fingers_.clear();
    input().releaseAll();
    game_.fingers().liftAll();
}

}  // namespace autoplay
