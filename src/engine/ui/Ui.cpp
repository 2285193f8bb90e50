#include "engine/ui/Ui.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Hotkey.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyCap.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

bool takesTaps(const Object& object) {
    const Ref<Image> image = object.get<Image>();
    return (image && image->isEnabled() && image->takesTaps) || object.get<ScrollView>() ||
           !pointerHandlersOf(object).empty();
}

bool showsThroughCovers(const Object& element) {
    for (const Object* object = &element; object; object = object->parent().get()) {
        const Ref<Image> image = object->get<Image>();
        if (image && image->isEnabled() && image->throughCovers) return true;
    }
    return false;
}

bool isCoverElement(const Element& element) {
    return isCover(*element.object);
}

/// Less of a glyph than a pixel past an edge is no cut that an eye sees, and hinting moves a glyph's edges
/// by up to that much. In canvas points.
constexpr float kUnseenCut = 1.0f;

/// Whether a part of what is drawn is seen and a part is not.
bool isCut(const Box& drawn, const Box& seen) {
    const Box loose{seen.min - kUnseenCut, seen.max + kUnseenCut};
    const bool whole =
        all(greaterThanEqual(drawn.min, loose.min)) && all(lessThanEqual(drawn.max, loose.max));
    return drawn.overlaps(seen) && !whole;
}

/// A box in an element's local points, in canvas points.
Box boundsOf(const Placement& placement, const Box& local) {
    const Vec2 start = placement.toCanvas(local.min);
    return Box{start, start}
        .including(placement.toCanvas(local.max))
        .including(placement.toCanvas({local.min.x, local.max.y}))
        .including(placement.toCanvas({local.max.x, local.min.y}));
}

/// Follows the edges that cut off what an element draws, as a player sees them. A scroll view's viewport
/// cuts only across the view's direction: along it, scrolling brings each part of the content into view.
class Sight {
public:
    /// Where the element can be seen. Elements come parents first.
    Box look(const Element& element) {
        const Object& object = *element.object;
        const Ref<Object> parent = object.parent();
        const auto outer = parent ? inside_.find(parent.get()) : inside_.end();
        const Box seen = outer == inside_.end() ? element.placement.clip : outer->second;

        Box inside = seen;
        if (const Ref<Rect> rect = object.get<Rect>(); rect && rect->clip) {
            Box edges = element.placement.bounds();
            if (const auto view = views_.find(&object); view != views_.end()) {
                const Box content = placementOf(view->second->content()->object()).bounds();
                const int along = view->second->direction == Direction::Vertical ? 1 : 0;
                edges.min[along] = std::min(edges.min[along], content.min[along]);
                edges.max[along] = std::max(edges.max[along], content.max[along]);
            }
            cutters_[&object] = edges;
            inside = seen.within(edges);
        }
        if (const Ref<ScrollView> view = object.get<ScrollView>(); view && view->content())
            views_[view->content()->object().parent().get()] = view.get();
        inside_[&object] = inside;
        return seen;
    }

    /// The innermost of the element's parents whose edge cuts that box off, or the screen.
    std::string cutterOf(const Element& element, const Box& drawn) const {
        for (Ref<Object> parent = element.object->parent(); parent; parent = parent->parent()) {
            const auto cutter = cutters_.find(parent.get());
            if (cutter != cutters_.end() && isCut(drawn, cutter->second)) return parent->path();
        }
        return "the edge of the screen";
    }

private:
    std::unordered_map<const Object*, Box> inside_;               ///< where an element's children can be seen
    std::unordered_map<const Object*, Box> cutters_;              ///< the edges of each element that clips
    std::unordered_map<const Object*, const ScrollView*> views_;  ///< by their viewports
};

}  // namespace

bool isCover(const Object& element) {
    const Ref<Image> image = element.get<Image>();
    return image && image->isEnabled() && image->covers;
}

std::vector<Element> Ui::screenElements(std::span<const Object* const> pressed) const {
    std::vector<Element> elements;
    for (const Canvas* canvas : canvases) {
        if (canvas->space == Canvas::Space::Screen && isOutermost(*canvas))
            layOut(*canvas, elements, pressed);
    }
    std::ranges::stable_sort(elements, {}, &Element::order);

    const auto top = std::find_if(elements.rbegin(), elements.rend(), isCoverElement);
    if (top == elements.rend()) return elements;
    const auto cover = std::prev(top.base());
    elements.erase(
        std::remove_if(elements.begin(), cover,
                       [](const Element& element) { return !showsThroughCovers(*element.object); }),
        cover);
    return elements;
}

bool Ui::isCovered() const {
    return std::ranges::any_of(screenElements(), isCoverElement);
}

Ref<Object> Ui::elementAt(Vec2 point) const {
    const std::vector<Element> elements = screenElements();
    const auto top = std::find_if(elements.rbegin(), elements.rend(), [point](const Element& element) {
        return element.placement.contains(point) && takesTaps(*element.object);
    });
    return top == elements.rend() ? nullptr : top->object;
}

bool Ui::reaches(Vec2 point, const Object& element) const {
    const Ref<Object> hit = elementAt(point);
    if (!hit) return false;
    const Ref<Object> receiver = pointerReceiverFor(*hit);
    const Ref<Object> own = pointerReceiverFor(element);
    return hit->isInside(element) || (receiver && receiver == own);
}

void Ui::scrollIntoView(const Object& element) const {
    if (!element.parent()) return;
    for (const Ref<ScrollView>& view : scrollViewsAround(*element.parent())) view->reveal(element);
}

std::vector<std::string> Ui::textFaults() const {
    const bool showsKeys = world().system<Input>().isDesktopMode();
    std::vector<std::string> faults;
    for (const Canvas* canvas : canvases) {
        if (!isOutermost(*canvas)) continue;
        std::vector<Element> elements;
        layOut(*canvas, elements);
        Sight sight;
        for (const Element& element : elements) {
            const Box seen = sight.look(element);
            const auto report = [&](std::string_view text, std::string_view fault) {
                faults.push_back(concat(element.object->path(), ": \"", text, "\" ", fault));
            };
            const auto reportCut = [&](std::string_view text, const Box& drawn) {
                if (isCut(drawn, seen))
                    report(text, concat("is cut off by ", sight.cutterOf(element, drawn)));
            };

            if (const Ref<Label> label = element.object->get<Label>(); label && label->isEnabled()) {
                const TextLayout text = label->layOut(element.placement.size);
                if (text.overflows) report(label->text, "does not fit");
                if (text.lacksGlyphs) report(label->text, "lacks a glyph");
                // A text that spills from its own box is reported for that alone, and a clear one is not
                // seen.
                const std::optional<Box> ink = label->inkIn(element.placement.size);
                if (ink && !text.overflows && label->color.a > 0.0f)
                    reportCut(label->text, boundsOf(element.placement, *ink));
            }
            const Ref<Hotkey> hotkey = element.object->get<Hotkey>();
            if (showsKeys && canvas->space == Canvas::Space::Screen && hotkey && hotkey->isRunning()) {
                const KeyCap cap(*hotkey, element.placement);
                if (cap.caption.text.empty()) continue;
                if (cap.icon.empty() && cap.caption.layOut(cap.plate.size).lacksGlyphs)
                    report(cap.caption.text, "lacks a glyph");
                reportCut(cap.caption.text, cap.plate.bounds());
            }
        }
    }
    return faults;
}

}  // namespace engine
