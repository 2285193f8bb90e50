/*
 * Finds a route to a place from which an object can be used, walks it and turns the view onto the
 * object. walk() plans with routeTo(), then alternates follow() with a frame of the game, and ends
 * in aim(). Steering is relative to the camera, so stick or keys are worked out anew from where
 * the camera looks now. The Pilot keeps no state but its Playtest: a route belongs to the caller,
 * and the controls stay as they were last set until another call changes them.
 */
#include "playtest/Pilot.h"

#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "playtest/Playtest.h"

using namespace engine;

namespace playtest {
namespace {

// Metres.
constexpr float kEyeHeight = 1.5f;
constexpr float kNearestUse = 0.6f;  // any nearer and the view, over the shoulder, cannot be put on it
constexpr float kFarthestUse = 1.2f;
constexpr float kShoulderRoom = 0.7f;
constexpr float kCornerReached = 0.3f;
constexpr float kGoalReached = 0.25f;
constexpr float kLookAhead = 10.0f;

// The places tried around a target lie on rings, metres from its middle.
constexpr std::array kRings{0.95f, 1.4f, 1.9f, 2.4f, 3.0f};
constexpr int kPlacesOnRing = 16;
constexpr float kOffMesh = 0.3f;

// The view is steered by what it shows. Overrating the sensitivity a little keeps it from overshooting.
constexpr float kDegreesPerSwipePixel = 0.5f;
constexpr float kDegreesPerMousePixel = 0.2f;
constexpr float kFastestTurn = 16.0f;  // degrees a frame
constexpr float kOnTarget = 0.4f;      // degrees
constexpr float kNearTarget = 2.0f;    // a camera that a wall keeps pushing in never comes to rest

// A heading 20° to the right of the view gives 0.34 sideways and holds W alone; at 30° it is 0.5,
// and D is held too.
constexpr float kKeyThreshold = 0.38f;  // sin 22.5°, which parts the eight directions that keys can give
constexpr int kFramesPerPlan = 15;
constexpr int kAimingFrames = 8 * Playtest::kFramesPerSecond;
constexpr int kExactAimingFrames = 3 * Playtest::kFramesPerSecond;
constexpr int kSteadyFrames = 4;
constexpr int kNoticeFrames = 8;  // for the game's detectors, which look five times a second

// In degrees: yaw runs from +z towards +x, and elevation is positive upwards. (1, 1, 0) gives 90
// and 45.
Vec2 yawAndElevation(Vec3 direction) {
    return Vec2(std::atan2(direction.x, direction.z), std::atan2(direction.y, length(flat(direction)))) *
           kRadToDeg;
}

float lengthOf(const std::vector<Vec3>& route) {
    float total = 0.0f;
    for (std::size_t i = 1; i < route.size(); ++i) total += distance(route[i - 1], route[i]);
    return total;
}

}  // namespace

Input& Pilot::input() const {
    return playtest_.world().system<Input>();
}

Object& Pilot::player() const {
    return playtest_.object("@Player");
}

Object& Pilot::camera() const {
    return playtest_.object("@MainCamera");
}

Vec3 Pilot::centerOf(const Object& target) {
    const Ref<Collider> collider = target.getInChildren<Collider>();
    return collider ? collider->object().toWorldPoint(collider->center) : target.position();
}

// --- Errands ---

void Pilot::walk(Object& target, float limitSeconds) {
    const Ref<Object> goal(target);
    const std::string name = target.path();
    std::optional<std::vector<Vec3>> route;
    for (int frame = 0;; ++frame) {
        if (goal && frame % kFramesPerPlan == 0) route = routeTo(target);
        if (!goal || !route || static_cast<float>(frame) > limitSeconds * Playtest::kFramesPerSecond) {
            rest();
            throw Failure((route ? "did not get to " : "there is no way to ") + name);
        }
        if (!follow(*route)) break;
        playtest_.frames(1);
    }
    steer(kZero);
    aim(target);
}

void Pilot::aim(Object& target) {
    const Ref<Object> goal(target);
    const std::string name = target.path();
    int steady = 0;
    // Four frames in a row must be within tolerance; one miss starts the count again. The first 90
    // frames ask for 0.4°, the rest, up to 240, settle for 2°.
    for (int frame = 0; goal && frame < kAimingFrames && steady < kSteadyFrames; ++frame) {
        const float tolerance = frame < kExactAimingFrames ? kOnTarget : kNearTarget;
        steady = turnTowards(centerOf(target)) < tolerance ? steady + 1 : 0;
        playtest_.frames(1);
    }
    playtest_.fingers().leaveView();
    playtest_.frames(kNoticeFrames);
    if (steady < kSteadyFrames) throw Failure("could not put the view on " + name);
}

// --- Finding the way ---

bool Pilot::canUseFrom(Vec3 feet, Object& target) const {
    const Vec3 eye = feet + kUp * kEyeHeight;
    const Ref<Collider> collider = target.getInChildren<Collider>();
    LayerMask inTheWay = LayerMask::of(collider ? collider->object().layer() : 0);
    for (const char* layer : {"Default", "Prop", "Usable"}) {
        inTheWay = inTheWay | LayerMask::of(player().components().front()->layerNamed(layer));
    }

    const auto hit =
        playtest_.world().system<Physics>().linecast(eye, centerOf(target), inTheWay, Triggers::Hit);
    // Only a hit outside the target blocks; a hit on the target itself, or none at all, leaves the
    // view open.
    if (hit && !hit->object().isInside(target)) return false;
    // Beside a wall, the camera has no room over the shoulder.
    const Vec3 shoulder = eye + cross(kUp, normalized(flat(centerOf(target) - eye))) * kShoulderRoom;
    if (playtest_.world().system<Physics>().linecast(eye, shoulder, inTheWay)) return false;
    // Measured over the ground to the point that the line hit, not to the middle: a wide box with
    // its centre 1.4 m off and its face 0.9 m off is in reach.
    const float reach = length(flat((hit ? hit->point : centerOf(target)) - feet));
    return reach >= kNearestUse && reach <= kFarthestUse;
}

// The innermost ring wins, so that a door or a bench is approached from the front and not along its edge.
std::optional<std::vector<Vec3>> Pilot::routeTo(Object& target) const {
    const Vec3 start = player().position();
    const float away = length(flat(centerOf(target) - start));
    for (const float radius : kRings) {
        // An empty route means there is nothing left to walk, unlike nullopt, which means there is
        // no way. Standing 1.5 m off is accepted for the ring of 1.4 m, but only after the ring of
        // 0.95 m gave no route.
        if (away <= radius + kGoalReached && canUseFrom(start, target)) return std::vector<Vec3>{};
        if (auto route = routeToRing(target, radius)) return route;
    }
    return std::nullopt;
}

std::optional<std::vector<Vec3>> Pilot::routeToRing(Object& target, float radius) const {
    auto& navigation = playtest_.world().system<Navigation>();
    const Vec3 start = player().position();
    // The ring is laid at the height of the player's feet, whatever the target's own height, since
    // these are places to stand on.
    const Vec3 middle = flat(centerOf(target)) + kUp * start.y;
    std::optional<std::vector<Vec3>> best;
    for (int i = 0; i < kPlacesOnRing; ++i) {
        const Vec3 outwards = euler(0.0f, 360.0f * static_cast<float>(i) / kPlacesOnRing, 0.0f) * kForward;
        const auto place = navigation.samplePosition(middle + outwards * radius, kOffMesh);
        if (!place || !canUseFrom(*place, target)) continue;
        const auto path = navigation.findPath(start, *place);
        if (path && path->complete && (!best || lengthOf(path->corners) < lengthOf(*best)))
            best = path->corners;
    }
    return best;
}

bool Pilot::follow(std::vector<Vec3>& route) {
    const auto toCorner = [&] { return flat(route.front() - player().position()); };
    // Corners on the way count as passed at 0.3 m, the last one at 0.25 m. toCorner() reads the
    // front of the route, so emptiness has to be tested first.
    while (!route.empty() && length(toCorner()) < (route.size() > 1 ? kCornerReached : kGoalReached)) {
        route.erase(route.begin());
    }
    if (route.empty()) return false;
    // The point is set out from the camera, so the view turns parallel to the player's course; 1 m
    // down over 10 m tilts it about 5.7° below level.
    turnTowards(camera().position() + normalized(toCorner()) * kLookAhead - kUp);
    steer(toCorner());
    return true;
}

// --- The controls ---

void Pilot::steer(Vec3 direction) {
    const Vec3 heading = normalized(flat(direction));
    const Vec2 tilt{dot(heading, normalized(flat(camera().right()))),
                    dot(heading, normalized(flat(camera().forward())))};
    if (input().isTouchMode()) return playtest_.fingers().moveStick(tilt);
    holdKey("D", tilt.x > kKeyThreshold);
    holdKey("A", tilt.x < -kKeyThreshold);
    holdKey("W", tilt.y > kKeyThreshold);
    holdKey("S", tilt.y < -kKeyThreshold);
}

void Pilot::holdKey(const char* name, bool down) const {
    if (input().keyHeld(name) != down) input().setKey(name, down);
}

float Pilot::turnTowards(Vec3 point, float haste) {
    const Vec2 wanted = yawAndElevation(point - camera().position());
    const Vec2 current = yawAndElevation(camera().forward());
    const Vec2 error{deltaAngle(current.x, wanted.x), wanted.y - current.y};
    // haste is applied before the limit, so no stroke asks for more than 16° on either axis. An
    // error of 40° in yaw alone becomes a swipe of 32 or a mouse movement of 80, and the function
    // still returns 40, the error before this stroke.
    const Vec2 turn = glm::clamp(error * haste, -kFastestTurn, kFastestTurn);
    if (input().isTouchMode()) {
        playtest_.fingers().dragView(turn / kDegreesPerSwipePixel);
    } else {
        input().moveMouse(input().mousePosition(), turn / kDegreesPerMousePixel);
    }
    return length(error);
}

void Pilot::rest() {
    steer(kZero);
    playtest_.fingers().leaveView();
}

}  // namespace playtest
