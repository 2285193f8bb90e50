/*
 * Box arithmetic and the test of a box against a camera's view. Boxes grow by points or other
 * boxes, can be carried through a matrix, and are held against six planes taken from the view
 * projection matrix. An empty box has low above high, so the first add() simply replaces both.
 */
#pragma once

#include <array>
#include <limits>

#include "engine/math/Math.h"

namespace engine {

/// A box along the axes; empty until it is given a point.
struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return low.x > high.x; }
    Vec3 centre() const { return (low + high) * 0.5f; }
    Vec3 size() const { return high - low; }
    // Bits 0, 1 and 2 of the index pick the high side on x, y and z: corner 5 is high, low, high.
    Vec3 corner(int index) const { return mix(low, high, glm::bvec3(index & 1, index & 2, index & 4)); }
    float distanceTo(Vec3 point) const { return distance(point, glm::clamp(point, low, high)); }

    void add(Vec3 point) { add({point, point}); }
    void add(const Bounds& other) {
        low = min(low, other.low);
        high = max(high, other.high);
    }
    Bounds transformed(const Mat4& matrix) const {
        if (isEmpty()) return {};
        const Vec3 middle = matrix * Vec4(centre(), 1.0f);
        const Vec3 half = size() * 0.5f;
        const Vec3 reach = abs(matrix[0]) * half.x + abs(matrix[1]) * half.y + abs(matrix[2]) * half.z;
        return {middle - reach, middle + reach};
    }
};

/// What a camera can see.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        // A point is in view while -w <= x, y, z <= w in clip space; each plane is one of these
        // inequalities, positive inside.
        const Mat4 rows = transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May also be true for a box just beside one of its edges.
    bool touches(const Bounds& bounds) const {
        return !bounds.isEmpty() && std::ranges::all_of(planes_, [&](Vec4 plane) {
            // The corner furthest along the plane's normal: if even that is behind, the whole box
            // is.
            const Vec3 innermost = mix(bounds.low, bounds.high, greaterThan(Vec3(plane), kZero));
            return dot(Vec3(plane), innermost) + plane.w >= 0.0f;
        });
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace engine
