#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Volume.h"

/// Between the engine's types and Bullet's. Private to this folder.
namespace engine {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform toBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(position));
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// The volume's shape, without its pose.
inline std::unique_ptr<btConvexShape> shapeOf(const Volume& volume) {
    if (volume.radius == 0.0f) {
        // Bullet rounds a box's edges by its margin, and the default would cut a groove along every seam.
        constexpr float kEdgeRadius = 0.002f;
        auto box = std::make_unique<btBoxShape>(toBullet(volume.core));
        box->setMargin(std::min(kEdgeRadius, box->getMargin()));
        return box;
    }
    if (volume.core == kZero) return std::make_unique<btSphereShape>(volume.radius);
    return std::make_unique<btCapsuleShape>(volume.radius, 2.0f * volume.core.y);
}

}  // namespace engine
