#include "engine/physics/Ragdoll.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

constexpr float kDegreesPerUnitOfVelocity = 0.3f;
constexpr float kWidestSwing = 40.0f;  // degrees
/// The swing out takes this long when the hit's velocity equals the time modifier.
constexpr float kNominalOutSeconds = 0.12f;
constexpr float kShortestOutSeconds = 0.05f;
constexpr float kLongestOutSeconds = 0.2f;
/// Each bone towards the pelvis takes this share of the one before it.
constexpr float kShareOfParent = 0.55f;

}  // namespace

REGISTER_ENGINE_COMPONENT(RagdollBone);
REGISTER_ENGINE_COMPONENT(Ragdoll);

Ref<Ragdoll> RagdollBone::ragdoll() const {
    return object().getInParents<Ragdoll>();
}

void RagdollBone::onCreate() {
    if (const Ref<Object> parent = object().parent()) parentBone_ = parent->getInParents<RagdollBone>();
    if (parentBone_) restRotation_ = conjugate(parentBone_->rotation()) * rotation();
}

void Ragdoll::startHitReaction(RagdollBone& bone, Vec3 velocity) {
    const Ref<Rigidbody> body = bone.get<Rigidbody>();
    if (!isRunning() || time().now < nextHitTime_ || (body && body->isDynamic())) return;
    nextHitTime_ = time().now + hitInterval;

    const Ref<Collider> collider = bone.get<Collider>();
    const Vec3 struck = collider ? collider->volume().center : bone.position();
    const float strength = length(velocity);
    const float outSeconds = clamp(kNominalOutSeconds * strength / std::max(hitReactionTimeModifier, 1.0f),
                                   kShortestOutSeconds, kLongestOutSeconds);
    float degrees = std::min(strength * kDegreesPerUnitOfVelocity, kWidestSwing);
    // The topmost bone carries the feet, which must stay on the ground.
    for (Ref<RagdollBone> at = bone; at->parentBone(); at = at->parentBone()) {
        const Vec3 axis = at->object().toLocalDirection(normalized(cross(struck - at->position(), velocity)));
        if (axis != kZero)
            swings_.push_back({at, axis, degrees, outSeconds, std::max(blendTime, outSeconds)});
        degrees *= kShareOfParent;
    }
}

float Ragdoll::Swing::weight() const {
    if (age < outSeconds) return std::sin(age / outSeconds * kPi * 0.5f);
    return 1.0f - glm::smoothstep(0.0f, backSeconds, age - outSeconds);
}

void Ragdoll::onLateUpdate() {
    undoSwings();
    std::erase_if(swings_, [](const Swing& swing) {
        if (!swing.bone || swing.age >= swing.outSeconds + swing.backSeconds) return true;
        const Ref<Rigidbody> body = swing.bone->get<Rigidbody>();
        return body && body->isDynamic();
    });
    for (Swing& swing : swings_) {
        Object& bone = swing.bone->object();
        swing.age += deltaTime();
        swing.before = bone.localRotation();
        bone.setLocalRotation(swing.before * rotationAbout(swing.axis, swing.degrees * swing.weight()));
        swing.after = bone.localRotation();
    }
}

void Ragdoll::onDisable() {
    undoSwings();
    swings_.clear();
}

// A bone that nothing has posed since the last frame (its animator is held, or has no track for it) still
// carries that frame's swing, which must not pile up.
void Ragdoll::undoSwings() {
    for (std::size_t i = swings_.size(); i-- > 0;) {
        const Swing& swing = swings_[i];
        if (!swing.bone || swing.age == 0.0f) continue;
        Object& bone = swing.bone->object();
        if (nearlyEqual(bone.localRotation(), swing.after)) bone.setLocalRotation(swing.before);
    }
}

}  // namespace engine
