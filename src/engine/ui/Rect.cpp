/*
 * Answers questions about a Rect from a placement worked out at the call, and registers the layout
 * components.
 */
#include "engine/ui/Rect.h"

#include "engine/scene/Register.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/PlacedWith.h"
#include "engine/ui/ShownWith.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(Rect);
REGISTER_ENGINE_COMPONENT(ListLayout);
REGISTER_ENGINE_COMPONENT(PlacedWith);
REGISTER_ENGINE_COMPONENT(ShownWith);

Vec2 Rect::actualSize() const {
    return placementOf(object()).size;
}

Vec2 Rect::toLocal(Vec2 screenPoint) const {
    const Placement placement = placementOf(object());
    // From the corner to the pivot: with size 100 and pivot 0.5, local 70 becomes 20.
    return placement.toLocal(screenPoint) - placement.size * pivotPoint();
}

}  // namespace engine
