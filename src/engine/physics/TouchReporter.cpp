/*
 * Turns what touches in a physics step into enter and exit callbacks. Contacts and trigger
 * overlaps both reach current_ through add(), in whatever order they are found; report() sorts
 * that list, drops repeats, compares it with previous_ by key and sends the differences, after
 * which current_ becomes previous_. A step's touches must therefore all be added before report().
 * A Touch keeps serials and references instead of the ColliderEntry, and both sides are checked
 * against their colliders' present entries before anyone is told.
 */
#include "engine/physics/TouchReporter.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

bool overlaps(const Volume& a, const Volume& b, Stopwatch& libraryTime) {
    // Settles the usual case, a small thing inside a room, at a fraction of the cost.
    if (a.touchesSphere(b.center, b.innerRadius())) return true;
    // The half diagonal of the core plus the radius gives a sphere that encloses b, so a miss here
    // rules out any overlap.
    if (!a.touchesSphere(b.center, length(b.core) + b.radius)) return false;

    return libraryTime.measure([&] {
        btBoxShape coreA(toBullet(a.core));
        btBoxShape coreB(toBullet(b.core));
        // Without margins the boxes are the bare cores. The radii come in at the end: cores 0.5
        // apart with radii 0.2 and 0.3 just touch. Distance() returns false when it finds no gap
        // between the cores, which counts as overlapping.
        coreA.setMargin(0.0f);
        coreB.setMargin(0.0f);
        btGjkEpaSolver2::sResults apart{};
        const bool separate =
            btGjkEpaSolver2::Distance(&coreA, toBullet(a.center, a.rotation), &coreB,
                                      toBullet(b.center, b.rotation), toBullet(a.center - b.center), apart);
        return !separate || apart.distance <= a.radius + b.radius;
    });
}

}  // namespace

TouchReporter::Side::Side(const ColliderEntry& entry)
    : serial(entry.serial), collider(entry.collider), body(entry.body) {}

bool TouchReporter::Side::isCurrent() const {
    return collider && collider->entry_ && collider->entry_->serial == serial;
}

void TouchReporter::addContact(const ColliderEntry& a, const ColliderEntry& b, Vec3 point, Vec3 normal) {
    add(a, b, false, point, normal);
}

void TouchReporter::add(const ColliderEntry& a, const ColliderEntry& b, bool isTrigger, Vec3 point,
                        Vec3 normal) {
    // The lower serial goes first, so a pair has one key whichever way round it is found. Given
    // serials 7 and 3, it is stored as 3 and 7 with the normal flipped.
    if (a.serial < b.serial) {
        current_.push_back({Side(a), Side(b), isTrigger, point, normal, current_.size()});
    } else {
        current_.push_back({Side(b), Side(a), isTrigger, point, -normal, current_.size()});
    }
}

void TouchReporter::addTriggerOverlaps(const ColliderIndex& colliders, Stopwatch& libraryTime) {
    for (const auto& trigger : colliders.all()) {
        if (!trigger->collider.isTrigger) continue;
        const Volume& zone = trigger->volume;
        const auto among = trigger->body ? ColliderIndex::Among::All : ColliderIndex::Among::Attached;
        colliders.forEachNear(
            zone.center, trigger->reach, colliders.contactMask(*trigger), among,
            [&](const ColliderEntry& other) {
                // Point and normal stay zero because the trigger callbacks are handed only the
                // other collider.
                if (colliders.canMeet(*trigger, other) && overlaps(zone, other.volume, libraryTime))
                    add(*trigger, other, true, kZero, kZero);
            });
    }
}

void TouchReporter::report() {
    // Sorting by order within a key makes unique() keep the touch added first. The binary searches
    // below rely on this sorting too, in previous_ as well, which was sorted a step earlier.
    std::ranges::sort(current_, {}, [](const Touch& touch) { return std::pair(touch.key(), touch.order); });
    const auto repeats = std::ranges::unique(current_, {}, &Touch::key);
    current_.erase(repeats.begin(), repeats.end());

    // Exits come first, so that a body going from one room to the next is never in both.
    for (const Touch& touch : previous_) {
        if (touch.isTrigger && !std::ranges::binary_search(current_, touch.key(), {}, &Touch::key))
            send(touch, Stage::Exit);
    }
    for (const Touch& touch : current_) {
        if (!std::ranges::binary_search(previous_, touch.key(), {}, &Touch::key)) send(touch, Stage::Enter);
    }
    std::swap(previous_, current_);
    current_.clear();
}

void TouchReporter::send(const Touch& touch, Stage stage) {
    // An earlier callback of the same report may have switched a collider off. Then neither side
    // is told, not even of an exit.
    if (!touch.older.isCurrent() || !touch.newer.isCurrent()) return;
    tell(touch.older, touch.isTrigger, stage, {touch.newer.collider, touch.point, touch.normal});
    tell(touch.newer, touch.isTrigger, stage, {touch.older.collider, touch.point, -touch.normal});
}

void TouchReporter::tell(const Side& side, bool isTrigger, Stage stage, const Collision& collision) {
    const auto tellObject = [&](const Object& object) {
        for (const auto& component : object.components()) {
            // Asked again before each component, since the one before may have deactivated the
            // object.
            if (!object.isActive()) return;
            component->guarded([&] {
                if (!isTrigger) return component->onCollisionEnter(collision);
                stage == Stage::Enter ? component->onTriggerEnter(*collision.collider)
                                      : component->onTriggerExit(*collision.collider);
            });
        }
    };
    const Object& own = side.collider->object();
    tellObject(own);
    if (side.body && &side.body->object() != &own) tellObject(side.body->object());
}

}  // namespace engine
