#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "engine/navigation/TileBaker.h"

namespace engine {

/// The walkable polygons of one scene, with the holes that obstacles carve. Private to this folder.
class NavMesh {
public:
    /// Metres from the mesh beyond which a point is no place to go to or to start from.
    static constexpr float kSnapDistance = 5.0f;

    /// A point on the mesh and the polygon that holds it.
    struct Spot {
        dtPolyRef polygon;
        Vec3 position;
    };
    /// The polygons that lead to `end`: the goal, or the reachable point nearest to it.
    struct Route {
        std::vector<dtPolyRef> polygons;
        Vec3 end;
        bool complete;
    };
    struct Obstacle {
        std::uint64_t id;
        Volume volume;
    };

    NavMesh(std::span<const Volume> solids, const BakeSettings& settings);

    /// Makes the holes those of these obstacles. Returns whether there is a change to commit().
    bool setObstacles(std::span<const Obstacle> obstacles);
    void commit();

    std::optional<Spot> nearest(Vec3 point, float maxDistance) const;
    Route route(const Spot& from, const Spot& to) const;
    /// The turning points of the shortest line through `polygons`, both ends included.
    std::vector<Vec3> corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;

    dtNavMesh& polygons() { return polygons_; }
    dtNavMeshQuery& query() { return query_; }
    const dtQueryFilter& filter() const { return filter_; }

private:
    struct MarkWalkable : dtTileCacheMeshProcess {
        void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override;
    };

    struct Hole {
        dtObstacleRef ref = 0;
        Volume volume;
        bool wanted = false;
    };

    dtObstacleRef carve(const Volume& obstacle);
    void fill(dtObstacleRef hole);
    void makeRoomForRequest();

    float agentRadius_;
    float agentHeight_;
    dtTileCacheAlloc allocator_;
    PlainTileCodec codec_;
    MarkWalkable markWalkable_;
    dtTileCache tiles_;
    dtNavMesh polygons_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    std::map<std::uint64_t, Hole> holes_;
    int pendingRequests_ = 0;
};

}  // namespace engine
