/*
 * Bakes boxes into navigation polygons, one square tile at a time. The constructor picks the
 * solids that matter and lays a grid of tiles over them; cacheParams() describes that grid to the
 * tile cache, which must be initialised with it before bakeInto() runs. For each tile, the nearby
 * solids are rasterised into a height field, filtered, shrunk by the agent's radius and split into
 * layers, from which the cache builds polygons. A failing Recast or Detour step ends the bake with
 * an exception.
 */
#include "engine/navigation/TileBaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kCellSize = 0.15f;    // metres
constexpr float kCellHeight = 0.05f;  // metres
constexpr int kTileCells = 48;
// 48 cells of 0.15 m make a tile 7.2 m wide.
constexpr float kTileSize = kTileCells * kCellSize;
// A budget for the grid as a whole: tiles with fewer layers leave room for others with more.
constexpr int kMaxLayersPerTile = 4;
constexpr int kMaxObstacles = 4096;
constexpr float kMaxEdgeError = 1.1f;  // cells
/// Surfaces are rounded up to a cell. Lifting the grid a hair keeps round heights from gaining a whole one.
constexpr float kGridLift = 0.001f;

/// Bit 0, 1 and 2 of a corner's index pick its side along x, y and z.
constexpr std::array<int, 36> kBoxTriangles{2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 4, 6, 0, 6, 2,
                                            1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
// Two for each face. The winding decides which way a face points: in an unrotated box just the
// first two triangles face up and can be walkable.
constexpr int kBoxTriangleCount = kBoxTriangles.size() / 3;

/// Round solids count as the box around them.
std::array<Vec3, 8> cornersOf(const Volume& solid) {
    std::array<Vec3, 8> corners{};
    for (unsigned i = 0; i < corners.size(); ++i) {
        // Index 5, binary 101, gives the sides 1, -1, 1: the far corner of the bottom face from
        // corner 0.
        const Vec3 side{i & 1U ? 1.0f : -1.0f, i & 2U ? 1.0f : -1.0f, i & 4U ? 1.0f : -1.0f};
        corners[i] = solid.center + solid.rotation * (side * solid.halfSize());
    }
    return corners;
}

int cellsToCover(float length, float cell) {
    // The small allowance stops a rounding error from adding a cell: 0.3 m in cells of 0.05 m may
    // come out a hair over 6 and must still give 6.
    return static_cast<int>(std::ceil(length / cell - 1e-3f));
}

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("baking the navigation mesh failed");
}

void addLayer(const rcHeightfieldLayer& layer, int x, int z, int index, dtTileCache& cache) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = x;
    header.ty = z;
    header.tlayer = index;
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    // The layer comes without its border, so width and height are kTileCells, which fits a byte.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);

    unsigned char* data = nullptr;
    int size = 0;
    require(dtStatusSucceed(dtBuildTileCacheLayer(cache.getCompressor(), &header, layer.heights, layer.areas,
                                                  layer.cons, &data, &size)));
    // With this flag the cache owns the buffer and frees it along with the tile, so it must not be
    // freed here.
    require(dtStatusSucceed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)));
}

}  // namespace

dtStatus PlainTileCodec::compress(const unsigned char* from, int size, unsigned char* to, int room,
                                  int* written) {
    if (size > room) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::copy_n(from, size, to);
    *written = size;
    return DT_SUCCESS;
}

dtStatus PlainTileCodec::decompress(const unsigned char* from, int size, unsigned char* to, int room,
                                    int* written) {
    return compress(from, size, to, room, written);
}

TileBaker::TileBaker(std::span<const Volume> solids, const BakeSettings& settings) : settings_(settings) {
    // An agent on the highest permitted ground reaches this far up. With a limit of 0.5 and a
    // height of 1.8, a solid that starts above 2.3 can block nobody and is dropped; one that
    // starts at 2 stays, to block heads.
    const float headroom = settings.highestGround + settings.agentHeight;
    for (const Volume& solid : solids) {
        const Bounds box{solid.center - solid.reach(), solid.center + solid.reach()};
        if (box.min.y > headroom) continue;
        // The first box replaces the zero bounds, which would otherwise stretch the grid to the
        // world's origin.
        bounds_ =
            solids_.empty() ? box : Bounds{glm::min(bounds_.min, box.min), glm::max(bounds_.max, box.max)};
        solids_.push_back(solid);
    }
    // The extra cell keeps the lowest surface above the grid's bottom despite the lift. A lowest
    // point of 0 gives -0.049; a top at 0 is then 0.98 cells up and rounds to 1.
    bounds_.min.y = (std::floor(bounds_.min.y / kCellHeight) - 1.0f) * kCellHeight + kGridLift;
    bounds_.max.y = headroom;
    // Without solids the extent is zero, and the grid still gets one tile. A width of 20 m needs
    // 3.
    tilesX_ = std::max(1, cellsToCover(bounds_.max.x - bounds_.min.x, kTileSize));
    tilesZ_ = std::max(1, cellsToCover(bounds_.max.z - bounds_.min.z, kTileSize));
}

