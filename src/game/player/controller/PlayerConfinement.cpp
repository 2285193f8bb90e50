#include "game/player/controller/PlayerConfinement.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"

using namespace engine;

namespace Kestrune {

REGISTER_COMPONENT(PlayerConfinement);

namespace {
// Metres.
constexpr float kGirth = 0.27f;  ///< a radius just inside the collider's, so that walking never comes to it
constexpr float kSkin = 0.005f;  ///< left between the ball and what stops it
constexpr float kKneeHeight = 0.4f;
constexpr float kVaultHeight = 1.4f;  ///< clears whatever can be vaulted
constexpr float kDeepestDip = 0.1f;   ///< a vault bobs this far into the floor
constexpr float kFooting = 0.01f;     ///< a rise stands on something solid that is this close under the feet

constexpr int kMostSlides = 2;
}  // namespace

void PlayerConfinement::MoveTowards(Vec3 place) const {
    object().setPosition(StopAtWalls(position(), place));
}

Sequence PlayerConfinement::CoruCheckSteps() {
    while (true) {
        co_await nextStep();
        const Vec3 allowed = StopAtFloor(StayOffCrowd(StopAtWalls(beforeStep, position())));
        if (allowed == position()) continue;
        const Vec3 back = normalized(allowed - position());
        Rigidbody& body = *get<Rigidbody>();
        body.setVelocity(body.velocity() - back * std::min(dot(body.velocity(), back), 0.0f));
        object().setPosition(allowed);
    }
}

// A ball and not a ray, or the body could be squeezed through a gap that it cannot walk back through. A crowd
// can press the ball into a wall, and a slide can end a hair from one; a sweep goes no deeper into either.
Vec3 PlayerConfinement::StopAtWalls(Vec3 from, Vec3 to) const {
    const Vec3 lift = kUp * (states->vaulting ? kVaultHeight : kKneeHeight);
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const Vec3 way = flat(to - from);
        if (way == kZero) return to;
        const auto wall = physics().sweep(from + lift, kGirth, normalized(way), length(way), solidMask);
        if (!wall) return to;

        const Vec3 outwards = normalized(flat(wall->normal));
        from += normalized(way) * std::max(wall->distance - kSkin, 0.0f);
        // Level with the ball, and no farther out: pushed off one side of a gap narrower than itself, the
        // ball would be pushed into the other, and could not walk along it.
        to += outwards * std::max(dot(from - to, outwards), 0.0f);
    }
    return from;
}

Vec3 PlayerConfinement::StopAtFloor(Vec3 place) const {
    // The floors are flat at height 0.
    const bool hasSunk = place.y < -kDeepestDip &&
                         physics().raycast(flat(place) + kUp * kDeepestDip, -kUp, kKneeHeight, solidMask);
    return hasSunk ? flat(place) : place;
}

// Pressed into a corner, the body would be pushed up the limbs one step at a time and left standing on the
// crowd, too high for its feet to find the floor and so unable to walk.
Vec3 PlayerConfinement::StayOffCrowd(Vec3 place) const {
    if (states->vaulting || place.y <= beforeStep.y) return place;
    const Vec3 knee = place + kUp * kKneeHeight;
    if (!physics().anyOverlap(knee, kKneeHeight, crowdMask)) return place;
    if (physics().sphereCast(knee, kGirth, -kUp, kKneeHeight - kGirth + kFooting, solidMask)) return place;
    return {place.x, beforeStep.y, place.z};
}

}  // namespace Kestrune
