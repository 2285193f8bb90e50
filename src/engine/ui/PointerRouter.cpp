/*
 * Turns a frame's touches, mouse, wheel and hotkeys into handler callbacks and scrolling. Each
 * press is kept in one map, under its pointer id, from begin() through move() to end(). It holds
 * on to the handlers found when it began, so its events go to them wherever the finger is later.
 * In a scroll view a press first waits for the drag threshold; then startDrag() either leaves it
 * with its handlers or hands it to a view. Touches and the wheel count in every mode, the mouse
 * button and keys only in desktop mode.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Hotkey.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr int kMouseId = -1;
/// UI units that a finger in a scroll view may wander and still click.
constexpr float kDragThreshold = 12.0f;
constexpr float kUnitsPerWheelNotch = 64.0f;
/// The share of the newest frame in the speed that a list is thrown with.
constexpr float kSpeedResponse = 0.5f;

// Casts across from one base class to the other. The reference form throws on a mismatch, so this
// is only for components that pointerHandlersOf() has picked, and only while the Ref is set.
PointerHandler& asHandler(const Ref<Component>& component) {
    return dynamic_cast<PointerHandler&>(*component);
}

}  // namespace

std::vector<Ref<Component>> pointerHandlersOf(const Object& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.components()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        if (handler && component->isRunning() && handler->takesPointer()) handlers.emplace_back(*component);
    }
    return handlers;
}

// A label without a handler inside a button gives the button; null means that nothing up to the
// root takes pointers.
Ref<Object> pointerReceiverFor(const Object& element) {
    for (const Object* at = &element; at; at = at->parent().get()) {
        const std::vector<Ref<Component>> handlers = pointerHandlersOf(*at);
        if (!handlers.empty()) return handlers.front()->object();
    }
    return nullptr;
}

std::vector<Ref<ScrollView>> scrollViewsAround(const Object& element) {
    std::vector<Ref<ScrollView>> views;
    for (const Object* at = &element; at; at = at->parent().get()) {
        if (const Ref<ScrollView> view = at->get<ScrollView>(); view && view->isRunning())
            views.push_back(view);
    }
    return views;
}

void PointerRouter::dispatch() {
    Input& input = ui_.world().system<Input>();
    followTouches(input);
    turnWheel(input);
    if (!input.isDesktopMode()) return;
    // The mouse moves before followKeys() can end its press, so a release is judged with this
    // frame's position.
    followMouse(input);
    followKeys(input);
    pressHotkeys(input);
}

std::vector<const Object*> PointerRouter::pressed() const {
    std::vector<const Object*> objects;
    for (const auto& [id, press] : presses_) {
        if (press.receiver) objects.push_back(press.receiver.get());
    }
    return objects;
}

void PointerRouter::followTouches(const Input& input) {
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began) {
            begin(touch.fingerId, touch.position);
            continue;
        }
        // A touch that ends has its last movement delivered first. For an id that begin() found no
        // element for, both calls do nothing.
        move(touch.fingerId, touch.position);
        if (touch.isOver()) end(touch.fingerId, touch.phase == TouchPhase::Cancelled);
    }
}

void PointerRouter::followMouse(Input& input) {
    const Key button = Key::mouseButton(1);
    if (input.isCursorLocked()) {
        // Locking the cursor cancels a press: its handlers get their up, but no click.
        end(kMouseId, true);
    } else if (!input.keyPressed(button)) {
        move(kMouseId, input.mousePosition());
    } else if (begin(kMouseId, input.mousePosition(), button)) {
        // Consumed only when an element was hit; a press beside the interface stays available to
        // other readers of the input. The button is stored as the press's key, so followKeys()
        // ends the press on release.
        input.consume(button);
    }
}

void PointerRouter::followKeys(const Input& input) {
    // The ids are collected first, because end() takes the entry out of the map and would
    // invalidate the iterator of this loop.
    std::vector<int> released;
    for (const auto& [id, press] : presses_) {
        if (press.key && !input.keyHeld(press.key)) released.push_back(id);
    }
    for (const int id : released) end(id, false);
}

void PointerRouter::pressHotkeys(Input& input) {
    // Chosen beforehand, so that a key does not also press the controls that it brings up.
    std::vector<std::pair<Key, Vec2>> taps;
    for (const Hotkey* hotkey : ui_.hotkeys) {
        if (hotkey->hintOnly || !input.keyPressed(hotkey->key)) continue;
        const std::pair tap{hotkey->key, placementOf(hotkey->object()).center()};
        // A tap needs the centre of its element to be reachable, and the same key at the same
        // point is tapped once, however many hotkeys ask for it.
        if (ui_.reaches(tap.second, hotkey->object()) && std::ranges::count(taps, tap) == 0)
            taps.push_back(tap);
    }
    for (const auto& [key, point] : taps) {
        // The mouse has -1, so hotkeys take the first free id from -2 down: while -2 is held, the
        // next one gets -3.
        int id = kMouseId - 1;
        while (presses_.contains(id)) --id;
        begin(id, point, key);
        input.consume(key);
    }
}

void PointerRouter::turnWheel(const Input& input) const {
    if (input.wheel() == 0.0f || input.isCursorLocked()) return;
    const Ref<Object> hit = ui_.elementAt(input.mousePosition());
    if (!hit) return;
    for (const Ref<ScrollView>& view : scrollViewsAround(*hit)) {
        // The innermost view with something to scroll takes the whole turn. One notch of +1 lowers
        // the offset by 64 units, towards the start.
        if (view->range() > 0.0f) return view->scrollBy(-input.wheel() * kUnitsPerWheelNotch);
    }
}

bool PointerRouter::begin(int id, Vec2 position, Key key) {
    const Ref<Object> hit = ui_.elementAt(position);
    if (!hit) return false;
    // A hit without any receiver is still a press, since it may scroll the views around it.
    Press& press = presses_[id] = {{id, position}, position, key, pointerReceiverFor(*hit)};
    if (press.receiver) press.handlers = pointerHandlersOf(*press.receiver);
    press.views = scrollViewsAround(*hit);
    // Putting a finger down stops a list that is still coasting.
    for (const Ref<ScrollView>& view : press.views) view->coast(0.0f);
    send(press, &PointerHandler::onPointerDown);
    return true;
}

void PointerRouter::move(int id, Vec2 position) {
    const auto found = presses_.find(id);
    if (found == presses_.end()) return;
    Press& press = found->second;
    if (!press.views.empty()) {
        const Vec2 travel = position - press.start;
        // Below the threshold event.position stays at the press point, so a slight wobble still
        // clicks there. At 2 pixels per unit the threshold is 24 pixels.
        if (length(travel) < kDragThreshold * pixelsPerUnit(ui_.world().display().size)) return;
        startDrag(press, travel);
    }

    // The movement since the last stored position. On the first step past the threshold that is
    // the whole way from the press, so the list catches up with the finger.
    const Vec2 movement = position - std::exchange(press.event.position, position);
    if (press.scrolled) {
        const float distance = press.scrolled->offsetFor(movement);
        const float seconds = ui_.world().time().unscaledDelta;
        press.scrolled->scrollBy(distance);
        // Averages out jitter: from rest, two frames at 600 units a second give 300, then 450. A
        // frame without duration is skipped, as it has no speed.
        if (seconds > 0.0f) press.scrollSpeed = Lerp(press.scrollSpeed, distance / seconds, kSpeedResponse);
    } else if (movement != Vec2(0.0f) && press.receiver && press.receiver->isActive()) {
        send(press, &PointerHandler::onDrag);
    }
}

// Happens once in a press, because emptying press.views keeps move() from coming back here. The
// click is lost even if no view takes the drag.
void PointerRouter::startDrag(Press& press, Vec2 travel) {
    press.mayClick = false;
    const std::vector<Ref<ScrollView>> views = std::exchange(press.views, {});
    for (const Ref<Component>& handler : press.handlers) {
        if (handler && asHandler(handler).keepsDrag(travel)) return;
    }

    const Direction direction =
        std::abs(travel.x) > std::abs(travel.y) ? Direction::Horizontal : Direction::Vertical;
    const auto taker = std::ranges::find_if(views, [direction](const Ref<ScrollView>& view) {
        return view && view->direction == direction && view->range() > 0.0f;
    });
    if (taker == views.end()) return;
    // The handlers get their up now and are then dropped, so end() does not send them a second
    // one.
    send(press, &PointerHandler::onPointerUp);
    press.handlers.clear();
    press.receiver = nullptr;
    press.scrolled = *taker;
}

void PointerRouter::end(int id, bool cancelled) {
    // Out of the map before any callback runs, so ending the same id again does nothing.
    const auto entry = presses_.extract(id);
    if (!entry) return;
    const Press& press = entry.mapped();
    if (press.scrolled && !cancelled) press.scrolled->coast(press.scrollSpeed);

    // Whether it clicks is settled before the up is sent, as that callback may move or hide
    // elements. Releasing over another child of the same receiver still counts.
    const Ref<Object> hit =
        press.receiver && press.mayClick && !cancelled ? ui_.elementAt(press.event.position) : nullptr;
    const bool clicks = hit && pointerReceiverFor(*hit) == press.receiver;
    send(press, &PointerHandler::onPointerUp);
    if (clicks) send(press, &PointerHandler::onClick);
}

void PointerRouter::send(const Press& press, void (PointerHandler::*callback)(const PointerEvent&)) {
    for (const Ref<Component>& handler : press.handlers) {
        if (handler) handler->guarded([&] { (asHandler(handler).*callback)(press.event); });
    }
}

}  // namespace engine
