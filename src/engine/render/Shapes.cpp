/*
 * Builds solids by joining rings of points into one skin. Boxes, extrusions and lofts make their
 * own rings, while cylinders, spheres and tori give a profile that `lathe` turns into rings. All
 * of these end in `skin`, which merges coincident neighbours, caps the ends of an open stack and
 * settles the winding, so a shape need only give its rings equally many points that run the same
 * way round. `plane` alone is written out by hand. Points and triangles keep the index of their
 * ring.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::shapes {
namespace {

using glm::vec2;
using glm::vec3;
using Ring = std::vector<vec3>;

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
// Lengths up to this count as zero; its square does the same for the cross products in `skin`.
constexpr float kTiny = 1e-6f;
constexpr int kTorusSides = 6;

float cross2(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Gives zero instead of dividing by a vanishing length. `loft` tests for that zero, and in a sum
// it adds nothing.
vec3 direction(vec3 v) {
    return glm::length(v) > kTiny ? glm::normalize(v) : vec3(0);
}

/// Twice the area, along the side from which the ring runs anticlockwise.
vec3 areaNormal(const Ring& ring) {
    vec3 sum(0);
    for (size_t i = 1; i + 1 < ring.size(); ++i) sum += glm::cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    return sum;
}

/// Splits a flat ring into triangles of its own winding by clipping ears.
std::vector<std::array<size_t, 3>> triangulate(const Ring& ring) {
    const vec3 normal = areaNormal(ring);
    // Positive where a, b, c wind as the ring does, whichever way that is, so a concave corner
    // comes out negative.
    const auto turn = [&](size_t a, size_t b, size_t c) {
        return glm::dot(glm::cross(ring[b] - ring[a], ring[c] - ring[a]), normal);
    };
    // A point that coincides with the next is left out, so a ring shrunk to a single point gets no
    // cap.
    std::vector<size_t> left;
    for (size_t i = 0; i < ring.size(); ++i)
        if (glm::distance(ring[i], ring[(i + 1) % ring.size()]) > kTiny) left.push_back(i);

    std::vector<std::array<size_t, 3>> triangles;
    // `misses` counts the corners refused since the last ear. Once it reaches the number of points
    // left, the loop ends, so a remainder without ears cannot hold it for ever.
    for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i %= left.size()) {
        const size_t a = left[(i + left.size() - 1) % left.size()];
        const size_t b = left[i];
        const size_t c = left[(i + 1) % left.size()];
        const auto inside = [&](size_t p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                   turn(c, a, p) >= 0;
        };
        if (turn(a, b, c) > 0 && std::ranges::none_of(left, inside)) {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<ptrdiff_t>(i));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return triangles;
}

/// Turns a closed shape right side out, so that nobody has to mind the order of their points.
void faceOutwards(Shape& shape) {
    // Sums six times the signed volume. For a closed surface the origin does not matter, and a
    // point of the shape keeps the terms small. Either all triangles are flipped or none, so they
    // must already agree with each other.
    float volume = 0;
    const vec3 origin = shape.points.front().position;
    for (const auto& [corners, ring] : shape.triangles) {
        const auto at = [&](size_t i) { return shape.points[corners[i]].position - origin; };
        volume += glm::dot(at(0), glm::cross(at(1), at(2)));
    }
    if (volume >= 0) return;
    for (auto& triangle : shape.triangles) std::swap(triangle.corners[1], triangle.corners[2]);
}

/// Joins rings of equally many points into a solid. Neighbouring points that coincide become one.
Shape skin(const std::vector<Ring>& rings, bool closed) {
    Shape shape;
    std::vector<std::vector<uint32_t>> ids(rings.size());
    for (size_t r = 0; r < rings.size(); ++r) {
        // Each place in a ring gets an id even where it shares a point, so places still match from
        // ring to ring: eight places in four coincident pairs make four points but eight ids.
        for (size_t i = 0; i < rings[r].size(); ++i) {
            if (i == 0 || glm::distance(rings[r][i], rings[r][i - 1]) > kTiny)
                shape.points.push_back({rings[r][i], static_cast<int>(r)});
            ids[r].push_back(static_cast<uint32_t>(shape.points.size() - 1));
        }
    }
    // A quad that touches a merged point has a triangle with two equal corners, which is dropped
    // here.
    const auto add = [&](uint32_t a, uint32_t b, uint32_t c, size_t ring) {
        const vec3 origin = shape.points[a].position;
        const vec3 area = glm::cross(shape.points[b].position - origin, shape.points[c].position - origin);
        if (glm::length(area) > kTiny * kTiny) shape.triangles.push_back({{a, b, c}, static_cast<int>(ring)});
    };
    const size_t last = rings.size() - 1;
    for (size_t r = 0; r < (closed ? rings.size() : last); ++r) {
        const auto& from = ids[r];
        const auto& to = ids[(r + 1) % rings.size()];
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            add(from[i], from[next], to[next], r);
            add(from[i], to[next], to[i], r);
        }
    }
    if (!closed) {
        // The walls run along the first ring in its own order and along the last ring against it.
        // Reversing only the first cap therefore makes both caps agree with the walls, as
        // `faceOutwards` needs.
        for (const auto [a, b, c] : triangulate(rings[0])) add(ids[0][a], ids[0][c], ids[0][b], 0);
        for (const auto [a, b, c] : triangulate(rings[last]))
            add(ids[last][a], ids[last][b], ids[last][c], last);
    }
    faceOutwards(shape);
    return shape;
}

/// Corner `i` of a regular polygon, set half a step round so that it has a flat side to stand on.
vec2 polygonCorner(int i, int sides) {
    const float angle = kTurn * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    return {std::sin(angle), std::cos(angle)};
}

/// A rectangle whose corners are cut by `cut`, in eight points even when that is zero.
Ring cutRectangle(vec2 half, float cut, vec3 centre) {
    const vec2 in = half - cut;
    // The two points of each corner are neighbours in this list, so that `skin` merges them when
    // the cut is zero. It does not compare the last point with the first, so the list must not
    // start in the middle of a corner.
    Ring ring;
    for (const vec2 p :
         {vec2(half.x, in.y), vec2(in.x, half.y), vec2(-in.x, half.y), vec2(-half.x, in.y),
          vec2(-half.x, -in.y), vec2(-in.x, -half.y), vec2(in.x, -half.y), vec2(half.x, -in.y)})
        ring.push_back(centre + vec3(p.x, 0, p.y));
    return ring;
}

/// The outline moved inwards by `inset`, at depth `z`.
Ring insetOutline(std::span<const vec2> outline, float inset, float z) {
    constexpr float kSharpestMitre = 0.4f;
    const size_t count = outline.size();
    float area = 0;
    for (size_t i = 0; i < count; ++i) area += cross2(outline[i], outline[(i + 1) % count]);
    const auto inwards = [&](size_t edge) {
        const vec2 along = outline[(edge + 1) % count] - outline[edge];
        // The left of an edge is inwards on an anticlockwise outline, whose area is positive; a
        // clockwise one needs the sign turned.
        return vec2(direction(vec3(-along.y, along.x, 0))) * (area < 0 ? -1.0f : 1.0f);
    };
    Ring ring;
    for (size_t i = 0; i < count; ++i) {
        const vec2 before = inwards((i + count - 1) % count);
        const vec2 after = inwards(i);
        // Moves both edges in by `inset`: normals (1, 0) and (0, 1) give (1, 1), and a straight
        // run gives its own normal. The floor on the divisor keeps the mitre of a sharp corner
        // below about 2.24 insets.
        const vec2 mitre = (before + after) / std::max(1.0f + glm::dot(before, after), kSharpestMitre);
        ring.emplace_back(outline[i] + mitre * inset, z);
    }
    return ring;
}

vec3 tangentAt(std::span<const Section> path, size_t i, bool closed) {
    const size_t count = path.size();
    // At an open end the neighbour is the point itself, which adds a zero direction and leaves the
    // tangent to the one real edge.
    const size_t before = closed ? (i + count - 1) % count : std::max<size_t>(i, 1) - 1;
    const size_t after = closed ? (i + 1) % count : std::min(i + 1, count - 1);
    return direction(direction(path[i].centre - path[before].centre) +
                     direction(path[after].centre - path[i].centre));
}

}  // namespace

Shape box(vec3 size, float bevel, vec2 taper, vec2 lean) {
    const vec3 half = size * 0.5f;
    bevel = std::min({bevel, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
    const auto ring = [&](float y, float inset, float cut) {
        // Runs from 0 at the bottom to 1 at the top, so taper and lean grow evenly with height.
        const float rise = y / size.y + 0.5f;
        const vec2 extent = glm::max(vec2(half.x, half.z) * glm::mix(vec2(1), taper, rise) - inset, 0.0f);
        return cutRectangle(extent, std::min({cut, extent.x, extent.y}), {lean.x * rise, y, lean.y * rise});
    };
    if (bevel <= 0) return skin({ring(-half.y, 0, 0), ring(half.y, 0, 0)}, false);
    // The outer rings are plain rectangles drawn in by the bevel, the inner ones full size with
    // cut corners, so upright edges are bevelled as well.
    return skin({ring(-half.y, bevel, 0), ring(bevel - half.y, 0, bevel), ring(half.y - bevel, 0, bevel),
                 ring(half.y, bevel, 0)},
                false);
}

Shape cylinder(float radius, float topRadius, float height, float bevel, int sides) {
    const float half = height * 0.5f;
    bevel = std::min(bevel, half * 0.9f);
    if (bevel <= 0) return lathe(std::array{vec2(radius, -half), vec2(topRadius, half)}, sides, false);
    // Keeps the bevel's rings on the sloping side: radius 1, top 0.5, height 2 and bevel 0.1 give
    // a slope of -0.25 and radii of 0.975 and 0.525.
    const float slope = (topRadius - radius) / height;
    return lathe(
        std::array{vec2(std::max(radius - bevel, 0.0f), -half), vec2(radius + slope * bevel, bevel - half),
                   vec2(topRadius - slope * bevel, half - bevel),
                   vec2(std::max(topRadius - bevel, 0.0f), half)},
        sides, false);
}

Shape sphere(vec3 radii, int sides) {
    const int bands = std::max(3, (sides + 1) / 2 + 1);
    std::vector<vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = 0.5f * kTurn * static_cast<float>(i) / static_cast<float>(bands);
        // The poles are set to exactly zero, which the sine of a rounded half turn is not.
        profile.emplace_back(i % bands == 0 ? 0.0f : std::sin(angle), -std::cos(angle));
    }
    Shape shape = lathe(profile, sides, false);
    // Stretched only after `skin` has fixed the winding, which positive radii leave as it is.
    for (auto& point : shape.points) point.position *= radii;
    return shape;
}

Shape torus(float radius, float thickness, int sides) {
    std::vector<vec2> profile;
    // `thickness` is the radius of the tube, not its full width.
    for (int i = 0; i < kTorusSides; ++i)
        profile.push_back(vec2(radius, 0) + polygonCorner(i, kTorusSides) * thickness);
    return lathe(profile, sides, true);
}

Shape lathe(std::span<const vec2> profile, int sides, bool closed) {
    std::vector<Ring> rings;
    for (const vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const vec2 corner = polygonCorner(i, sides) * point.x;
            ring.emplace_back(corner.x, point.y, corner.y);
        }
    }
    return skin(rings, closed);
}

Shape extrude(std::span<const vec2> outline, float depth, float bevel) {
    const float half = depth * 0.5f;
    bevel = std::min(bevel, half * 0.9f);
    if (bevel <= 0) return skin({insetOutline(outline, 0, -half), insetOutline(outline, 0, half)}, false);
    return skin({insetOutline(outline, bevel, -half), insetOutline(outline, 0, bevel - half),
                 insetOutline(outline, 0, half - bevel), insetOutline(outline, bevel, half)},
                false);
}

Shape loft(std::span<const Section> sections, vec3 axis, int sides, bool closed) {
    const bool followsPath = axis == vec3(0);
    // A given axis is used as it is, so it must have unit length, or the depth of the sections is
    // scaled with it.
    vec3 forward = followsPath ? direction(sections.back().centre - sections.front().centre) : axis;
    vec3 across = std::abs(forward.x) > std::max(std::abs(forward.y), std::abs(forward.z)) ? vec3(0, 0, 1)
                                                                                           : vec3(1, 0, 0);
    std::vector<Ring> rings;
    for (size_t s = 0; s < sections.size(); ++s) {
        if (const vec3 tangent = tangentAt(sections, s, closed); followsPath && tangent != vec3(0))
            forward = tangent;
        // Carrying the width's direction from ring to ring keeps the skin from twisting.
        across = direction(across - forward * glm::dot(across, forward));
        if (across == vec3(0)) across = direction(glm::cross(forward, vec3(0, 1, 0)));
        const vec3 deep = glm::cross(forward, across);
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const vec2 round = polygonCorner(i, sides);
            // Pushes the corner out to the square around the circle. With four sides, (0.71, 0.71)
            // becomes (1, 1), so only a square section reaches its full size there.
            const vec2 square = round / std::max(std::abs(round.x), std::abs(round.y));
            const vec2 corner = glm::mix(round, square, sections[s].square) * sections[s].size * 0.5f;
            ring.push_back(sections[s].centre + across * corner.x + deep * corner.y);
        }
    }
    return skin(rings, closed);
}

std::vector<Section> roundCorners(std::span<const Section> path, float radius, bool closed) {
    constexpr float kLongestCut = 0.45f;  // of an edge, so that two arcs never meet
    const size_t count = path.size();
    std::vector<Section> rounded;
    for (size_t i = 0; i < count; ++i) {
        if (radius <= 0 || (!closed && (i == 0 || i + 1 == count))) {
            rounded.push_back(path[i]);
            continue;
        }
        const auto cut = [&](size_t neighbour) {
            const vec3 edge = path[neighbour % count].centre - path[i].centre;
            // An edge of length 1 gives up at most 0.45 at each end, however large the radius.
            return direction(edge) * std::min(radius, glm::length(edge) * kLongestCut);
        };
        // Four points of a quadratic curve that starts on the edge before, is pulled towards the
        // corner and ends on the edge after. Each copies the corner's size and squareness.
        for (const float t : {0.0f, 1.0f / 3, 2.0f / 3, 1.0f}) {
            rounded.push_back(path[i]);
            rounded.back().centre += cut(i + count - 1) * (1 - t) * (1 - t) + cut(i + 1) * t * t;
        }
    }
    return rounded;
}

Shape plane(vec2 size) {
    const vec2 h = size * 0.5f;
    // Wound by hand to face up, since a single face has no volume for `faceOutwards` to judge by.
    return {{{{-h.x, 0, -h.y}, 0}, {{-h.x, 0, h.y}, 0}, {{h.x, 0, h.y}, 0}, {{h.x, 0, -h.y}, 0}},
            {{{0, 1, 2}, 0}, {{0, 2, 3}, 0}}};
}

}  // namespace engine::shapes
