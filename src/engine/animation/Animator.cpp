/*
 * Drives one object's animation each frame. It measures the body's speed, lets the state machine
 * advance with it, moves the object by root motion, sends clip events, runs the IK callbacks and
 * finally writes the pose to the bones and object tracks. The state machine and the humanoid are
 * made on demand, so code here goes through machine() and humanoid() unless an earlier call has
 * already made them. Events and callbacks can switch the animator off, which is why animate()
 * keeps asking whether it still runs.
 */
#include "engine/animation/Animator.h"

#include <stdexcept>

#include "engine/animation/Animation.h"
#include "engine/animation/Humanoid.h"
#include "engine/animation/ObjectTrack.h"
#include "engine/animation/StateMachine.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kTeleportSpeed = 20;         ///< metres a second; anything faster was not walked
constexpr float kVelocitySmoothing = 0.08f;  ///< seconds

float dampingShare(float dampSeconds, float deltaSeconds) {
    // The exponential makes the result independent of the frame rate: for a fixed target, two
    // steps of 0.05 s get as far as one of 0.1 s. After `dampSeconds` 63% of the gap is closed;
    // without damping the value jumps to its target.
    return dampSeconds > 0 ? 1 - std::exp(-deltaSeconds / dampSeconds) : 1;
}

}  // namespace

REGISTER_ENGINE_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::onEnable() {
    world().system<Animation>().add(*this);
    lastPosition_ = position();
    velocity_ = roughVelocity_ = kZero;
    // Stands before the next call, so that only a humanoid that already existed eases; one made
    // there has no earlier pose to leave.
    if (humanoid_) humanoid_->easeFromCurrentPose();
    humanoid();  // binds it while the bones are still at rest
}

void Animator::onDisable() {
    world().system<Animation>().remove(*this);
}

StateMachine& Animator::machine() {
    if (!machine_) {
        if (!controller) throw AssetError(source(), "the Animator has no controller");
        // Cleared because a failure while the tracks are made leaves machine_ empty, and the next
        // call then starts over. The tracks keep the controller's order, which animate() relies on
        // to find their values in the pose.
        tracks_.clear();
        for (const std::string& name : controller->objectTracks) tracks_.emplace_back(*this, name);
        machine_ = std::make_unique<StateMachine>(controller.shared());
    }
    return *machine_;
}

Humanoid* Animator::humanoid() {
    if (!humanoid_ && skeleton) humanoid_ = std::make_unique<Humanoid>(*skeleton);
    return humanoid_.get();
}

float& Animator::parameter(std::string_view name) {
    // Must come first: it throws when there is no controller, which the next line would otherwise
    // dereference.
    StateMachine& running = machine();
    const auto index = controller->findParameter(name);
    if (!index)
        throw std::runtime_error(
            concat("the Animator of ", object().path(), " has no parameter \"", name, "\""));
    return running.parameter(*index);
}

void Animator::setBool(std::string_view name, bool value) {
    parameter(name) = value ? 1 : 0;
}

void Animator::setFloat(std::string_view name, float value) {
    parameter(name) = value;
}

void Animator::setFloat(std::string_view name, float target, float dampSeconds, float deltaSeconds) {
    float& value = parameter(name);
    value = Lerp(value, target, dampingShare(dampSeconds, deltaSeconds));
}

// A trigger is a parameter like a bool, held as 1 while it is set.
void Animator::setTrigger(std::string_view name) {
    setBool(name, true);
}

void Animator::resetTriggers() {
    StateMachine& running = machine();
    for (std::size_t i = 0; i < controller->parameters.size(); ++i) {
        if (controller->parameters[i].kind == AnimatorController::Parameter::Kind::Trigger)
            running.parameter(i) = 0;
    }
}

bool Animator::getBool(std::string_view name) {
    return parameter(name) != 0;
}

float Animator::getFloat(std::string_view name) {
    return parameter(name);
}

AnimatorState Animator::state(int layer) {
    return machine().state(static_cast<std::size_t>(layer));
}

void Animator::rebind() {
    // The states that it was in when it was switched off are no longer what the bones show.
    machine().restart(isRunning() ? StateMachine::Restart::Fade : StateMachine::Restart::Cut);
}

Ref<Object> Animator::bone(HumanBone which) {
    return humanoid() ? humanoid_->bone(which) : nullptr;
}

void Animator::setLookAt(Vec3 point, LookWeights weights) {
    if (humanoid()) humanoid_->setLookAt(point, weights);
}

void Animator::setIkPosition(IkGoal goal, Vec3 point, float weight) {
    if (humanoid()) humanoid_->setGoalPosition(goal, point, weight);
}

void Animator::setIkRotation(IkGoal goal, Quat orientation, float weight) {
    if (humanoid()) humanoid_->setGoalRotation(goal, orientation, weight);
}

void Animator::animate(float seconds) {
    // Done even while held, so that lastPosition_ keeps up and the first frame afterwards does not
    // measure the whole distance moved meanwhile. Root motion applied below is counted in the next
    // frame's measurement.
    measureVelocity(seconds);
    if (!held) {
        // Travel comes on the body's axes and at the skeleton's scale, so it is scaled and turned
        // before it is added to the world position.
        const Vec3 travel = machine().advance(seconds, velocity_);
        if (applyRootMotion && travel != kZero)
            object().setPosition(position() + rotation() * (travel * (skeleton ? skeleton->scale() : kOne)));
        sendEvents();
    }
    // While held, the IK callbacks and the posing still go on with the state where it stopped.
    if (humanoid_ && isRunning()) runIkPass();
    if (!isRunning()) return;  // an event may have given the bones to a ragdoll

    const Pose& pose = machine().evaluate();
    if (humanoid_) humanoid_->apply(pose, seconds);
    // The pose holds the humanoid channels first and then one value for each object track.
    for (std::size_t i = 0; i < tracks_.size(); ++i) tracks_[i].write(pose[channel::kCount + i]);
}

void Animator::measureVelocity(float seconds) {
    if (!skeleton) return;
    const Vec3 measured = flat(position() - lastPosition_) / seconds;
    // Stored before the teleport test, so a jump spoils one frame only; the next is measured from
    // the new place, and the old velocity lasts until then. At 60 frames a second, a jump is
    // anything over a third of a metre.
    lastPosition_ = position();
    if (length(measured) > kTeleportSpeed) return;
    // Dividing by the scale turns 4 metres a second at scale 2 into 2, the speed that the clip's
    // steps have to match.
    const Vec3 own = skeleton->toLocalDirection(measured) / skeleton->scale().y;
    // Frames hold uneven numbers of physics steps. Smoothed only once, that ripple still shakes the feet.
    const float share = dampingShare(kVelocitySmoothing, seconds);
    roughVelocity_ = Lerp(roughVelocity_, own, share);
    velocity_ = Lerp(velocity_, roughVelocity_, share);
}

void Animator::sendEvents() {
    // Uses machine_ directly, since animate() has just made it. Events are taken one by one
    // because an action may call rebind() and change what the machine has left to send.
    while (const ClipEvent* event = machine_->takeEvent()) {
        if (!object().send(event->action))
            throw AssetError(source(), concat("nothing takes the clip event \"", event->action, "\""));
    }
}

void Animator::runIkPass() {
    for (const auto& component : object().components()) {
        // Asked for each component in turn, as an earlier callback may have switched this one off.
        if (component->isRunning()) component->guarded([&] { component->onAnimatorIK(); });
    }
}

}  // namespace engine
