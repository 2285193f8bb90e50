#pragma once

// Private to the render folder: the bare geometry of a model's parts.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Triangles over shared points. cross(b - a, c - a) points out of the solid.
struct Shape {
    struct Point {
        glm::vec3 position;
        int ring;  ///< the cross-section it belongs to
    };
    struct Triangle {
        std::array<uint32_t, 3> corners;
        int ring;  ///< the cross-section it starts at
    };
    std::vector<Point> points;
    std::vector<Triangle> triangles;
};

/// Solids are centred on the origin and stand along y unless their points say otherwise.
namespace shapes {

/// An oval cross-section somewhere along a path.
struct Section {
    glm::vec3 centre;
    glm::vec2 size;       ///< full width and depth
    float square = 0.0f;  ///< 0 an ellipse, 1 a rectangle
};

/// `taper` scales the top's x and z, and `lean` shifts it.
Shape box(glm::vec3 size, float bevel, glm::vec2 taper, glm::vec2 lean);
Shape cylinder(float radius, float topRadius, float height, float bevel, int sides);
Shape sphere(glm::vec3 radii, int sides);
Shape torus(float radius, float thickness, int sides);
/// A (radius, y) profile turned about y. Its ends are capped, or joined to each other if `closed`.
Shape lathe(std::span<const glm::vec2> profile, int sides, bool closed);
/// An outline in x and y, concave or not, given `depth` along z.
Shape extrude(std::span<const glm::vec2> outline, float depth, float bevel);
/// A skin over sections that all lie square to `axis`, or to the path of their centres if it is zero.
/// Width runs along x, or along z where the skin itself sets out along x.
Shape loft(std::span<const Section> sections, glm::vec3 axis, int sides, bool closed);
/// The same path with its corners cut into arcs of about `radius`.
std::vector<Section> roundCorners(std::span<const Section> path, float radius, bool closed);
/// A single face that looks up.
Shape plane(glm::vec2 size);
/// Flat stroked lettering, read from the side of negative z.
Shape text(std::string_view text, float height, float weight);
/// Whether `text` has strokes for every character.
bool canWrite(std::string_view text);

}  // namespace shapes
}  // namespace engine
