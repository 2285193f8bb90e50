#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Draws its element as a sprite or, without one, as a rounded rectangle. Icons keep their proportions.
/// The asset gives the look; `color`, `fill` and `sprite` are what the game changes.
///
///     Image: {paint: uiPanel, radius: 12, outline: 1, outlineColor: uiLine, shadow: 24}
///     Image: {paint: "#ff000000", paintTo: "#ff0000", gradient: radial, takesTaps: false}    # a vignette
///     Image: {paint: uiClear, radius: 999, outline: 6, fillFrom: radial, fill: 0.25}    # part of a ring
class Image : public Component {
public:
    /// From `paint` to `paintTo`: top to bottom, left to right, or middle to rim.
    enum class Gradient { Vertical, Horizontal, Radial };
    friend constexpr auto enumNames(Gradient) { return std::array{"vertical", "horizontal", "radial"}; }
    /// Radial runs clockwise from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Radial };
    friend constexpr auto enumNames(FillFrom) {
        return std::array{"left", "right", "bottom", "top", "radial"};
    }

    Sprite sprite;
    Color color;        ///< a tint over everything the image draws; saturates
    float fill = 1.0f;  ///< the share that is drawn; saturates
    FillFrom fillFrom = FillFrom::Left;
    bool takesTaps = true;  ///< also when it is clear; a tap goes to the nearest PointerHandler above

    Color paint;
    std::optional<Color> paintTo;
    Gradient gradient = Gradient::Vertical;
    float gradientStart = 0.35f;  ///< of a radial one: the share of the way to the rim that stays `paint`
    float radius = 0.0f;          ///< of the corners; half the size or more gives a disc or a pill
    float outline = 0.0f;         ///< width, inside the edge
    Color outlineColor;
    float shadow = 0.0f;  ///< how far a soft shadow reaches beyond the edge

    /// Nothing of the screen's interface beneath it is drawn, so that a window over another reads alone;
    /// the scene still shows through wherever it is clear.
    bool covers = false;
    /// A cover above it leaves it, and what lies within it, in sight: for what tints the view of the scene.
    bool throughCovers = false;
    FIELDS(sprite, color, fill, fillFrom, takesTaps, paint, paintTo, gradient, gradientStart, radius, outline,
           outlineColor, shadow, covers, throughCovers)
};

}  // namespace engine
