#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

/// Metres. A shorter move of the object cannot have crossed a wall; a longer one is a teleport.
constexpr float kLongestPush = 0.75f;
/// Metres from the end of the path at which it is done; Detour only ever approaches it.
constexpr float kArrivalDistance = 0.1f;
/// Metres of height that are left to the physics, so that the two do not fight over a resting body.
constexpr float kHeightTolerance = 0.01f;
constexpr float kSlowestTurningSpeed = 0.1f;  // metres a second

}  // namespace

REGISTER_ENGINE_COMPONENT(NavMeshAgent);

bool NavMeshAgent::setDestination(Vec3 point) {
    Crowd* crowd = followObject();
    if (!crowd || !crowd->plan(*slot_, point)) return false;
    destination_ = point;
    return true;
}

float NavMeshAgent::remainingDistance() {
    Crowd* crowd = followObject();
    const float remaining = crowd ? crowd->remainingDistance(*slot_) : 0.0f;
    return remaining > kArrivalDistance ? remaining : 0.0f;
}

void NavMeshAgent::onEnable() {
    navigation().agents_.push_back(this);
    followObject();
}

void NavMeshAgent::onDisable() {
    std::erase(navigation().agents_, this);
    leaveCrowd();
    destination_.reset();
}

void NavMeshAgent::leaveCrowd() {
    if (slot_) navigation().crowd_->remove(*slot_);
    slot_.reset();
    velocity_ = kZero;
}

Crowd* NavMeshAgent::followObject() {
    Crowd* crowd = isRunning() ? navigation().crowd() : nullptr;
    if (!crowd) return nullptr;
    const Vec3 moved = position() - lastPosition_;
    if (!slot_ || length(moved) > kLongestPush) {
        snapToMesh(*crowd);
    } else if (flat(moved) != kZero) {
        crowd->slide(*slot_, position());
        lastPosition_ = position();
    }
    return slot_ ? crowd : nullptr;
}

void NavMeshAgent::snapToMesh(Crowd& crowd) {
    if (!slot_) slot_ = crowd.add(position(), radius);
    if (!slot_ || !crowd.place(*slot_, position())) return leaveCrowd();
    putObjectAt(crowd.position(*slot_));
    if (destination_ && !crowd.plan(*slot_, *destination_)) destination_.reset();
}

void NavMeshAgent::beforeCrowdMoves() {
    Crowd* crowd = followObject();
    if (!crowd) return;
    const float remaining = isStopped || !destination_ ? 0.0f : remainingDistance();
    if (destination_ && !isStopped && remaining == 0.0f) {
        destination_.reset();
        crowd->clearPath(*slot_);
    }
    crowd->setPace(*slot_, remaining > stoppingDistance ? speed : 0.0f, acceleration);
}

void NavMeshAgent::afterCrowdMoved(Crowd& crowd) {
    if (!slot_) return;
    // The others' jostling must not drag about a figure that is lying down or holding someone.
    if (isStopped) crowd.slide(*slot_, position());
    putObjectAt(crowd.position(*slot_));
    velocity_ = crowd.velocity(*slot_);
    // Facing its velocity, an agent in a throng would spin with every sidestep.
    const Vec3 heading = crowd.heading(*slot_);
    if (length(velocity_) > kSlowestTurningSpeed && heading != kZero) {
        object().setRotation(rotateTowards(rotation(), lookRotation(heading), angularSpeed * deltaTime()));
    }
}

void NavMeshAgent::putObjectAt(Vec3 meshPoint) {
    // The mesh smooths over kerbs and steps; feet belong on the real ground.
    const NavMeshSurface& surface = *navigation().surface_;
    const auto ground = physics().raycast(meshPoint + kUp * surface.stepHeight, -kUp,
                                          2.0f * surface.stepHeight, surface.layers);
    Vec3 point = ground && !ground->collider->body() ? ground->point : meshPoint;
    if (std::abs(point.y - position().y) < kHeightTolerance) point.y = position().y;
    if (!nearlyEqual(point, position())) object().setPosition(point);
    lastPosition_ = position();
}

}  // namespace engine
