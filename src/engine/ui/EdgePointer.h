#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// An arrow on the screen that points toward its 3D object, as seen from the main camera. It lies beneath
/// the whole interface, and no cover over the screen lets it show (see Image::covers).
///
///     EdgePointer: {sprite: pointer, color: uiDanger}
class EdgePointer : public Component {
public:
    bool showCentered = false;  ///< on a ring round the middle of the screen, where up is ahead
    bool showAtEdge = false;    ///< at the edge of the screen, while the object is out of view
    bool showInView = false;    ///< just above the object, while that is in view within the inset
    Sprite sprite{Sprite::Kind::Icon, "pointer"};  ///< drawn pointing up
    Color color{0.92f, 0.28f, 0.26f};
    float size = 52.0f;         ///< UI units
    float ringRadius = 190.0f;  ///< UI units
    Vec2 edgeInset{52.0f};  ///< UI units from the sides, and from the top and bottom, that arrows keep off
    FIELDS(showCentered, showAtEdge, showInView, sprite, color, size, ringRadius, edgeInset)

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
