#include "engine/physics/Solver.h"

#include <algorithm>

#include "engine/physics/Ragdoll.h"
#include "engine/physics/TouchReporter.h"
#include "engine/scene/Stopwatch.h"

namespace engine {
namespace {

constexpr int kSolverIterations = 16;
constexpr float kSecondsUntilSleep = 0.4f;
/// Metres that a resting body sinks into its support, so that the contact does not flicker.
constexpr float kRestingDepth = 0.001f;
constexpr float kShareOfOverlapUndonePerStep = 0.4f;
constexpr float kSlowestBounce = 1.0f;  // metres a second
/// Metres within which surfaces count as touching, and within which a collider is handed to Bullet.
constexpr float kTouchingGap = 0.005f;
constexpr float kNeighbourGap = 0.05f;
/// The sphere swept against tunnelling, as a share of the collider's inner radius. The rest is how deep a
/// stopped body is left in the surface, for the solver to find the contact there.
constexpr float kSweptShare = 0.75f;
constexpr float kGrazingCosine = 0.9f;

const SolidParts& partsOf(const btCollisionObject* object) {
    return *static_cast<const SolidParts*>(object->getUserPointer());
}

/// Bullet leaves the index undefined for a shape that is no compound.
int partIndex(const btCollisionObject* object, int childIndex) {
    return partsOf(object).size() == 1 ? 0 : childIndex;
}

const ColliderEntry& entryAt(const btCollisionObject* object, int childIndex) {
    return *partsOf(object)[partIndex(object, childIndex)].entry;
}

float combined(float a, Combine modeA, float b, Combine modeB) {
    switch (std::max(modeA, modeB)) {
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
        case Combine::Average: break;
    }
    return (a + b) * 0.5f;
}

/// Floors and walls are made of many boxes, and a body gliding over them would trip on every seam: a contact
/// that only grazes an edge of scenery counts as one with the face beside it.
void alignWithFace(btVector3& normal, const ColliderEntry& scenery) {
    if (scenery.body || scenery.volume.radius > 0.0f) return;
    const glm::mat3 faces = mat3_cast(scenery.volume.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        const float cosine = dot(faces[axis], fromBullet(normal));
        if (std::abs(cosine) > kGrazingCosine) normal = toBullet(faces[axis] * glm::sign(cosine));
    }
}

/// Bullet keeps a contact fixed to the surface, so a round body rolls as if it had corners, and their kicks
/// keep it going for ever. This moves `point` to where the round side now faces `towards`, and returns how
/// much nearer that is.
float keepUnderneath(btVector3& point, const btVector3& towards, const btCollisionObject* object,
                     int childIndex) {
    const int index = partIndex(object, childIndex);
    const Volume& part = partsOf(object)[index].local;
    if (part.radius == 0.0f || !object->getCollisionShape()->isCompound()) return 0.0f;
    const auto& compound = static_cast<const btCompoundShape&>(*object->getCollisionShape());
    const btTransform frame = object->getWorldTransform() * compound.getChildTransform(index);
    const btVector3 onCore(0.0f, clamp(frame.invXform(point).y(), -part.core.y, part.core.y), 0.0f);
    const btVector3 before = std::exchange(point, frame(onCore) + towards * part.radius);
    return (point - before).dot(towards);
}

int depthOf(const Object& object) {
    int depth = 0;
    for (Ref<Object> at = object.parent(); at; at = at->parent()) ++depth;
    return depth;
}

/// Asked every step, unlike a broadphase filter, so a new layer or parent counts at once.
class LayerAwareDispatcher : public btCollisionDispatcher {
public:
    LayerAwareDispatcher(btCollisionConfiguration& configuration, const ColliderIndex& colliders)
        : btCollisionDispatcher(&configuration), colliders_(colliders) {
        // Scaled to a small item, the reach of a contact is less than it falls in a step: it would never
        // settle.
        setDispatcherFlags(getDispatcherFlags() & ~CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        for (const SolidPart& partA : partsOf(a)) {
            for (const SolidPart& partB : partsOf(b)) {
                if (colliders_.canMeet(*partA.entry, *partB.entry)) return true;
            }
        }
        return false;
    }

private:
    const ColliderIndex& colliders_;
};

/// What Bullet's world needs to exist before it does.
struct BulletServices {
    explicit BulletServices(const ColliderIndex& colliders) : dispatcher(configuration, colliders) {}

    btDefaultCollisionConfiguration configuration;
    LayerAwareDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

}  // namespace

/// Gives each contact the material of its two colliders, where Bullet knows only one for a whole body.
class Solver::BulletWorld : private BulletServices, public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::operator new;
    using btDiscreteDynamicsWorld::operator delete;

