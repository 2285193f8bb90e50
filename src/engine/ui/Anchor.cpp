/*
 * Splits an anchor into a point and a pair of stretch flags: FillTop, for example, gives the point
 * (0.5, 1) and stretches along x only.
 */
#include "engine/ui/Anchor.h"

namespace engine {

Vec2 pointOf(Anchor anchor) {
    using enum Anchor;
    switch (anchor) {
        case Left:
        case FillLeft: return {0.0f, 0.5f};
        case Right:
        case FillRight: return {1.0f, 0.5f};
        case Top:
        case FillTop: return {0.5f, 1.0f};
        case Bottom:
        case FillBottom: return {0.5f, 0.0f};
        case TopLeft: return {0.0f, 1.0f};
        case TopRight: return {1.0f, 1.0f};
        case BottomLeft: return {0.0f, 0.0f};
        case BottomRight: return {1.0f, 0.0f};
        // Center, Fill, FillX and FillY end here; a new anchor without a case would too.
        default: return {0.5f, 0.5f};
    }
}

glm::bvec2 stretchOf(Anchor anchor) {
    using enum Anchor;
    return {anchor == Fill || anchor == FillTop || anchor == FillBottom || anchor == FillX,
            anchor == Fill || anchor == FillLeft || anchor == FillRight || anchor == FillY};
}

}  // namespace engine
