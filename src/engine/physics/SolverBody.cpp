#include "engine/physics/SolverBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"

namespace engine {
namespace {

/// Slower than both of these, a body counts as resting.
constexpr float kRestingSpeed = 0.08f;  // metres a second
constexpr float kRestingSpin = 0.5f;    // radians a second
constexpr float kMaxSpin = 25.0f;       // radians a second
/// Extra angular drag from a contact or a joint; without it a bottle rolls and a limb swings for ever.
constexpr float kFrictionDrag = 2.5f;
/// Metres. No body turns more easily than a ring this wide: slim limbs would whirl and tear at their joints.
constexpr float kLeastGyrationRadius = 0.04f;
constexpr float kLeastGyrationRadiusOfBone = 0.15f;
/// Per second: how briskly a bone that goes limp starts towards the middle of its range.
constexpr float kSlumpRate = 4.0f;

float keptAfterDrag(float drag) {
    return std::max(0.0f, 1.0f - drag * Time::kStep);
}

Vec3 limited(Vec3 vector, float maxLength) {
    return moveTowards(kZero, vector, maxLength);
}

Vec3 centerOfMassOf(const SolidParts& parts) {
    Vec3 moment = kZero;
    float total = 0.0f;
    for (const SolidPart& part : parts) {
        const Vec3 half = part.local.halfSize();
        const float bulk = half.x * half.y * half.z;
        moment += part.local.center * bulk;
        total += bulk;
    }
    return total > 0.0f ? moment / total : kZero;
}

}  // namespace

SolverBody::SolverBody(Rigidbody& owner, std::span<ColliderEntry* const> attached, btDynamicsWorld& world)
    : owner_(owner),
      bone_(owner.get<RagdollBone>()),
      world_(world),
      mass_(owner.mass),
      knownPosition_(owner.position()),
      knownRotation_(owner.rotation()) {
    for (const ColliderEntry* entry : attached) {
        if (!entry->collider.isTrigger)
            parts_.push_back({entry, entry->serial, toLocal(entry->volume), shapeOf(entry->volume)});
    }
    centerOfMass_ = centerOfMassOf(parts_);
    for (const SolidPart& part : parts_) {
        shape_.addChildShape(toBullet(part.local.center - centerOfMass_, part.local.rotation),
                             part.shape.get());
    }

    btVector3 inertia;
    shape_.calculateLocalInertia(mass_, inertia);
    const float gyration = bone_ ? kLeastGyrationRadiusOfBone : kLeastGyrationRadius;
    inertia.setMax(toBullet(Vec3(mass_ * gyration * gyration)));

    bullet_ = std::make_unique<btRigidBody>(mass_, nullptr, &shape_, inertia);
    bullet_->setCenterOfMassTransform(frameOfObject());
    bullet_->setSleepingThresholds(kRestingSpeed, kRestingSpin);
    bullet_->setUserPointer(&parts_);
    frameAtStart_ = bullet_->getWorldTransform();
    world_.addRigidBody(bullet_.get());
}

SolverBody::~SolverBody() {
    dropJoint();
    world_.removeRigidBody(bullet_.get());
}

bool SolverBody::isCurrent(std::span<ColliderEntry* const> attached) const {
    /// Metres, and the same for the parts of a quaternion: well above what rounding does to a relative pose.
    constexpr float kTolerance = 0.002f;
    if (!owner_.isDynamic() || owner_.mass != mass_) return false;
    auto part = parts_.begin();
    for (const ColliderEntry* entry : attached) {
        if (entry->collider.isTrigger) continue;
        if (part == parts_.end() || part->serial != entry->serial) return false;
        const Volume local = toLocal(entry->volume);
        const float turn = std::min(length(local.rotation - part->local.rotation),
                                    length(local.rotation + part->local.rotation));
        if (!local.hasSizeOf(part->local) ||
            std::max(turn, distance(local.center, part->local.center)) > kTolerance)
            return false;
        ++part;
    }
    return part == parts_.end();
}

Volume SolverBody::toLocal(const Volume& world) const {
    const Quat back = conjugate(owner_.rotation());
    return {back * (world.center - owner_.position()), back * world.rotation, world.core, world.radius};
}

btTransform SolverBody::frameOfObject() const {
    return toBullet(owner_.position() + owner_.rotation() * centerOfMass_, owner_.rotation());
}

Volume SolverBody::volumeAtStart(const SolidPart& part) const {
    return {fromBullet(frameAtStart_(toBullet(part.local.center - centerOfMass_))),
            fromBullet(frameAtStart_.getRotation()) * part.local.rotation, part.local.core,
            part.local.radius};
}

Vec3 SolverBody::motion() const {
    return fromBullet(bullet_->getWorldTransform().getOrigin() - frameAtStart_.getOrigin());
}

void SolverBody::noteSurroundings(std::uint64_t fingerprint) {
    if (std::exchange(surroundings_, fingerprint) != fingerprint && !bullet_->isActive()) bullet_->activate();
}

void SolverBody::beginStep() {
    const bool teleported = owner_.position() != knownPosition_ || owner_.rotation() != knownRotation_;
    if (teleported) bullet_->setCenterOfMassTransform(frameOfObject());
    if (teleported || owner_.pending_.wake) bullet_->activate();
    frameAtStart_ = bullet_->getWorldTransform();
    if (bullet_->isActive()) applyForces();
    owner_.pending_ = {};
}

void SolverBody::applyForces() {
    const Rigidbody::Pending& pending = owner_.pending_;
    const Vec3 freeAxes{1.0f, owner_.freezeHeight ? 0.0f : 1.0f, 1.0f};
    const Vec3 freeTurns = owner_.freezeRotation ? kZero : kOne;
    bullet_->setLinearFactor(toBullet(freeAxes));
    bullet_->setAngularFactor(toBullet(freeTurns));

    const Vec3 fall = owner_.useGravity ? kGravity * Time::kStep : kZero;
    const Vec3 velocity = (owner_.velocity_ + pending.velocityChange + fall) * keptAfterDrag(owner_.drag);
    bullet_->setLinearVelocity(toBullet(limited(velocity * freeAxes, owner_.maxSpeed)));

    const Vec3 moment = pending.moment - cross(owner_.rotation() * centerOfMass_, pending.offCenterImpulse);
    const Vec3 spin = owner_.spin_ + fromBullet(bullet_->getInvInertiaTensorWorld() * toBullet(moment));
    const float spinKept =
        keptAfterDrag(owner_.angularDrag + (pending.touching || joint_ ? kFrictionDrag : 0.0f));
    bullet_->setAngularVelocity(toBullet(limited(spin * freeTurns * spinKept, kMaxSpin)));
}

void SolverBody::shortenMotion(float share) {
    btTransform frame = bullet_->getWorldTransform();
    frame.setOrigin(frameAtStart_.getOrigin() + toBullet(motion() * share));
    bullet_->setCenterOfMassTransform(frame);
}

void SolverBody::endStep() {
    const Vec3 velocity = fromBullet(bullet_->getLinearVelocity());
    const Vec3 spin = fromBullet(bullet_->getAngularVelocity());
    // Bullet keeps a body that is ready to sleep awake for its neighbours' sake, and fails to notice when
    // they set it moving again.
    const bool drowsy = bullet_->getActivationState() == WANTS_DEACTIVATION;
    if (drowsy && (length(velocity) > kRestingSpeed || length(spin) > kRestingSpin)) bullet_->activate();
    const bool resting = bullet_->getActivationState() != ACTIVE_TAG;
    owner_.velocity_ = resting ? kZero : velocity;
    owner_.spin_ = resting ? kZero : spin;

    Object& object = owner_.object();
    const btTransform& frame = bullet_->getWorldTransform();
    const Quat rotation = fromBullet(frame.getRotation());
    const Vec3 position = fromBullet(frame.getOrigin()) - rotation * centerOfMass_;
    // A jointed bone is only turned: a joint under strain must not leave the skeleton stretched.
    if (!joint_ && !nearlyEqual(position, object.position())) object.setPosition(position);
    if (!nearlyEqual(rotation, object.rotation())) object.setRotation(rotation);
    knownPosition_ = object.position();
    knownRotation_ = object.rotation();
}

void SolverBody::jointTo(SolverBody& parent) {
    const RagdollBone& bone = *bone_;
    const btTransform atRest = toBullet(owner_.position(), parent.owner_.rotation() * bone.restRotation());
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(*parent.bullet_, *bullet_,
                                                                  parent.frameOfObject().inverseTimes(atRest),
                                                                  toBullet(-centerOfMass_, kNoRotation));
    for (int axis = 0; axis < 3; ++axis) {
        // Bullet measures these angles the other way round. The limits give way to the pose the animation
        // left, or the limb would snap into them.
        const float now = joint->getAngle(axis);
        joint->setLimit(3 + axis, std::min(-bone.maxAngles[axis] * kDegToRad, now),
                        std::max(-bone.minAngles[axis] * kDegToRad, now));
    }
    // Left alone, a figure on straight legs would balance like a statue.
    const Vec3 slump =
        owner_.rotation() * ((bone.minAngles + bone.maxAngles) * 0.5f * kDegToRad * kSlumpRate);
    bullet_->setAngularVelocity(bullet_->getAngularVelocity() + toBullet(slump));
    world_.addConstraint(joint.get());
    joint_ = std::move(joint);
    jointParent_ = &parent;
}

void SolverBody::dropJoint() {
    if (joint_) world_.removeConstraint(joint_.get());
    joint_.reset();
    jointParent_ = nullptr;
}

}  // namespace engine
