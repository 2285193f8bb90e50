#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/physics/ColliderIndex.h"
#include "engine/scene/Stopwatch.h"

namespace engine {

/// Gathers what touches in a step, compares it with the step before and sends the enter and exit
/// callbacks, in an order that depends on the game alone. Private to this folder.
class TouchReporter {
public:
    /// `normal` points from `b` towards `a`. A pair may be added more than once; the first counts.
    void addContact(const ColliderEntry& a, const ColliderEntry& b, Vec3 point, Vec3 normal);
    /// The time spent in Bullet's distance test is added to `libraryTime`.
    void addTriggerOverlaps(const ColliderIndex& colliders, Stopwatch& libraryTime);
    /// Ends the step. Game code runs from here.
    void report();

private:
    enum class Stage : std::uint8_t { Enter, Exit };

    struct Side {
        std::uint64_t serial;
        Ref<Collider> collider;
        Ref<Rigidbody> body;

        explicit Side(const ColliderEntry& entry);
        /// Not switched off since, however briefly.
        bool isCurrent() const;
    };

    struct Touch {
        Side older;
        Side newer;
        bool isTrigger;
        Vec3 point;
        Vec3 normal;        ///< from `newer` towards `older`
        std::size_t order;  ///< of being added

        auto key() const { return std::tuple(older.serial, newer.serial, isTrigger); }
    };

    void add(const ColliderEntry& a, const ColliderEntry& b, bool isTrigger, Vec3 point, Vec3 normal);
    static void send(const Touch& touch, Stage stage);
    static void tell(const Side& side, bool isTrigger, Stage stage, const Collision& collision);

    std::vector<Touch> previous_;
    std::vector<Touch> current_;
};

}  // namespace engine
