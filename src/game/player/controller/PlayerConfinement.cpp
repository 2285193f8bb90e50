#include "game/player/controller/PlayerConfinement.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"

using namespace engine;

namespace Kestrune {

REGISTER_COMPONENT(PlayerConfinement);

namespace {
// Metres.
constexpr float kKneeHeight = 0.4f;
constexpr float kVaultHeight = 1.1f;  ///< above whatever can be vaulted
constexpr float kWallMargin = 0.2f;   ///< less than the collider's radius, so that walking never comes to it
constexpr float kDeepestDip = 0.1f;   ///< a vault bobs this far into the floor
}  // namespace

void PlayerConfinement::MoveTowards(Vec3 place) const {
    object().setPosition(StopAtWalls(position(), place));
}

Sequence PlayerConfinement::CoruCheckSteps() {
    while (true) {
        co_await nextStep();
        const Vec3 allowed = StopAtFloor(StopAtWalls(beforeStep, position()));
        if (allowed == position()) continue;
        object().setPosition(allowed);
        get<Rigidbody>()->setVelocity(kZero);
    }
}

Vec3 PlayerConfinement::StopAtWalls(Vec3 from, Vec3 to) const {
    const Vec3 way = flat(to - from);
    if (way == kZero) return to;
    const Vec3 ahead = normalized(way);
    const float height = states->vaulting ? kVaultHeight : kKneeHeight;
    const auto wall = physics().raycast(from + kUp * height, ahead, length(way) + kWallMargin, solidMask);
    return wall ? to - way + ahead * std::max(wall->distance - kWallMargin, 0.0f) : to;
}

Vec3 PlayerConfinement::StopAtFloor(Vec3 place) const {
    // The floors are flat at height 0.
    const bool hasSunk = place.y < -kDeepestDip &&
                         physics().raycast(flat(place) + kUp * kDeepestDip, -kUp, kKneeHeight, solidMask);
    return hasSunk ? flat(place) : place;
}

}  // namespace Kestrune
