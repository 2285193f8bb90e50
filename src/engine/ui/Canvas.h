#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {

/// The root of an interface: its descendants are laid out (see Rect) and drawn, parents before children and
/// children in order. It may be the child of any object.
///
/// A screen canvas covers the screen, whatever its object's pose. It measures in UI units, which are pixels
/// at 1280x720; a wider or taller screen has more of them, never fewer. A canvas inside another one is an
/// ordinary element that can change the drawing order.
///
///     Canvas: {order: 10}
///     Canvas: {space: world}    # sized by its Rect, read looking along the object's +z; takes no taps
class Canvas : public Component {
public:
    enum class Space { Screen, World };
    friend constexpr auto enumNames(Space) { return std::array{"screen", "world"}; }

    Space space = Space::Screen;
    int order = 0;                ///< higher is on top; added to that of an enclosing canvas
    float metresPerUnit = 0.01f;  ///< in world space
    float largest = 0.0f;         ///< above 0, the most that a world canvas is magnified on the screen
    FIELDS(space, order, metresPerUnit, largest)

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
