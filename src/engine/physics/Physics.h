#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Stopwatch.h"
#include "engine/scene/System.h"

namespace engine {

class ColliderIndex;
class Solver;
class TouchReporter;

inline constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

/// What a cast met. Safe to keep, and to pass to a sequence.
struct Hit {
    Ref<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kZero;
    float distance = 0.0f;  ///< metres the ray or the sphere's centre travelled

    /// The collider's own object.
    Object& object() const { return collider->object(); }
};

/// Casts pass through triggers unless asked, so that no zone ever stops a shot or a sight line.
enum class Triggers : std::uint8_t { Ignore, Hit };

/// Bodies, contacts and spatial queries. Queries see every switch, layer change and move at once.
///
///     if (const auto hit = physics().raycast(position(), object().forward(), range, layers)) ...
class Physics : public System {
public:
    explicit Physics(World& world);
    ~Physics() override;

    /// The nearest hit. A cast ignores any collider it starts in, and misses when its length or its direction
    /// is zero. `direction` may have any length.
    std::optional<Hit> raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = LayerMask::all(),
                               Triggers triggers = Triggers::Ignore);
    std::optional<Hit> linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::all(),
                                Triggers triggers = Triggers::Ignore);
    std::optional<Hit> sphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                  LayerMask layers = LayerMask::all(), Triggers triggers = Triggers::Ignore);
    /// Where a body moved by hand must stop: a sphere cast that a collider it already overlaps stops at once
    /// if it heads deeper, so that no run of small moves works the body into a wall. Triggers never stop it.
    std::optional<Hit> sweep(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers);

    /// The colliders that a sphere touches, triggers too, in the order in which they were switched on.
    std::vector<Ref<Collider>> overlap(Vec3 center, float radius, LayerMask layers = LayerMask::all());
    bool anyOverlap(Vec3 center, float radius, LayerMask layers = LayerMask::all());

    /// Wall-clock seconds spent in Bullet's simulation and tree updates since the start, for benchmarks.
    double librarySeconds() const { return libraryTime_.seconds(); }

private:
    friend class Collider;
    friend class Rigidbody;

    void step() override;
    void sceneBuilt() override;
    std::optional<Hit> cast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers,
                            Triggers triggers, Overlaps overlaps);

    Stopwatch libraryTime_;
    std::unique_ptr<ColliderIndex> colliders_;
    std::unique_ptr<Solver> solver_;
    std::unique_ptr<TouchReporter> touches_;
};

}  // namespace engine
