/*
 * Walks the player to a point or a thing, opening doors and shaking off snags on the way. goTo()
 * and use() each give travel() a way to plan a route, and it plans again for every leg, since a
 * door or a sidestep changes the start. use() goes on to turn the view until the game offers the
 * thing, then taps. A battle or a panel ends any walk or turn with an Interruption from step(),
 * which callers must expect; giving up throws a Failure.
 */
#include "autoplay/Legs.h"

#include "engine/navigation/Navigation.h"
#include "game/floors/Hall_Door.h"

using namespace engine;
using namespace Tolvane;
using playtest::Failure;

namespace autoplay {
namespace {

constexpr int kMostLegs = 10;  ///< of one journey: each door and each snag begins another
constexpr int kMostLooks = 3;
constexpr float kLookSeconds = 2.0f;
constexpr float kSidestepSeconds = 0.4f;
constexpr float kDoorSeconds = 3.0f;
constexpr float kDoorSwingSeconds = 0.7f;
constexpr float kOnTarget = 3.0f;  ///< degrees

// Metres.
constexpr float kLeastHeadway = 0.4f;  ///< in a second
constexpr float kDoorHalfWidth = 1.1f;
constexpr float kProbeStep = 1.0f;
constexpr float kFarthestFromMesh = 2.0f;

float distanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = normalized(flat(to - from));
    // Clamped to the ends of the segment: from (0, 0) to (10, 0), the point (12, 3) is measured
    // from (10, 0), which gives about 3.6 and not 3.
    const float reached = clamp(dot(point - from, along), 0.0f, length(flat(to - from)));
    return length(flat(from + along * reached - point));
}

}  // namespace

void Legs::goTo(Vec3 point, float reach) {
    auto& navigation = game_.world().system<Navigation>();
    travel(point, [&]() -> std::optional<Route> {
        // An empty route means that the player is there already; no route at all sends travel() to
        // look for a door.
        if (length(flat(point - senses_.position())) <= reach) return Route{};
        const Vec3 place = navigation.samplePosition(flat(point), kFarthestFromMesh).value_or(point);
        const auto path = navigation.findPath(senses_.position(), place);
        // A path may stop short of the point, and it is good enough if its end lies within reach.
        if (!path || length(flat(path->corners.back() - point)) > reach) return std::nullopt;
        return path->corners;
    });
}

void Legs::use(Object& target) {
    const Ref<Object> goal(target);
    // Taken now, for the message below, when the target may be gone.
    const std::string name = target.path();
    // It may blow up or burn down on the way.
    for (int look = 0; goal && look < kMostLooks; ++look) {
        // If the target vanishes, the empty route ends the journey at once, and the loop ends
        // after it.
        travel(goal->position(), [&] { return goal ? pilot_.routeTo(*goal) : Route{}; });
        if (lookAt(goal)) return hands_.tap("CanvasVirtualJoystick/ButtonEquip");
        sidestep();
    }
    throw Failure(concat("no use button came up for ", name));
}

Legs::Route Legs::routeTowards(Vec3 point) const {
    auto& navigation = game_.world().system<Navigation>();
    const auto path = navigation.findPath(senses_.position(), point);
    if (path && path->complete) return path->corners;
    const auto throughDoors = navigation.findPath(senses_.position(), point, Doors::Open);
    // Failing a complete path, it goes as far as the doors allow, and failing that, straight at
    // the point.
    return throughDoors ? openPartOf(throughDoors->corners) : Route{point};
}

void Legs::travel(Vec3 goal, const std::function<std::optional<Route>()>& plan) {
    for (int leg = 0; leg < kMostLegs; ++leg) {
        if (const auto route = plan()) {
            if (follow(*route)) return;
            sidestep();
        } else if (!passDoorTowards(goal)) {
            sidestep();  // the player may stand in a nook that the mesh takes for an island
        }
    }
    throw Failure(concat("found no way from ", placeOf(senses_.position()), " to ", placeOf(goal)));
}

