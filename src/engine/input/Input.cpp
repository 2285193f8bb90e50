/*
 * Queues input events as they arrive and replays them at the start of a frame into the touches,
 * keys and mouse state that the game queries. An event that would hide an earlier change of the
 * same frame is refused by its apply() and stays at the front of the queue. It and everything
 * behind it then wait for the next frame, which keeps the order. Changes are thus visible for one
 * frame, until forgetLastFrame() clears them. Buttons and axes are names that the input settings
 * map to keys.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"

namespace engine {

Input& Component::input() const {
    return world().system<Input>();
}

Input::Input(World& world, InputMode mode)
    : System(world), mode_(mode), bindings_(world.assets().settings<Bindings>("input")) {}

glm::ivec2 Input::screenSize() const {
    return world().display().size;
}

// Looks up without inserting, since keys_ drops keys that are up once their release has been
// shown.
Input::KeyState Input::stateOf(Key key) const {
    const auto found = keys_.find(key);
    return found == keys_.end() ? KeyState{} : found->second;
}

bool Input::keyHeld(Key key) const {
    return stateOf(key).held;
}

bool Input::keyPressed(Key key) const {
    const KeyState state = stateOf(key);
    // Consuming a key hides its press and its release, but keyHeld() still reports it.
    return state.changed && state.held && !state.consumed;
}

bool Input::keyReleased(Key key) const {
    const KeyState state = stateOf(key);
    return state.changed && !state.held && !state.consumed;
}

// An empty name stands for no keys and so is never held, while an unknown one throws. The static
// list gives the returned reference something lasting to point to.
const std::vector<Key>& Input::keysOf(std::string_view button) const {
    static const std::vector<Key> kNone;
    if (button.empty()) return kNone;
    const auto found = bindings_.buttons.find(button);
    if (found == bindings_.buttons.end()) {
        throw std::invalid_argument(concat("the input settings do not name \"", button, "\""));
    }
    return found->second;
}

bool Input::any(const std::vector<Key>& keys, bool (Input::*test)(Key) const) const {
    return std::ranges::any_of(keys, [&](Key key) { return (this->*test)(key); });
}

bool Input::buttonHeld(std::string_view name) const {
    return any(keysOf(name), &Input::keyHeld);
}

bool Input::buttonPressed(std::string_view name) const {
    return any(keysOf(name), &Input::keyPressed);
}

bool Input::buttonReleased(std::string_view name) const {
    return any(keysOf(name), &Input::keyReleased);
}

float Input::axis(std::string_view name) const {
    const auto found = bindings_.axes.find(name);
    // A name that is not an axis is tried as a button, which throws if the settings lack that too.
    if (found == bindings_.axes.end()) return buttonHeld(name) ? 1.0f : 0.0f;
    const Axis& axis = found->second;
    // Mouse and keys add up: 10 pixels at 0.1 each with a positive key held give 2. Opposite keys
    // cancel out, and several keys on one side count once.
    return dot(axis.perMousePixel, mouseMovement_) + (any(axis.positive, &Input::keyHeld) ? 1.0f : 0.0f) -
           (any(axis.negative, &Input::keyHeld) ? 1.0f : 0.0f);
}

void Input::fingerDown(std::int64_t finger, Vec2 position) {
    pending_.emplace_back(FingerEvent{finger, TouchPhase::Began, position});
}

void Input::fingerMove(std::int64_t finger, Vec2 position) {
    pending_.emplace_back(FingerEvent{finger, TouchPhase::Moved, position});
}

void Input::fingerUp(std::int64_t finger) {
    pending_.emplace_back(FingerEvent{finger, TouchPhase::Ended});
}

void Input::setKey(Key key, bool down) {
    if (key) pending_.emplace_back(KeyEvent{key, down});
}

void Input::moveMouse(Vec2 position, Vec2 movement) {
    pending_.emplace_back(MouseEvent{position, movement});
}

void Input::turnWheel(float notches) {
    // Notches skip the queue: they add up and are handed over whole at the next frame, even if
    // other events are held back.
    pendingWheel_ += notches;
}

void Input::releaseAll() {
    pending_.emplace_back(ReleaseEvent{});
}

void Input::beginFrame() {
    // Must come first, because apply() refuses events on the strength of the change marks that
    // this clears.
    forgetLastFrame();
    wheel_ = std::exchange(pendingWheel_, 0.0f);
    // Each apply() returns false to be asked again next frame. A key that goes down and up between
    // two frames is therefore pressed in one and released in the next, so a quick tap is not lost.
    const auto applied = [this](const auto& event) { return apply(event); };
    while (!pending_.empty() && std::visit(applied, pending_.front())) pending_.pop_front();
}

void Input::forgetLastFrame() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.isOver(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0.0f);
    }
    // Released keys go now that their release has been visible for a frame; only held ones remain
    // to have their mark cleared.
    std::erase_if(keys_, [](const auto& entry) { return !entry.second.held; });
    for (auto& [key, state] : keys_) state.changed = false;
    mouseMovement_ = Vec2(0.0f);
}

bool Input::apply(const FingerEvent& event) {
    const auto touchWithId = [this](int id) { return std::ranges::find(touches_, id, &Touch::fingerId); };
    const auto known = fingerIds_.find(event.finger);
    if (known == fingerIds_.end()) {
        // Moves and ends of an unknown finger are dropped, such as those that follow releaseAll().
        if (event.phase != TouchPhase::Began) return true;
        // Takes the lowest free number: with touches 0 and 2 present, a new finger becomes 1. A
        // finished touch holds its number until the next frame, so two touches never share one.
        int id = 0;
        while (touchWithId(id) != touches_.end()) ++id;
        fingerIds_[event.finger] = id;
        touches_.push_back({id, TouchPhase::Began, event.position});
        return true;
    }

    // A finger stays in fingerIds_ only while its touch is in touches_, so the search cannot fail.
    Touch& touch = *touchWithId(known->second);
    // Further events wait, so that the game sees every touch begin, even a brief tap.
    if (touch.phase == TouchPhase::Began) return false;
    if (event.phase == TouchPhase::Ended) {
        touch.phase = TouchPhase::Ended;
        fingerIds_.erase(known);
    } else if (event.position != touch.position) {
        touch.phase = TouchPhase::Moved;
        // Several moves in one frame add up to a single delta.
        touch.delta += event.position - touch.position;
        touch.position = event.position;
    }
    return true;
}

bool Input::apply(const KeyEvent& event) {
    KeyState& state = keys_[event.key];
    // Repeats of a held key end here, before the next test, or they would hold up the queue.
    if (state.held == event.down) return true;
    if (state.changed) return false;
    state.held = event.down;
    state.changed = true;
    return true;
}

bool Input::apply(const MouseEvent& event) {
    // A click must land where it was made, however fast the mouse goes on.
    if (!cursorLocked_ && stateOf(Key::mouseButton(1)).changed) return false;
    mousePosition_ = event.position;
    // Movement adds up over the frame, while the position is simply the latest.
    mouseMovement_ += event.movement;
    return true;
}

bool Input::apply(const ReleaseEvent& /*event*/) {
    // Waits a frame if a touch has just begun, so that its beginning is seen before it is
    // cancelled.
    if (std::ranges::count(touches_, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : touches_) {
        if (!touch.isOver()) touch.phase = TouchPhase::Cancelled;
    }
    // The fingers may still be down, but without their numbers their later events are ignored
    // until they touch again.
    fingerIds_.clear();
    for (auto& [key, state] : keys_) {
        // The exchange yields whether the key was held, so keys that were already up are not
        // marked as changed by this.
        state.changed |= std::exchange(state.held, false);
    }
    return true;
}

}  // namespace engine
