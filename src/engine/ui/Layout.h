#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/math/Math.h"

/// Where elements are. Nothing is cached: a place is worked out when a finger, a query or a drawing needs
/// it, so an interface costs nothing in other frames and its fields can be written freely.
namespace engine {

class Canvas;
class Object;

struct Box {
    Vec2 min{std::numeric_limits<float>::lowest()};
    Vec2 max{std::numeric_limits<float>::max()};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 point) const { return all(greaterThanEqual(point, min)) && all(lessThan(point, max)); }
    bool overlaps(const Box& other) const {
        return all(lessThan(min, other.max)) && all(lessThan(other.min, max));
    }
    Box within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
};

/// An element's rectangle. Local points are UI units from its bottom left corner. Canvas points are screen
/// pixels, or on a world canvas UI units from the canvas's pivot.
struct Placement {
    glm::mat3 transform{1.0f};
    Vec2 size{0.0f};
    Box clip;  ///< canvas points outside it are cut off

    Vec2 toCanvas(Vec2 local) const { return transform * Vec3(local, 1.0f); }
    Vec2 toLocal(Vec2 canvasPoint) const { return inverse(transform) * Vec3(canvasPoint, 1.0f); }
    Vec2 center() const { return toCanvas(size * 0.5f); }
    /// Canvas units in a UI unit.
    float scale() const { return length(Vec2(transform[0])); }
    Box bounds() const;
    bool contains(Vec2 canvasPoint) const;
};

struct Element {
    Object* object;
    Placement placement;
    int order;  ///< of the canvases it is in
};

float pixelsPerUnit(glm::ivec2 screenSize);

/// Whether no other canvas holds this one.
bool isOutermost(const Canvas& canvas);

/// Also for a hidden object.
Placement placementOf(const Object& object);

/// Appends the shown elements of an outermost canvas, parents first. Those in `pressed` are a little smaller.
void layOut(const Canvas& canvas, std::vector<Element>& elements,
            std::span<const Object* const> pressed = {});

}  // namespace engine
