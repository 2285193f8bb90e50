#pragma once

// Private to the animation folder.

#include <array>

#include "engine/animation/HumanBone.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;

/// Turns a pose and the frame's IK goals into the rotations of a skeleton's bones. It works in the space of
/// the root bone, and as if each bone's axes were the body's at rest.
class Humanoid {
public:
    /// The bones must be at rest. Throws if one is missing.
    explicit Humanoid(Object& root);

    Ref<Object> bone(HumanBone which) const { return bones_[static_cast<std::size_t>(which)].object; }

    void setLookAt(Vec3 point, LookWeights weights);
    void setGoalPosition(IkGoal goal, Vec3 point, float weight);
    void setGoalRotation(IkGoal goal, Quat orientation, float weight);
    /// The next poses start from wherever something else has left the bones.
    void easeFromCurrentPose() { easeLeft_ = kEaseSeconds; }

    /// Poses the bones and forgets the goals.
    void apply(const Pose& pose, float seconds);

private:
    static constexpr std::size_t kBoneCount = static_cast<std::size_t>(HumanBone::RightFoot) + 1;
    static constexpr float kEaseSeconds = 0.3f;

    struct Frame {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };

    struct Bone {
        Ref<Object> object;
        Frame rest;
        Quat intoParent = kNoRotation;  ///< from the body's axes to those of its parent object at rest
        Vec3 restOffset{0};             ///< its local position
        Frame solved;
    };

    /// A weight that is taken up over a moment, so that a limb does not jump to its goal.
    struct Weight {
        float asked = 0;
        float shown = 0;

        void settle(float seconds);
    };

    struct Goal {
        Frame frame;
        Weight position;
        Weight rotation;
    };

    Frame& solved(std::size_t index) { return bones_[index].solved; }
    float lengthOf(std::size_t index) const;
    void attach(std::size_t index, Quat rotation);
    static Frame gripOf(std::size_t side, Frame hand);
    Goal& goal(IkGoal left, std::size_t side) { return goals_[static_cast<std::size_t>(left) + side]; }

    Frame ankleOf(const Pose& pose, std::size_t side);
    void solveHipsAndLegs(const Pose& pose);
    void followLook(const Pose& pose, float seconds);
    void solveSpine(const Pose& pose);
    void carryLeftGoal(Frame gripBefore);
    void solveArm(const Pose& pose, std::size_t side);
    void reachWithHand(const Pose& pose, std::size_t side, Vec3 wrist);
    void reachWithGrip(const Pose& pose, std::size_t side, Frame grip, float positionWeight,
                       float rotationWeight);
    /// Two-bone IK. `hingeSign` is 1 for a joint that bends forwards at rest, -1 for one that bends back.
    void reach(std::size_t upper, Vec3 target, Vec3 bendTowards, float hingeSign);
    void write(const Pose& pose, float seconds);

    Ref<Object> root_;
    std::array<Bone, kBoneCount> bones_;
    std::array<Goal, 4> goals_;
    Vec3 lookPoint_{0};
    LookWeights look_{.weight = 0};
    Vec2 chestTurn_{0};  ///< pitch and yaw that the look-at adds
    Vec2 headTurn_{0};
    float easeLeft_ = 0;
};

}  // namespace engine
