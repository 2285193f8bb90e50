#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/scene/Component.h"

namespace engine {

class Humanoid;
class ObjectTrack;
class StateMachine;
struct AnimatorController;

/// The state that a layer is in. During a cross-fade that is already the one being faded to.
struct AnimatorState {
    std::string_view name;     ///< "Layer.State"
    float normalizedTime = 0;  ///< 1 at the end of the motion, and growing on from there

    bool is(std::string_view fullName) const { return name == fullName; }
};

/// Runs an AnimatorController on its object: on a humanoid skeleton, on plain objects, or both.
/// Each frame of running time it takes transitions, advances, sends the clip events of the current states,
/// calls onAnimatorIK() on the object's components, and poses. Switched off, it leaves the bones alone (to a
/// ragdoll, say) and keeps its state; switched on again, it eases out of the pose it finds them in.
///
///     Animator: {controller: Fighter, skeleton: Bip001}
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    Asset<AnimatorController> controller;
    Ref<Object> skeleton;          ///< a humanoid's root bone; see HumanBone for what lies below it
    bool applyRootMotion = false;  ///< the `move` channel of the first layer carries the object
    bool held = false;             ///< time stands still for it, as in a hit-stop
    FIELDS(controller, skeleton, applyRootMotion, held)

    /// An unknown parameter is an error.
    void setBool(std::string_view name, bool value);
    void setFloat(std::string_view name, float value);
    /// Moves it towards `target`, about two thirds of the way in each `dampSeconds`.
    void setFloat(std::string_view name, float target, float dampSeconds, float deltaSeconds);
    void setTrigger(std::string_view name);
    /// Withdraws the triggers that no transition has used yet.
    void resetTriggers();
    bool getBool(std::string_view name);
    float getFloat(std::string_view name);

    AnimatorState state(int layer = 0);
    /// Back to the first state of each layer, with every parameter 0. Safe in a clip event.
    void rebind();

    /// Empty without a skeleton.
    Ref<Object> bone(HumanBone which);

    /// For onAnimatorIK(): each holds for this frame only, and is in world space.
    void setLookAt(Vec3 point, LookWeights weights);
    void setIkPosition(IkGoal goal, Vec3 point, float weight);
    void setIkRotation(IkGoal goal, Quat orientation, float weight);

    /// One frame's work; the Animation system calls it.
    void animate(float seconds);

private:
    void onEnable() override;
    void onDisable() override;

    /// Made at first use, since other components may call before this one's own callbacks.
    StateMachine& machine();
    Humanoid* humanoid();
    float& parameter(std::string_view name);
    void measureVelocity(float seconds);
    void sendEvents();
    void runIkPass();

    std::unique_ptr<StateMachine> machine_;
    std::unique_ptr<Humanoid> humanoid_;
    std::vector<ObjectTrack> tracks_;
    Vec3 lastPosition_{0};
    Vec3 roughVelocity_{0};
    Vec3 velocity_{0};  ///< over the ground, on the body's axes and at its scale
};

}  // namespace engine
