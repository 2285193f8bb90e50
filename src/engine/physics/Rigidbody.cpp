/*
 * Collects what game code does to a body between physics steps. Instant changes go straight into
 * velocity_, while continuous forces and off-centre moments gather in pending_. At the next step
 * SolverBody turns both into motion, clears pending_, and afterwards writes the resulting velocity
 * back.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Solver.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(Rigidbody);

void Rigidbody::setKinematic(bool kinematic) {
    isKinematic = kinematic;
    if (kinematic) stop();
}

void Rigidbody::setVelocity(Vec3 velocity) {
    if (!isDynamic()) return;
    velocity_ = velocity;
    // Or-ing keeps a wake already requested in this step when the new velocity is zero.
    pending_.wake |= velocity != kZero;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (!isDynamic() || force == kZero) return;
    (mode == ForceMode::Force ? pending_.velocityChange : velocity_) += impulseOf(force, mode) / mass;
    pending_.wake = true;
}

void Rigidbody::addForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    if (!isDynamic()) return;
    addForce(force, mode);
    pending_.offCenterImpulse += impulseOf(force, mode);
    // Taken about the object's position; SolverBody uses offCenterImpulse to shift it to the
    // centre of mass.
    pending_.moment += cross(point - position(), impulseOf(force, mode));
}

void Rigidbody::addExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    if (!isDynamic()) return;
    const Vec3 source = origin - kUp * lift;
    Vec3 struck = position();
    // Starting from the object's position lets a body without colliders be pushed too.
    float gap = distance(origin, struck);
    for (const ColliderEntry* entry : physics().colliders_->attachedTo(*this)) {
        const Volume volume = entry->collider.volume();
        const float toCollider = distance(origin, volume.closestPoint(origin));
        if (toCollider > gap) continue;
        gap = toCollider;
        struck = volume.closestPoint(source);
    }
    // Also keeps a zero radius out of the division below.
    if (gap >= radius) return;
    const Vec3 away = struck == source ? kUp : normalized(struck - source);
    addForceAt(away * force * (1.0f - gap / radius), struck, mode);
}

Vec3 Rigidbody::impulseOf(Vec3 force, ForceMode mode) const {
    switch (mode) {
        case ForceMode::Force: return force * Time::kStep;
        // addForce divides by mass again: 3 at 70 kg becomes 210, then 3.
        case ForceMode::VelocityChange: return force * mass;
        case ForceMode::Impulse: break;
    }
    return force;
}

void Rigidbody::stop() {
    velocity_ = kZero;
    spin_ = kZero;
    // Discards forces still queued for the next step.
    pending_ = {.wake = true};
}

void Rigidbody::onEnable() {
    physics().solver_->add(*this);
    if (mass <= 0.0f) throw AssetError(source(), "a Rigidbody needs a mass above 0");
}

void Rigidbody::onDisable() {
    stop();
    physics().solver_->remove(*this);
}

}  // namespace engine
