#include "engine/navigation/Crowd.h"

#include <stdexcept>

#include <DetourCommon.h>

#include "engine/scene/Stopwatch.h"

namespace engine {
namespace {

constexpr int kMaxWalkers = 256;
constexpr float kLargestRadius = 0.6f;  // metres
constexpr float kWalkerHeight = 1.8f;   // metres
/// In radii: how far a walker looks for neighbours and walls, and for a straighter way.
constexpr float kLookAround = 6.0f;
constexpr float kLookAhead = 30.0f;
/// Of the sum of two radii.
constexpr float kTouchingShare = 1.1f;
/// Of the speed of the walker that has the right of way.
constexpr float kYieldingPace = 0.2f;
constexpr unsigned char kSteering =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS;

Vec3 toVec3(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

Crowd::Crowd(NavMesh& mesh, Stopwatch& libraryTime) : mesh_(mesh), libraryTime_(libraryTime) {
    if (!crowd_.init(kMaxWalkers, kLargestRadius, &mesh.polygons()))
        throw std::runtime_error("cannot create the crowd");
    // A third of Detour's default number of samples, and less caution: with the default, a throng
    // dithers in front of every doorway.
    dtObstacleAvoidanceParams avoidance = *crowd_.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1.0f;
    avoidance.weightToi = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd_.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<int> Crowd::add(Vec3 point, float radius) {
    const auto spot = libraryTime_.measure([&] { return mesh_.nearest(point, NavMesh::kSnapDistance); });
    if (!spot) return std::nullopt;
    const dtCrowdAgentParams params{.radius = radius,
                                    .height = kWalkerHeight,
                                    .collisionQueryRange = radius * kLookAround,
                                    .pathOptimizationRange = radius * kLookAhead};
    const int slot = crowd_.addAgent(&spot->position.x, &params);
    if (slot < 0) throw std::runtime_error("too many navigation agents");
    return slot;
}

void Crowd::remove(int slot) {
    crowd_.removeAgent(slot);
}

Vec3 Crowd::position(int slot) {
    return toVec3(walker(slot).npos);
}

Vec3 Crowd::velocity(int slot) {
    return flat(toVec3(walker(slot).vel));
}

float Crowd::remainingDistance(int slot) {
    const dtCrowdAgent& agent = walker(slot);
    if (agent.targetState == DT_CROWDAGENT_TARGET_NONE) return 0.0f;
    const dtPathCorridor& corridor = agent.corridor;
    const std::vector<Vec3> corners = libraryTime_.measure([&] {
        const std::span polygons(corridor.getPath(), static_cast<std::size_t>(corridor.getPathCount()));
        return mesh_.corners(position(slot), toVec3(corridor.getTarget()), polygons);
    });
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) total += distance(corners[i - 1], corners[i]);
    return total;
}

bool Crowd::place(int slot, Vec3 point) {
    const auto spot = libraryTime_.measure([&] { return mesh_.nearest(point, NavMesh::kSnapDistance); });
    if (!spot) return false;
    dtCrowdAgent& agent = walker(slot);
    dtVcopy(agent.npos, &spot->position.x);
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    agent.corridor.reset(spot->polygon, agent.npos);
    agent.boundary.reset();
    crowd_.resetMoveTarget(slot);
    return true;
}

void Crowd::slide(int slot, Vec3 point) {
    dtCrowdAgent& agent = walker(slot);
    libraryTime_.measure([&] { agent.corridor.movePosition(&point.x, &mesh_.query(), &mesh_.filter()); });
    dtVcopy(agent.npos, agent.corridor.getPos());
}

bool Crowd::plan(int slot, Vec3 goal) {
    return libraryTime_.measure([&] {
        const auto target = mesh_.nearest(goal, NavMesh::kSnapDistance);
        if (!target) return false;
        dtCrowdAgent& agent = walker(slot);
        const NavMesh::Route route = mesh_.route({agent.corridor.getFirstPoly(), position(slot)}, *target);
        agent.corridor.setCorridor(&route.end.x, route.polygons.data(),
                                   static_cast<int>(route.polygons.size()));
        agent.targetState = DT_CROWDAGENT_TARGET_VALID;
        agent.targetRef = route.polygons.back();
        dtVcopy(agent.targetPos, &route.end.x);
        return true;
    });
}

void Crowd::clearPath(int slot) {
    dtCrowdAgent& agent = walker(slot);
    agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
    crowd_.resetMoveTarget(slot);
}

void Crowd::setPace(int slot, float speed, float acceleration) {
    dtCrowdAgent& agent = walker(slot);
    agent.params.maxSpeed = speed;
    agent.params.maxAcceleration = acceleration;
    agent.params.updateFlags = speed > 0.0f ? kSteering : 0;
    if (speed <= 0.0f) dtVset(agent.vel, 0.0f, 0.0f, 0.0f);
    giveWay(slot);
}

// Two walkers that meet head-on in a doorway would lean on each other for ever, so the later one gives way.
void Crowd::giveWay(int slot) {
    dtCrowdAgent& agent = walker(slot);
    for (const dtCrowdNeighbour& neighbour : std::span(agent.neis, static_cast<std::size_t>(agent.nneis))) {
        const dtCrowdAgent& other = walker(neighbour.idx);
        if (neighbour.idx > slot || !other.active || other.params.maxSpeed <= 0.0f) continue;
        const bool touching =
            dtVdist2D(agent.npos, other.npos) < (agent.params.radius + other.params.radius) * kTouchingShare;
        if (touching && dtVdot2D(agent.dvel, other.dvel) < 0.0f) {
            agent.params.maxSpeed = std::min(agent.params.maxSpeed, other.params.maxSpeed * kYieldingPace);
        }
    }
}

Vec3 Crowd::heading(int slot) {
    return flat(toVec3(walker(slot).dvel));
}

void Crowd::advance(float seconds) {
    libraryTime_.measure([&] { crowd_.update(seconds, nullptr); });
}

}  // namespace engine
