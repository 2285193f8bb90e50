#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Ragdoll;

/// A bone with a Rigidbody and a collider, jointed at its origin to the nearest RagdollBone above it. While
/// the bodies are kinematic the bones are hit boxes that follow the animation; make them all dynamic (and
/// switch the animator off) and the figure falls.
///
///     Calf:
///       components:
///         Rigidbody: {mass: 4, isKinematic: true, maxSpeed: 12}
///         CapsuleCollider: {center: [-0.2, 0, 0], radius: 0.07, height: 0.45, axis: x}
///         RagdollBone: {minAngles: [0, 0, 0], maxAngles: [0, 0, 120]}
class RagdollBone : public Component {
public:
    /// Degrees that the bone can turn about its own x, y and z from the pose it was created in; y within ±85.
    Vec3 minAngles{-30.0f};
    Vec3 maxAngles{30.0f};
    FIELDS(minAngles, maxAngles)

    /// The Ragdoll on this object or above it.
    Ref<Ragdoll> ragdoll() const;
    /// The bone it is jointed to; empty for the topmost.
    Ref<RagdollBone> parentBone() const { return parentBone_; }
    /// Its rotation relative to that bone when it was created.
    Quat restRotation() const { return restRotation_; }

private:
    void onCreate() override;

    Ref<RagdollBone> parentBone_;
    Quat restRotation_ = kNoRotation;
};

/// The hit reaction of an animated figure, on its root: the struck bone and those that carry it are knocked
/// aside on top of the animation, then ease back into it.
class Ragdoll : public Component {
public:
    float blendTime = 0.3f;  ///< seconds from the full swing back to the animation
    /// Stiffness, in the unit of a hit's velocity: the higher, the sooner the swing of a given hit ends.
    float hitReactionTimeModifier = 150.0f;
    float hitInterval = 0.1f;  ///< seconds after a hit in which further ones are ignored
    FIELDS(blendTime, hitReactionTimeModifier, hitInterval)

    /// `velocity` is in world space; a length of 100 is a solid blow. A bone that is dynamic does not react.
    void startHitReaction(RagdollBone& bone, Vec3 velocity);

private:
    /// One bone's share of a reaction.
    struct Swing {
        Ref<RagdollBone> bone;
        Vec3 axis;  ///< in the bone's own space
        float degrees;
        float outSeconds;
        float backSeconds;
        float age = 0.0f;
        Quat before = kNoRotation;  ///< the bone's local rotation without and with this swing
        Quat after = kNoRotation;

        float weight() const;
    };

    void onLateUpdate() override;
    void onDisable() override;
    void undoSwings();

    std::vector<Swing> swings_;
    float nextHitTime_ = 0.0f;
};

}  // namespace engine