    explicit BulletWorld(const ColliderIndex& colliders)
        : BulletServices(colliders),
          btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration),
          colliders_(colliders) {
        gDeactivationTime = kSecondsUntilSleep;
        m_gravity.setZero();  // SolverBody applies it, before the drag
        m_solverInfo.m_numIterations = kSolverIterations;
        m_solverInfo.m_linearSlop = kRestingDepth;
        m_solverInfo.m_erp2 = kShareOfOverlapUndonePerStep;
        m_solverInfo.m_restitutionVelocityThreshold = kSlowestBounce;
        // Overlaps are undone by moving bodies, never by giving them speed.
        m_solverInfo.m_splitImpulsePenetrationThreshold = 0.0f;
    }

    std::span<btPersistentManifold*> manifolds() {
        return {dispatcher.getInternalManifoldPointer(),
                static_cast<std::size_t>(dispatcher.getNumManifolds())};
    }

private:
    void solveConstraints(btContactSolverInfo& info) override {
        for (btPersistentManifold* manifold : manifolds()) prepare(*manifold);
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

    void prepare(btPersistentManifold& manifold) const {
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            const ColliderEntry& a = entryAt(manifold.getBody0(), point.m_index0);
            const ColliderEntry& b = entryAt(manifold.getBody1(), point.m_index1);
            if (!colliders_.canMeet(a, b)) return manifold.clearManifold();
            btVector3& normal = point.m_normalWorldOnB;
            alignWithFace(normal, a.body ? b : a);
            point.m_distance1 -=
                keepUnderneath(point.m_positionWorldOnA, -normal, manifold.getBody0(), point.m_index0);
            point.m_distance1 -=
                keepUnderneath(point.m_positionWorldOnB, normal, manifold.getBody1(), point.m_index1);
            const PhysicsMaterial& ofA = a.collider.material;
            const PhysicsMaterial& ofB = b.collider.material;
            point.m_combinedFriction =
                combined(ofA.friction, ofA.frictionCombine, ofB.friction, ofB.frictionCombine);
            point.m_combinedRestitution =
                combined(ofA.bounciness, ofA.bounceCombine, ofB.bounciness, ofB.bounceCombine);
        }
    }

    const ColliderIndex& colliders_;
};

/// A solid collider without a dynamic body, while one is near it.
class Solver::Obstacle {
public:
    Obstacle(const ColliderEntry& entry, btCollisionWorld& world, Stopwatch& libraryTime)
        : world_(world), libraryTime_(libraryTime) {
        parts_.push_back({&entry, entry.serial, entry.volume, shapeOf(entry.volume)});
        bullet_.setCollisionShape(parts_.front().shape.get());
        bullet_.setUserPointer(&parts_);
        bullet_.setActivationState(ISLAND_SLEEPING);
        moveTo(entry.volume);
        libraryTime_.measure([&] {
            world_.addCollisionObject(&bullet_, btBroadphaseProxy::StaticFilter,
                                      ~btBroadphaseProxy::StaticFilter);
        });
    }
    ~Obstacle() {
        libraryTime_.measure([&] { world_.removeCollisionObject(&bullet_); });
    }
    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;

    bool hasSizeOf(const Volume& volume) const { return parts_.front().local.hasSizeOf(volume); }
    void moveTo(const Volume& volume) { bullet_.setWorldTransform(toBullet(volume.center, volume.rotation)); }

    bool wanted = false;

private:
    btCollisionWorld& world_;
    Stopwatch& libraryTime_;
    SolidParts parts_;
    btCollisionObject bullet_;
};

Solver::Solver(ColliderIndex& colliders, Stopwatch& libraryTime)
    : colliders_(colliders), libraryTime_(libraryTime), world_(std::make_unique<BulletWorld>(colliders)) {}

Solver::~Solver() = default;

void Solver::add(Rigidbody& body) {
    members_.push_back({&body, nullptr});
}

void Solver::remove(Rigidbody& body) {
    const auto member = std::ranges::find(members_, &body, &Member::owner);
    dropBody(*member);
    members_.erase(member);
}

void Solver::step(TouchReporter& touches) {
    matchBodies();
    matchObstacles();
    for (SolverBody* body : dynamic_) body->beginStep();
    matchJoints();
    libraryTime_.measure([&] { world_->stepSimulation(Time::kStep, 0); });
    for (SolverBody* body : dynamic_) stopTunnelling(*body, touches);
    collectContacts(touches);
    for (SolverBody* body : dynamic_) body->endStep();
    // What merely rides on a body, such as a figure's hit boxes, is left for the next step or query.
    for (const Member& member : members_) {
        if (member.body) colliders_.refresh(*member.owner);
    }
}

void Solver::matchBodies() {
    std::vector<std::pair<int, std::size_t>> byDepth;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        Member& member = members_[i];
        if (!member.body && !member.owner->isDynamic()) continue;
        const auto attached = colliders_.attachedTo(*member.owner);
        if (member.body && !member.body->isCurrent(attached)) dropBody(member);
        if (!member.owner->isDynamic()) {
            member.owner->stop();  // for tools, which write the field without setKinematic()
            continue;
        }
        if (!member.body) member.body = std::make_unique<SolverBody>(*member.owner, attached, *world_);
        byDepth.emplace_back(depthOf(member.owner->object()), i);
    }
    std::ranges::sort(byDepth);
    dynamic_.clear();
    for (const auto& [depth, index] : byDepth) dynamic_.push_back(members_[index].body.get());
}

