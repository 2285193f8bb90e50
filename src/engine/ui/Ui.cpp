#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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
    std::vector<Element> elements;
    for (const Canvas* canvas : canvases) {
        if (isOutermost(*canvas)) layOut(*canvas, elements);
    }

    std::vector<std::string> faults;
    for (const Element& element : elements) {
        const Ref<Label> label = element.object->get<Label>();
        if (!label || !label->isEnabled()) continue;
        const TextLayout text = label->layOut(element.placement.size);
        const auto report = [&](std::string_view fault) {
            faults.push_back(concat(element.object->path(), ": \"", label->text, "\" ", fault));
        };
        if (text.overflows) report("does not fit");
        if (text.lacksGlyphs) report("lacks a glyph");
    }
    return faults;
}

}  // namespace engine
