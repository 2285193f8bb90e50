#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// A value between two limits, left to right. The child "Fill Area" is laid out in the part of the element up
/// to the value, and the child "Handle" at the value.
///
///     Slider: {minValue: 0.5, maxValue: 5, value: 2}
///     Slider: {maxValue: 100, interactable: false}    # a meter
class Slider : public Component, public PointerHandler {
public:
    // Read these freely; write them through the setters.
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool interactable = true;
    FIELDS(minValue, maxValue, value, interactable)

    /// Raised only when the value really changes, by a finger or from code.
    Event<float> changed;

    /// Clamps to the limits.
    void setValue(float newValue);
    /// Clamps the value too.
    void setMaxValue(float newMax);
    float fraction() const { return inverseLerp(minValue, maxValue, value); }

private:
    bool takesPointer() const override { return interactable; }
    bool keepsDrag(Vec2 travel) const override { return std::abs(travel.x) > std::abs(travel.y); }
    void onDrag(const PointerEvent& event) override;
    void onClick(const PointerEvent& event) override { onDrag(event); }
};

}  // namespace engine