void Solver::dropBody(Member& member) {
    if (!member.body) return;
    for (const Member& other : members_) {
        if (other.body && other.body->jointParent() == member.body.get()) other.body->dropJoint();
    }
    member.body.reset();
}

void Solver::matchJoints() {
    for (SolverBody* body : dynamic_) {
        if (body->jointParent() || !body->bone() || !body->bone()->parentBone()) continue;
        const auto parent = std::ranges::find(dynamic_, body->bone()->parentBone(), &SolverBody::bone);
        if (parent != dynamic_.end()) body->jointTo(**parent);
    }
}

void Solver::matchObstacles() {
    for (SolverBody* body : dynamic_) {
        std::uint64_t fingerprint = 0;
        for (SolidPart& part : body->parts()) {
            const Volume& volume = part.entry->volume;
            const Vec3 reach = part.entry->reach + kNeighbourGap;
            colliders_.forEachNear(
                volume.center, reach, colliders_.contactMask(*part.entry), part.nearby,
                [&](const ColliderEntry& other) {
                    if (any(greaterThan(abs(other.volume.center - volume.center), reach + other.reach)))
                        return;
                    if (!colliders_.canMeet(*part.entry, other) || other.collider.isTrigger) return;
                    // Among themselves, dynamic bodies wake each other.
                    const bool isDynamic = other.body && other.body->isDynamic();
                    fingerprint += other.serial * other.serial + (isDynamic ? 0 : other.moves + 1);
                    if (!isDynamic) admitObstacle(other);
                });
        }
        body->noteSurroundings(fingerprint);
    }
    std::erase_if(obstacles_, [](const auto& entry) { return !std::exchange(entry.second->wanted, false); });
}

void Solver::admitObstacle(const ColliderEntry& entry) {
    std::unique_ptr<Obstacle>& obstacle = obstacles_[entry.serial];
    if (obstacle && obstacle->wanted) return;
    if (!obstacle || !obstacle->hasSizeOf(entry.volume))
        obstacle = std::make_unique<Obstacle>(entry, *world_, libraryTime_);
    obstacle->moveTo(entry.volume);
    obstacle->wanted = true;
}

// Bullet sweeps only bodies of one bare convex shape, and ours are compounds.
void Solver::stopTunnelling(SolverBody& body, TouchReporter& touches) {
    const float travel = length(body.motion());
    const Vec3 direction = normalized(body.motion());
    std::optional<ColliderIndex::Impact> first;
    const ColliderEntry* striker = nullptr;
    for (const SolidPart& part : body.parts()) {
        const float innerRadius = part.local.innerRadius();
        if (travel <= innerRadius * (1.0f - kSweptShare)) continue;
        const auto isInTheWay = [&](const ColliderEntry& other) {
            return !other.collider.isTrigger && colliders_.canMeet(*part.entry, other);
        };
        // The tip stops an arrow at the surface; the middle holds back a plank that tumbles over its tip.
        const Volume volume = body.volumeAtStart(part);
        for (const Vec3& origin : {volume.leadingCenter(direction), volume.center}) {
            const float range = first ? first->distance : travel;
            if (const auto impact = colliders_.cast(origin, innerRadius * kSweptShare, direction, range,
                                                    colliders_.contactMask(*part.entry), isInTheWay)) {
                first = impact;
                striker = part.entry;
            }
        }
    }
    if (!first) return;
    body.shortenMotion(first->distance / travel);
    touches.addContact(*striker, *first->entry, first->point, first->normal);
}

void Solver::collectContacts(TouchReporter& touches) {
    for (const btPersistentManifold* manifold : world_->manifolds()) {
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0.0f) continue;
            const ColliderEntry& a = entryAt(manifold->getBody0(), point.m_index0);
            const ColliderEntry& b = entryAt(manifold->getBody1(), point.m_index1);
            const Vec3 midway = fromBullet(point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            touches.addContact(a, b, midway, fromBullet(point.m_normalWorldOnB));
            for (const ColliderEntry* entry : {&a, &b}) {
                if (entry->body) entry->body->pending_.touching = true;
            }
            break;
        }
    }
}

}  // namespace engine
