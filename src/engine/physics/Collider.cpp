/*
 * Enters colliders in the world's ColliderIndex while they are enabled and works out the
 * world-space volume of each kind. entry_ is set from onEnable() to onDisable(), and changes of
 * pose, parent or layer are passed on only in that time. The index calls volume() when it adds a
 * collider and again when it refreshes one that has moved.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(BoxCollider);
REGISTER_ENGINE_COMPONENT(SphereCollider);
REGISTER_ENGINE_COMPONENT(CapsuleCollider);

Ref<Rigidbody> Collider::body() const {
    return object().getInParents<Rigidbody>();
}

void Collider::onCreate() {
    watchPose();
}

void Collider::onEnable() {
    entry_ = &physics().colliders_->add(*this);
}

void Collider::onDisable() {
    physics().colliders_->remove(*std::exchange(entry_, nullptr));
}

void Collider::onPoseChanged() {
    if (entry_) entry_->index.noteMoved(*entry_);
}

void Collider::onParentChanged() {
    if (entry_) physics().colliders_->relink(*entry_);
}

Volume BoxCollider::volume() const {
    return {object().toWorldPoint(center), rotation(), abs(size * object().scale()) * 0.5f, 0.0f};
}

Volume SphereCollider::volume() const {
    const Vec3 scale = abs(object().scale());
    // A sphere cannot stretch, so the largest scale counts: radius 3 at scale (1, 2, 1) becomes 6.
    return {object().toWorldPoint(center), rotation(), kZero, radius * std::max({scale.x, scale.y, scale.z})};
}

Volume CapsuleCollider::volume() const {
    constexpr float kHalfRoot2 = 0.70710678f;
    constexpr std::array kTurnYOntoAxis{Quat(kHalfRoot2, 0.0f, 0.0f, -kHalfRoot2), kNoRotation,
                                        Quat(kHalfRoot2, kHalfRoot2, 0.0f, 0.0f)};
    const int along = static_cast<int>(axis);
    const Vec3 scale = abs(object().scale());
    const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // At scale 1, height 0.45 and radius 0.08 leave 0.225 - 0.08 = 0.145. A height below twice the
    // radius gives 0, which makes the capsule a sphere.
    const float halfLine = std::max(0.0f, height * scale[along] * 0.5f - worldRadius);
    return {object().toWorldPoint(center), rotation() * kTurnYOntoAxis[along], kUp * halfLine, worldRadius};
}

}  // namespace engine
