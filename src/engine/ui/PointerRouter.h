#pragma once

#include <map>
#include <vector>

#include "engine/input/Key.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Component;
class Input;
class Object;
class ScrollView;
class Ui;

/// The object's running components that take pointer events now.
std::vector<Ref<Component>> pointerHandlersOf(const Object& object);
/// The element itself or the nearest one above it that has such a component.
Ref<Object> pointerReceiverFor(const Object& element);
/// The running scroll views on the element and above it, the innermost first.
std::vector<Ref<ScrollView>> scrollViewsAround(const Object& element);

/// Follows each finger, the mouse and each hotkey from its press to its release, and sends the events.
class PointerRouter {
public:
    explicit PointerRouter(Ui& ui) : ui_(ui) {}

    /// Acts on this frame's input.
    void dispatch();
    /// The elements with a finger on them.
    std::vector<const Object*> pressed() const;

private:
    struct Press {
        PointerEvent event;
        Vec2 start{0.0f};
        Key key;  ///< that holds it down, if it is no finger
        Ref<Object> receiver;
        std::vector<Ref<Component>> handlers;
        /// Those it began in, until it has moved far enough to be a drag.
        std::vector<Ref<ScrollView>> views;
        Ref<ScrollView> scrolled;
        float scrollSpeed = 0.0f;
        bool mayClick = true;
    };

    void followTouches(const Input& input);
    void followKeys(const Input& input);
    void followMouse(Input& input);
    void pressHotkeys(Input& input);
    void turnWheel(const Input& input) const;

    /// False if there is no element at that point.
    bool begin(int id, Vec2 position, Key key = {});
    void move(int id, Vec2 position);
    void end(int id, bool cancelled);
    static void startDrag(Press& press, Vec2 travel);
    static void send(const Press& press, void (PointerHandler::*callback)(const PointerEvent&));

    Ui& ui_;
    std::map<int, Press> presses_;  ///< by pointer id; the mouse and the hotkeys have negative ones
};

}  // namespace engine