dtTileCacheParams TileBaker::cacheParams() const {
    return {.orig = {bounds_.min.x, bounds_.min.y, bounds_.min.z},
            .cs = kCellSize,
            .ch = kCellHeight,
            .width = kTileCells,
            .height = kTileCells,
            .walkableHeight = settings_.agentHeight,
            .walkableRadius = settings_.agentRadius,
            .walkableClimb = settings_.stepHeight,
            .maxSimplificationError = kMaxEdgeError,
            .maxTiles = tilesX_ * tilesZ_ * kMaxLayersPerTile,
            .maxObstacles = kMaxObstacles};
}

void TileBaker::bakeInto(dtTileCache& cache, dtNavMesh& polygons) {
    for (int z = 0; z < tilesZ_; ++z) {
        for (int x = 0; x < tilesX_; ++x) {
            bakeTile(x, z, cache);
            require(dtStatusSucceed(cache.buildNavMeshTilesAt(x, z, &polygons)));
        }
    }
}

void TileBaker::bakeTile(int x, int z, dtTileCache& cache) {
    const int radius = cellsToCover(settings_.agentRadius, kCellSize);
    const int height = cellsToCover(settings_.agentHeight, kCellHeight);
    const int step = cellsToCover(settings_.stepHeight, kCellHeight);
    // The margin lets erosion near the tile's edge see walls just beyond it. A radius of 0.3 m is
    // 2 cells, so the border is 5 and the field 58 cells wide.
    const int border = radius + 3;
    const int cells = kTileCells + 2 * border;
    const Vec3 min = bounds_.min + Vec3(x * kTileCells - border, 0, z * kTileCells - border) * kCellSize;
    Vec3 max = min + static_cast<float>(cells) * kCellSize;
    max.y = bounds_.max.y;

    std::vector<Volume> local;
    std::ranges::copy_if(solids_, std::back_inserter(local), [&](const Volume& solid) {
        // Two boxes meet when their centres are no further apart on any axis than their half sizes
        // together.
        const Vec3 apart = glm::abs(solid.center - (min + max) * 0.5f);
        return glm::all(glm::lessThanEqual(apart, solid.reach() + (max - min) * 0.5f));
    });
    if (local.empty()) return;

    rcHeightfield field;
    require(rcCreateHeightfield(&context_, field, cells, cells, &min.x, &max.x, kCellSize, kCellHeight));
    for (const Volume& solid : local) rasterize(solid, field);
    // Runs before the height filter because it can make a low step walkable again, and that step
    // still needs headroom.
    rcFilterLowHangingWalkableObstacles(&context_, step, field);
    rcFilterWalkableLowHeightSpans(&context_, height, field);

    rcCompactHeightfield ground;
    require(rcBuildCompactHeightfield(&context_, height, step, field, ground));
    // Must come before the erosion, so that the agent's radius is also kept clear around these
    // blocked areas.
    for (const Volume& solid : local) blockInterior(solid, ground);
    require(rcErodeWalkableArea(&context_, radius, ground));

    rcHeightfieldLayerSet layers;
    require(rcBuildHeightfieldLayers(&context_, ground, border, height, layers));
    for (int i = 0; i < layers.nlayers; ++i) addLayer(layers.layers[i], x, z, i, cache);
}

void TileBaker::rasterize(const Volume& solid, rcHeightfield& field) {
    const std::array<Vec3, 8> corners = cornersOf(solid);
    const float* vertices = &corners[0].x;
    const int vertexCount = static_cast<int>(corners.size());
    std::array<unsigned char, kBoxTriangleCount> areas{};
    rcMarkWalkableTriangles(&context_, settings_.maxSlope, vertices, vertexCount, kBoxTriangles.data(),
                            kBoxTriangleCount, areas.data());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const auto heightOf = [&](std::size_t corner) { return corners[kBoxTriangles[3 * i + corner]].y; };
        // A triangle loses its walkability when it lies wholly above the limit. It is still
        // rasterised, so a table top goes on blocking what is under it.
        if (std::min({heightOf(0), heightOf(1), heightOf(2)}) > settings_.highestGround)
            areas[i] = RC_NULL_AREA;
    }
    require(rcRasterizeTriangles(&context_, vertices, vertexCount, kBoxTriangles.data(), areas.data(),
                                 kBoxTriangleCount, field, 1));
}

// Only the faces of a solid are rasterised, which would leave the floor under a tall one as an island.
void TileBaker::blockInterior(const Volume& solid, rcCompactHeightfield& ground) {
    const std::array<Vec3, 8> corners = cornersOf(solid);
    const bool upright = std::abs(corners[0].y - corners[5].y) < kCellHeight;
    const float bottom = corners[0].y - settings_.stepHeight;
    // Floors closer to the solid's top than the agent's height have already failed the height
    // filter. For a 3 m box on a floor at 0, floors from -0.3 to 1.25 are blocked, which spares
    // the box's own top; for a 1 m box the range ends below its base, and there is nothing to do.
    const float top = corners[2].y - settings_.agentHeight + kCellHeight;
    if (!upright || top < corners[0].y) return;
    // Goes round the base in order; 0, 1, 4, 5 would make a polygon that crosses itself.
    const std::array<Vec3, 4> footprint{corners[0], corners[1], corners[5], corners[4]};
    rcMarkConvexPolyArea(&context_, &footprint[0].x, static_cast<int>(footprint.size()), bottom, top,
                         RC_NULL_AREA, ground);
}

}  // namespace engine
