#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Math.h"

namespace engine {

/// What a cast does with a volume that it starts inside or touching.
enum class Overlaps : std::uint8_t {
    Pass,  ///< goes through it
    /// meets it at once if it would end deeper or take its centre in, unless its centre is on the core too;
    /// it may dip deeper on its way round an edge
    Block,
};

/// The space a collider fills, in world units: a box grown by a radius. A box has no radius, a sphere no
/// core, and a capsule's core is a line along y, so one nearest-point rule answers every query for all three.
/// It is also exact, which Bullet's iterative casts are not against a box the size of a floor.
struct Volume {
    Vec3 center{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 core{0.0f};  ///< half extents
    float radius = 0.0f;

    /// Where a cast meets the surface.
    struct Impact {
        float distance;
        Vec3 point;
        Vec3 normal;
    };

    /// Half extents of the box that encloses it, along its own axes.
    Vec3 halfSize() const { return core + radius; }
    /// Half extents of the box that encloses it, along the world's axes.
    Vec3 reach() const;
    /// The radius of the largest sphere that fits inside.
    float innerRadius() const;

    /// Equal to within a rounding error.
    bool hasSizeOf(const Volume& other) const;
    bool hasPoseOf(const Volume& other) const;

    bool touchesSphere(Vec3 sphereCenter, float sphereRadius) const;
    /// The nearest point of the volume; `point` itself when it is inside.
    Vec3 closestPoint(Vec3 point) const;
    /// The centre of a sphere of `innerRadius` pushed inside the volume as far as it goes in `direction`.
    Vec3 leadingCenter(Vec3 direction) const;

    /// Moves a sphere (a point when `castRadius` is 0) from `origin` along the unit vector `direction`.
    std::optional<Impact> cast(Vec3 origin, float castRadius, Vec3 direction, float length,
                               Overlaps overlaps = Overlaps::Pass) const;
};

/// Whether two rotations or points are equal to within a rounding error.
bool nearlyEqual(Quat a, Quat b);
bool nearlyEqual(Vec3 a, Vec3 b);

}  // namespace engine
