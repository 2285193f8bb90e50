#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class RagdollBone;

/// A solid collider as Bullet holds it. The user pointer of every Bullet object leads to its SolidParts.
struct SolidPart {
    const ColliderEntry* entry;  ///< valid only within a step, once `serial` has been found current
    std::uint64_t serial;
    Volume local;  ///< relative to the body's object
    std::unique_ptr<btConvexShape> shape;
    ColliderIndex::NearbyScenery nearby;  ///< what may lie next to it
};
using SolidParts = std::vector<SolidPart>;

/// Bullet's side of a Rigidbody, for as long as that is dynamic and keeps its mass and solid colliders. The
/// Rigidbody holds the velocity and the object the pose; each step copies them in and out. Private to this
/// folder.
class SolverBody {
public:
    SolverBody(Rigidbody& owner, std::span<ColliderEntry* const> attached, btDynamicsWorld& world);
    ~SolverBody();
    SolverBody(const SolverBody&) = delete;
    SolverBody& operator=(const SolverBody&) = delete;

    /// Whether it still stands for its owner as that is now.
    bool isCurrent(std::span<ColliderEntry* const> attached) const;

    Ref<RagdollBone> bone() const { return bone_; }
    const SolidParts& parts() const { return parts_; }
    SolidParts& parts() { return parts_; }
    /// Where the part was when the step began.
    Volume volumeAtStart(const SolidPart& part) const;
    /// How far the centre of mass has come in this step.
    Vec3 motion() const;

    /// Wakes the body if `fingerprint`, of what lies around it, differs from the last one.
    void noteSurroundings(std::uint64_t fingerprint);

    /// Applies teleports, forces, gravity and drag.
    void beginStep();
    /// Keeps only that share of the step's motion.
    void shortenMotion(float share);
    /// Ancestors must go first, since moving them moves this object too.
    void endStep();

    /// Joints this bone to its parent.
    void jointTo(SolverBody& parent);
    void dropJoint();
    const SolverBody* jointParent() const { return jointParent_; }

private:
    Volume toLocal(const Volume& world) const;
    btTransform frameOfObject() const;
    void applyForces();

    Rigidbody& owner_;
    Ref<RagdollBone> bone_;
    btDynamicsWorld& world_;
    float mass_;
    SolidParts parts_;
    Vec3 centerOfMass_ = kZero;  ///< relative to the object, in metres
    btCompoundShape shape_;
    std::unique_ptr<btRigidBody> bullet_;
    std::unique_ptr<btTypedConstraint> joint_;
    const SolverBody* jointParent_ = nullptr;

    Vec3 knownPosition_;  ///< the object's pose after the last step; any other is a teleport
    Quat knownRotation_;
    btTransform frameAtStart_;
    std::uint64_t surroundings_ = 0;
};

}  // namespace engine
