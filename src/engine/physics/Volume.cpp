#include "engine/physics/Volume.h"

#include <algorithm>

namespace engine {
namespace {

/// Metres. Above the rounding error of a float a few hundred metres from the origin.
constexpr float kSurfaceTolerance = 1e-4f;
constexpr int kMaxCastIterations = 32;
/// The cosine between a heading and a surface's normal within which the heading runs along the surface.
constexpr float kAlongSurface = 1e-4f;

/// From a point in a volume's own frame to its core.
float distanceToCore(Vec3 local, Vec3 core) {
    return glm::length(local - glm::clamp(local, -core, core));
}

}  // namespace

bool nearlyEqual(Quat a, Quat b) {
    return std::min(glm::length(a - b), glm::length(a + b)) < kSurfaceTolerance;
}

bool nearlyEqual(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < kSurfaceTolerance;
}

bool Volume::hasSizeOf(const Volume& other) const {
    return nearlyEqual(core, other.core) && std::abs(radius - other.radius) < kSurfaceTolerance;
}

bool Volume::hasPoseOf(const Volume& other) const {
    return nearlyEqual(center, other.center) && nearlyEqual(rotation, other.rotation);
}

bool Volume::touchesSphere(Vec3 sphereCenter, float sphereRadius) const {
    return glm::distance(closestPoint(sphereCenter), sphereCenter) <= sphereRadius;
}

Vec3 Volume::reach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + radius;
}

float Volume::innerRadius() const {
    return std::min({core.x, core.y, core.z}) + radius;
}

Vec3 Volume::closestPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 offset = local - glm::clamp(local, -core, core);
    const float distance = glm::length(offset);
    if (distance <= radius) return point;
    return point - rotation * (offset * (1.0f - radius / distance));
}

Vec3 Volume::leadingCenter(Vec3 direction) const {
    const Vec3 slack = halfSize() - innerRadius();
    return center + rotation * (glm::sign(glm::conjugate(rotation) * direction) * slack);
}

// The distance to a convex shape is convex along a line, so advancing to the tangent plane at the nearest
// point never overshoots, and lands on a flat face in one move.
std::optional<Volume::Impact> Volume::cast(Vec3 origin, float castRadius, Vec3 direction, float length,
                                           Overlaps overlaps) const {
    const Quat toLocal = glm::conjugate(rotation);
    const Vec3 start = toLocal * (origin - center);
    const Vec3 heading = toLocal * direction;
    Vec3 normal{0.0f};
    float travelled = 0.0f;
    for (int iteration = 0; iteration < kMaxCastIterations; ++iteration) {
        const Vec3 at = start + heading * travelled;
        const Vec3 offset = at - glm::clamp(at, -core, core);
        const float toCore = glm::length(offset);
        const float gap = toCore - radius - castRadius;
        // On the surface of a sharp box the offset is rounding noise: keep the normal of the approach.
        if (toCore > kSurfaceTolerance) normal = offset / toCore;
        if (gap <= kSurfaceTolerance) {
            const Vec3 worldNormal = rotation * normal;
            if (iteration > 0)
                return Impact{travelled, origin + direction * travelled - worldNormal * castRadius,
                              worldNormal};
            // It starts inside or touching. Only a cast that heads deeper can end deeper or take its centre
            // in.
            const bool blocks =
                overlaps == Overlaps::Block && toCore > kSurfaceTolerance &&
                glm::dot(normal, heading) < -kAlongSurface &&
                (distanceToCore(start + heading * length, core) < toCore - kSurfaceTolerance ||
                 cast(origin, 0.0f, direction, length));
            if (!blocks) return std::nullopt;
            return Impact{0.0f, origin - worldNormal * (toCore - radius), worldNormal};
        }
        const float approach = -glm::dot(normal, heading);
        if (approach <= 0.0f) return std::nullopt;
        travelled += gap / approach;
        if (travelled > length + kSurfaceTolerance) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
