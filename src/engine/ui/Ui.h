#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/System.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

class EdgePointer;
class Hotkey;

/// Whether the element is a cover that is shown.
bool isCover(const Object& element);

/// The interface as a whole. At the start of a frame it turns the input into pointer events; UiPainter reads
/// it to draw.
class Ui : public System {
public:
    explicit Ui(World& world) : System(world), pointers_(*this) {}

    /// The running components of each kind, in the order in which they were enabled; they keep these lists.
    std::vector<const Canvas*> canvases;
    std::vector<const Hotkey*> hotkeys;
    std::vector<const EdgePointer*> edgePointers;

    /// What is shown on the screen canvases, from the bottom to the top, but for what a cover hides (see
    /// Image::covers).
    std::vector<Element> screenElements(std::span<const Object* const> pressed = {}) const;
    /// Whether a cover is shown on the screen. It also hides the edge pointers, which lie beneath it all.
    bool isCovered() const;
    /// The topmost element that takes taps at a screen point.
    Ref<Object> elementAt(Vec2 point) const;
    /// Whether a finger at that point would land on the element: on itself, on a part of it, or on the
    /// control that it is a part of.
    bool reaches(Vec2 point, const Object& element) const;
    /// Moves every scroll view that holds the element until it is in view.
    void scrollIntoView(const Object& element) const;
    /// For tests: a line for each shown label, and in desktop mode each key cap, whose text does not fit, is
    /// cut off by the edge of a parent or of the screen (not by a scroll view's, along which it can be
    /// scrolled into view), or has a character that no font draws.
    std::vector<std::string> textFaults() const;

    const PointerRouter& pointers() const { return pointers_; }

    void beginFrame() override { pointers_.dispatch(); }

private:
    PointerRouter pointers_;
};

}  // namespace engine
