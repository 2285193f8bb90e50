/*
 * Answers casts and overlaps from the ColliderIndex and runs the physics step. Each query first
 * refreshes the layers it asks about, so it sees moves made since the last step, while other
 * layers keep theirs pending. The ray and sphere casts and sweep() all end in cast(), and both
 * overlap queries in forEachInSphere().
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Solver.h"
#include "engine/physics/TouchReporter.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

template <class Visit>
void forEachInSphere(ColliderIndex& colliders, Vec3 center, float radius, LayerMask layers, Visit visit) {
    colliders.refresh(layers);
    colliders.forEachNear(center, Vec3(radius), layers, ColliderIndex::Among::All,
                          [&](const ColliderEntry& entry) {
                              // The walk goes by boxes, which are wider than the shapes, so the
                              // exact test decides.
                              if (entry.volume.touchesSphere(center, radius)) visit(entry);
                          });
}

}  // namespace

Physics& Component::physics() const {
    return world().system<Physics>();
}

// The index keeps a reference to libraryTime_, and the solver is given both, so the members must
// stay declared in this order.
Physics::Physics(World& world)
    : System(world),
      colliders_(std::make_unique<ColliderIndex>(world.project(), libraryTime_)),
      solver_(std::make_unique<Solver>(*colliders_, libraryTime_)),
      touches_(std::make_unique<TouchReporter>()) {}

Physics::~Physics() = default;

std::optional<Hit> Physics::raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                    Triggers triggers) {
    return sphereCast(origin, 0.0f, direction, length, layers, triggers);
}

std::optional<Hit> Physics::linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // cast() normalizes the direction, so the distance has to be passed as the length. Equal
    // points give a miss.
    return raycast(from, to - from, distance(from, to), layers, triggers);
}

std::optional<Hit> Physics::sphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                       LayerMask layers, Triggers triggers) {
    return cast(origin, radius, direction, length, layers, triggers, Overlaps::Pass);
}

std::optional<Hit> Physics::sweep(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers) {
    return cast(origin, radius, direction, length, layers, Triggers::Ignore, Overlaps::Block);
}

std::optional<Hit> Physics::cast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers,
                                 Triggers triggers, Overlaps overlaps) {
    // Distances along the path are in metres only for a unit direction. `length` is not rescaled:
    // direction (0, 0, 5) with length 2 reaches 2 m.
    direction = normalized(direction);
    if (length <= 0.0f || direction == kZero) return std::nullopt;
    colliders_->refresh(layers);
    const auto impact = colliders_->cast(
        origin, radius, direction, length, layers,
        [&](const ColliderEntry& entry) { return triggers == Triggers::Hit || !entry.collider.isTrigger; },
        overlaps);
    if (!impact) return std::nullopt;
    return Hit{impact->entry->collider, impact->point, impact->normal, impact->distance};
}

std::vector<Ref<Collider>> Physics::overlap(Vec3 center, float radius, LayerMask layers) {
    std::vector<const ColliderEntry*> entries;
    forEachInSphere(*colliders_, center, radius, layers,
                    [&](const ColliderEntry& entry) { entries.push_back(&entry); });
    // The walk's order depends on the shape of the trees; sorting by serial gives the order of
    // switching on.
    std::ranges::sort(entries, {}, &ColliderEntry::serial);
    std::vector<Ref<Collider>> found;
    found.reserve(entries.size());
    for (const ColliderEntry* entry : entries) found.emplace_back(entry->collider);
    return found;
}

bool Physics::anyOverlap(Vec3 center, float radius, LayerMask layers) {
    bool found = false;
    forEachInSphere(*colliders_, center, radius, layers,
                    [&](const ColliderEntry& /*entry*/) { found = true; });
    return found;
}

void Physics::step() {
    // The solver and the trigger pass both read the index, so it has to catch up with all moves
    // first. Reporting comes last, once both have added their touches.
    colliders_->refresh();
    solver_->step(*touches_);
    touches_->addTriggerOverlaps(*colliders_, libraryTime_);
    touches_->report();
}

void Physics::sceneBuilt() {
    // Colliders were inserted one at a time while the scene was built, so the trees are worth
    // rebuilding once here.
    colliders_->rebalance();
}

}  // namespace engine