bool Legs::follow(Route route) {
    Vec3 secondAgo = senses_.position();
    for (int frame = 1; pilot_.follow(route); ++frame) {
        step();
        // Headway is measured once a second, over the whole second, so a brief stop does not count
        // as a snag.
        if (frame % framesIn(1.0f) != 0) continue;
        if (distance(std::exchange(secondAgo, senses_.position()), senses_.position()) < kLeastHeadway)
            return false;
    }
    pilot_.steer(kZero);
    return true;
}

void Legs::sidestep() {
    // The direction is random, so that repeated snags at one spot are not met with the same move.
    const Vec3 direction = euler(0.0f, random_.range(0.0f, 360.0f), 0.0f) * kForward;
    for (int frame = 0; frame < framesIn(kSidestepSeconds); ++frame) {
        pilot_.steer(direction);
        step();
    }
    pilot_.steer(kZero);
}

bool Legs::passDoorTowards(Vec3 goal) {
    const auto path =
        game_.world().system<Navigation>().findPath(senses_.position(), flat(goal), Doors::Open);
    if (!path) return false;
    const Ref<Object> door = firstShutDoorOn(path->corners);
    // A door that is itself the goal is left out. use() travels to the door and may come back
    // here, and would otherwise call itself for the same door over and over.
    if (door && length(flat(door->position() - goal)) > kDoorHalfWidth) {
        use(*door);
        hands_.waitUntil([this] { return senses_.states().canAction; }, kDoorSeconds);
        hands_.wait(kDoorSwingSeconds);
        return true;
    }
    // Whatever else is in the way opens by itself.
    const Vec3 before = senses_.position();
    if (!follow(openPartOf(path->corners))) sidestep();
    hands_.wait(kDoorSwingSeconds);
    // True only if the player got somewhere; otherwise travel() adds a sidestep before it plans
    // again.
    return distance(before, senses_.position()) > kLeastHeadway;
}

// The route itself will not do: it also passes through the leaves of doors that stand open.
Legs::Route Legs::openPartOf(const Route& route) const {
    auto& navigation = game_.world().system<Navigation>();
    Route open;
    Vec3 point = route.front();
    for (const Vec3 corner : route) {
        // Probes the route metre by metre and keeps the last path that was complete: an edge of
        // 3.5 metres is tried at 1, 2, 3 and 3.5. The loop relies on moveTowards() landing exactly
        // on the corner. If the first probe fails, the result is empty.
        while (point != corner) {
            point = moveTowards(point, corner, kProbeStep);
            const auto path = navigation.findPath(senses_.position(), point);
            if (!path || !path->complete) return open;
            open = path->corners;
        }
    }
    return open;
}

Ref<Object> Legs::firstShutDoorOn(const Route& route) const {
    const Objects doors = senses_.tagged(tags::Door);
    // Goes along the route from its start, so an earlier stretch wins; among several doors on one
    // stretch, the one nearest to the player does.
    for (std::size_t i = 1; i < route.size(); ++i) {
        Objects passed = doors;
        std::erase_if(passed, [&](const Ref<Object>& object) {
            const Ref<Hall_Door> door = object->get<Hall_Door>();
            return !door || door->isAutomatic || door->isOpen ||
                   distanceToSegment(object->position(), route[i - 1], route[i]) > kDoorHalfWidth;
        });
        if (!passed.empty()) return senses_.nearest(passed);
    }
    return nullptr;
}

bool Legs::lookAt(Ref<Object> target) {
    const Object& button = hands_.element("CanvasVirtualJoystick/ButtonEquip");
    for (int frame = 0; target && frame < framesIn(kLookSeconds); ++frame) {
        const float off = pilot_.turnTowards(playtest::Pilot::centerOf(*target));
        step();
        // All three have to hold in the same frame, since the button may be showing for some other
        // thing close by.
        if (off < kOnTarget && senses_.offered() == target && button.isActive()) return true;
    }
    return false;
}

void Legs::step() {
    game_.frames(1);
    // Tested after every frame of walking or turning, so that the player does not stroll on
    // through an attack.
    if (senses_.master().isBattle || senses_.master().isMoveStop) throw Interruption();
}

}  // namespace autoplay
