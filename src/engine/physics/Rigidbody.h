#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode : std::uint8_t {
    Force,           ///< newtons, acting through the next step
    Impulse,         ///< newton seconds, at once
    VelocityChange,  ///< metres a second whatever the mass, at once
};

/// Hands its object to the physics. Moving or turning the object, or one of its ancestors, teleports the body
/// and keeps its velocity. However fast it goes, it does not pass through what it should hit. Every field may
/// change at any time.
///
///     Rigidbody: {mass: 70, drag: 5, freezeRotation: true}
///
/// A kinematic body goes only where its object is put and ignores forces. It costs the solver nothing until a
/// dynamic body comes to touch it.
class Rigidbody : public Component {
public:
    float mass = 1.0f;          ///< kilograms
    float drag = 0.0f;          ///< the share of its velocity lost in a second; 50 stops it in one step
    float angularDrag = 0.05f;  ///< the same for its spin
    float maxSpeed = 200.0f;    ///< metres a second
    bool useGravity = true;
    bool isKinematic = false;     ///< change it with setKinematic()
    bool freezeRotation = false;  ///< the physics never turns it; game code still may
    bool freezeHeight = false;    ///< the physics never moves it up or down
    FIELDS(mass, drag, angularDrag, maxSpeed, useGravity, isKinematic, freezeRotation, freezeHeight)

    /// Going kinematic stops the body, as does switching its object off.
    void setKinematic(bool kinematic);
    /// Running and not kinematic.
    bool isDynamic() const { return isRunning() && !isKinematic; }

    /// Metres a second. Exactly zero once the body has come to rest.
    Vec3 velocity() const { return isDynamic() ? velocity_ : kZero; }
    void setVelocity(Vec3 velocity);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Off the centre of mass it also spins the body. `point` is in world space.
    void addForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius`. The push comes as if from `lift` metres
    /// lower, which throws things upwards.
    void addExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode);

private:
    friend class Solver;
    friend class SolverBody;

    /// What has happened to the body since the last step began.
    struct Pending {
        Vec3 velocityChange = kZero;  ///< of continuous forces
        Vec3 offCenterImpulse = kZero;
        Vec3 moment = kZero;  ///< of that impulse, about the object's position
        bool wake = false;
        bool touching = false;
    };

    void onEnable() override;
    void onDisable() override;
    void stop();
    Vec3 impulseOf(Vec3 force, ForceMode mode) const;

    Vec3 velocity_ = kZero;
    Vec3 spin_ = kZero;  ///< radians a second
    Pending pending_;
};

}  // namespace engine
