#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <DetourNavMeshBuilder.h>

namespace engine {
namespace {

constexpr int kMaxPolygonsPerTile = 512;
constexpr int kMaxSearchNodes = 8192;
/// One below the corridor that the crowd gives each agent.
constexpr int kMaxRoutePolygons = 255;
constexpr int kMaxCorners = 128;
/// The tile cache silently forgets tiles beyond 64 per update, and an obstacle can touch 8.
constexpr int kMaxPendingRequests = 8;
/// Metres. Most points asked about are on the mesh already, and a small search is far cheaper.
constexpr float kFirstSearchRadius = 0.5f;
/// Metres that some point of an obstacle must move before it is carved anew.
constexpr float kRecarveDistance = 0.1f;

bool hasShifted(const Volume& before, const Volume& now) {
    if (!now.hasSizeOf(before)) return true;
    if (now.hasPoseOf(before)) return false;
    const float swing = angleBetween(before.rotation, now.rotation) * kDegToRad * length(now.core);
    return distance(before.center, now.center) + swing > kRecarveDistance;
}

void require(dtStatus status, const char* what) {
    if (dtStatusFailed(status)) throw std::runtime_error(std::string("navigation mesh: cannot ") + what);
}

}  // namespace

void NavMesh::MarkWalkable::process(dtNavMeshCreateParams* params, unsigned char*, unsigned short* flags) {
    std::fill_n(flags, params->polyCount, 1);
}

NavMesh::NavMesh(std::span<const Volume> solids, const BakeSettings& settings)
    : agentRadius_(settings.agentRadius), agentHeight_(settings.agentHeight) {
    TileBaker baker(solids, settings);
    const dtTileCacheParams cache = baker.cacheParams();
    const float tileSize = static_cast<float>(cache.width) * cache.cs;
    const dtNavMeshParams layout{.orig = {cache.orig[0], cache.orig[1], cache.orig[2]},
                                 .tileWidth = tileSize,
                                 .tileHeight = tileSize,
                                 .maxTiles = cache.maxTiles,
                                 .maxPolys = kMaxPolygonsPerTile};
    require(tiles_.init(&cache, &allocator_, &codec_, &markWalkable_), "create the tile cache");
    require(polygons_.init(&layout), "cover so large a scene");
    require(query_.init(&polygons_, kMaxSearchNodes), "create the query");
    baker.bakeInto(tiles_, polygons_);
}

bool NavMesh::setObstacles(std::span<const Obstacle> obstacles) {
    for (const auto& [id, volume] : obstacles) {
        Hole& hole = holes_[id];
        hole.wanted = true;
        if (hole.ref != 0 && !hasShifted(hole.volume, volume)) continue;
        if (hole.ref != 0) fill(hole.ref);
        hole.ref = carve(volume);
        hole.volume = volume;
    }
    for (auto hole = holes_.begin(); hole != holes_.end();) {
        const bool wanted = std::exchange(hole->second.wanted, false);
        if (!wanted) fill(hole->second.ref);
        hole = wanted ? std::next(hole) : holes_.erase(hole);
    }
    return pendingRequests_ > 0;
}

dtObstacleRef NavMesh::carve(const Volume& obstacle) {
    // Holes can only be turned about the vertical, so a tilted obstacle carves the upright box around it.
    const Vec3 forward = obstacle.rotation * Vec3(0.0f, 0.0f, 1.0f);
    const float yaw = std::atan2(forward.x, forward.z);
    Volume unturned = obstacle;
    unturned.rotation = glm::angleAxis(-yaw, Vec3(0.0f, 1.0f, 0.0f)) * obstacle.rotation;

    // The mesh is where an agent's feet may be: grow the hole by its radius, and downwards by its height.
    const Vec3 halfSize = unturned.reach() + Vec3(agentRadius_, agentHeight_ * 0.5f, agentRadius_);
    const Vec3 center = obstacle.center - Vec3(0.0f, agentHeight_ * 0.5f, 0.0f);
    makeRoomForRequest();
    dtObstacleRef hole = 0;
    require(tiles_.addBoxObstacle(&center.x, &halfSize.x, yaw, &hole), "carve another obstacle");
    return hole;
}

void NavMesh::fill(dtObstacleRef hole) {
    makeRoomForRequest();
    require(tiles_.removeObstacle(hole), "remove an obstacle");
}

void NavMesh::makeRoomForRequest() {
    if (pendingRequests_ == kMaxPendingRequests) commit();
    ++pendingRequests_;
}

void NavMesh::commit() {
    for (bool done = pendingRequests_ == 0; !done;)
        require(tiles_.update(0.0f, &polygons_, &done), "rebuild a tile");
    pendingRequests_ = 0;
}

std::optional<NavMesh::Spot> NavMesh::nearest(Vec3 point, float maxDistance) const {
    for (const float radius : {std::min(kFirstSearchRadius, maxDistance), maxDistance}) {
        const Vec3 halfSize(radius);
        Spot spot{};
        query_.findNearestPoly(&point.x, &halfSize.x, &filter_, &spot.polygon, &spot.position.x);
        if (spot.polygon != 0 && glm::distance(point, spot.position) <= radius) return spot;
    }
    return std::nullopt;
}

NavMesh::Route NavMesh::route(const Spot& from, const Spot& to) const {
    std::array<dtPolyRef, kMaxRoutePolygons> found{};
    int count = 0;
    query_.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter_, found.data(),
                    &count, kMaxRoutePolygons);
    if (count == 0) return {{from.polygon}, from.position, false};

    Route route{{found.begin(), found.begin() + count}, to.position, found[count - 1] == to.polygon};
    if (!route.complete)
        query_.closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);
    return route;
}

std::vector<Vec3> NavMesh::corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const {
    std::array<Vec3, kMaxCorners> found;
    int count = 0;
    query_.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &found[0].x,
                            nullptr, nullptr, &count, kMaxCorners);
    return {found.begin(), found.begin() + count};
}

}  // namespace engine
