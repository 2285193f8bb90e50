#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
struct ColliderEntry;

/// How the values of two touching surfaces make one. Where they disagree, the later mode in this list wins.
enum class Combine : std::uint8_t { Average, Minimum, Multiply, Maximum };
constexpr auto enumNames(Combine /*unused*/) {
    return std::array{"average", "minimum", "multiply", "maximum"};
}

struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;  ///< the share of its speed that a body keeps, 0..1
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
    FIELDS(friction, bounciness, frictionCombine, bounceCombine)
};

/// A shape that casts and overlaps find and that bodies run into. It belongs to the nearest Rigidbody on its
/// object or above it; without one it is scenery, which may still be moved. Switch it with setEnabled().
/// Sizes are in the object's own space and scale with it. `isTrigger` and `material` may change at any time.
///
///     BoxCollider: {center: [0, 1, 0], size: [2, 2, 0.2], material: {friction: 1}}
///     SphereCollider: {radius: 3, isTrigger: true}
///     CapsuleCollider: {center: [-0.2, 0, 0], radius: 0.08, height: 0.45, axis: x}
///
/// Callbacks go to every component, enabled or not, on both colliders' objects and on their bodies' objects:
/// - onCollisionEnter() when two solid colliders touch and at least one has a dynamic body;
/// - onTrigger...() when two overlap, at least one is a trigger and at least one has a Rigidbody.
///
/// A collider that is switched off just forgets what it touched: no exit is sent. Nothing meets across layers
/// that the project lists under `noContact`, or below one Rigidbody: a character never runs into its own hit
/// boxes or the weapon it holds.
class Collider : public Component {
public:
    Vec3 center = kZero;
    bool isTrigger = false;
    PhysicsMaterial material;
    FIELDS(center, isTrigger, material)

    /// The body it belongs to, if any.
    Ref<Rigidbody> body() const;
    /// The space it fills now.
    virtual Volume volume() const = 0;

private:
    friend class TouchReporter;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onPoseChanged() override;
    void onParentChanged() override;
    void onLayerChanged() override { onParentChanged(); }

    ColliderEntry* entry_ = nullptr;  ///< while running
};

class BoxCollider : public Collider {
public:
    Vec3 size = kOne;
    FIELDS_EXTENDING(Collider, size)

    Volume volume() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    FIELDS_EXTENDING(Collider, radius)

    Volume volume() const override;
};

enum class CapsuleAxis : std::uint8_t { X, Y, Z };
constexpr auto enumNames(CapsuleAxis /*unused*/) {
    return std::array{"x", "y", "z"};
}

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  ///< from tip to tip
    CapsuleAxis axis = CapsuleAxis::Y;
    FIELDS_EXTENDING(Collider, radius, height, axis)

    Volume volume() const override;
};

/// A touch between solid colliders, as one of the two sees it. Safe to keep, and to pass to a sequence.
struct Collision {
    Ref<Collider> collider;  ///< the other one
    Vec3 point = kZero;      ///< where the two meet
    Vec3 normal = kZero;     ///< out of the other's surface

    /// The other collider's own object.
    Object& object() const { return collider->object(); }
};

}  // namespace engine
