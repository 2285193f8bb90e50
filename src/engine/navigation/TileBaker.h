#pragma once

#include <span>
#include <vector>

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "engine/physics/Volume.h"

namespace engine {

/// Who is to walk on the mesh; see NavMeshSurface. Metres and degrees.
struct BakeSettings {
    float agentRadius;
    float agentHeight;
    float stepHeight;
    float maxSlope;
    float highestGround;  ///< world height above which nothing is walkable
};

/// Keeps tiles as they are: a floor's worth is under a megabyte.
struct PlainTileCodec : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return size; }
    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room,
                      int* written) override;
    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room,
                        int* written) override;
};

/// Turns solid volumes into the height layers that the tile cache builds polygons from. Private to this
/// folder.
class TileBaker {
public:
    TileBaker(std::span<const Volume> solids, const BakeSettings& settings);

    dtTileCacheParams cacheParams() const;
    /// `cache` must have been initialised with `cacheParams`.
    void bakeInto(dtTileCache& cache, dtNavMesh& polygons);

private:
    struct Bounds {
        Vec3 min;
        Vec3 max;
    };

    void bakeTile(int x, int z, dtTileCache& cache);
    void rasterize(const Volume& solid, rcHeightfield& field);
    void blockInterior(const Volume& solid, rcCompactHeightfield& ground);

    BakeSettings settings_;
    std::vector<Volume> solids_;
    Bounds bounds_{};
    int tilesX_ = 1;
    int tilesZ_ = 1;
    rcContext context_{false};
};

}  // namespace engine
