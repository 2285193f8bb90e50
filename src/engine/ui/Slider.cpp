/*
 * Turns a finger's place along the element into a value, and reports changes.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Register.h"
#include "engine/ui/Layout.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(Slider);

void Slider::setValue(float newValue) {
    newValue = clamp(newValue, minValue, maxValue);
    if (newValue == value) return;
    value = newValue;
    changed.raise(value);
}

void Slider::setMaxValue(float newMax) {
    maxValue = newMax;
    setValue(value);
}

void Slider::onDrag(const PointerEvent& event) {
    const Placement placement = placementOf(object());
    // With limits 0.5 and 5 and a width of 200, a finger at 50 gives 1.625. Past the ends,
    // setValue() clamps.
    setValue(
        Lerp(minValue, maxValue, inverseLerp(0.0f, placement.size.x, placement.toLocal(event.position).x)));
}

}  // namespace engine
