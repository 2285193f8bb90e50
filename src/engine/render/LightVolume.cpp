/*
 * Bakes lamps into a grid of cells that can be sampled on the CPU or copied into 3D textures. The
 * constructor sizes the grid, turns triangles into opacity, derives the openness to ambient light
 * and traces each lamp into its own strength map. shine() then flips lamps on or off and sums the
 * maps again just where something changed. Solid cells hold no light of their own but copy it from
 * open neighbours, so fillSolidCells() has to follow each change of the open cells.
 */
#include "engine/render/LightVolume.h"

#include <bit>

#include "engine/render/Mesh.h"
#include "engine/render/Patterns.h"
#include "engine/scene/Parallel.h"

namespace engine {
namespace {

using glm::ivec3;
using Region = LightVolume::Region;

constexpr float kFinestCell = 0.25f;   // metres
constexpr int kMostCellsAcross = 256;  // all that GL ES 3.0 promises of a 3D texture
constexpr size_t kMostCells = 1'500'000;
constexpr int kMargin = 2;  // cells around the scene, so that its outer faces have a probe too

constexpr std::uint8_t kSolid = 255;
constexpr float kClutterOpacity = 0.22f;  // for each cell face's worth of small triangles
// Stays well below 1, so that clutter is never stored as kSolid and some light still passes.
constexpr float kDensestClutter = 0.7f;
constexpr float kFittingRadius = 0.8f;  // metres around a lamp in which clutter is its own housing

// Down comes first; openCellNear() relies on that.
constexpr std::array<ivec3, 6> kNeighbours{
    {{0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}}};

float fromByte(std::uint8_t value) {
    return static_cast<float>(value) * (1.0f / 255.0f);
}

void storeRgb(glm::u8vec4& texel, Vec3 value) {
    texel = {toByte(value.r), toByte(value.g), toByte(value.b), texel.a};
}

// Boxes that don't meet give a high below the low, which isEmpty() and forEachCell() treat as
// nothing.
Region overlap(const Region& a, const Region& b) {
    return {max(a.low, b.low), min(a.high, b.high)};
}

Region joined(const Region& a, const Region& b) {
    // An empty box must not count, or its corner at 0 would stretch the result.
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() ? b : a;
    return {min(a.low, b.low), max(a.high, b.high)};
}

template <class Visit>
void forEachCell(const Region& region, Visit visit) {
    for (int z = region.low.z; z < region.high.z; ++z)
        for (int y = region.low.y; y < region.high.y; ++y)
            for (int x = region.low.x; x < region.high.x; ++x) visit(ivec3(x, y, z));
}

/// Shares the region among the cores, in slices one cell thick along `axis`.
template <class Visit>
void forEachSlice(const Region& region, int axis, Visit visit) {
    inParallel(region.low[axis], region.high[axis], [&](int at) {
        Region slice = region;
        slice.low[axis] = at;
        slice.high[axis] = at + 1;
        visit(slice);
    });
}

// Cells are visited from several threads, so `visit` may write only what belongs to its own cell.
// A region one cell thick in z would be a single job, and is cut along y instead.
template <class Visit>
void forEachCellInParallel(const Region& region, Visit visit) {
    forEachSlice(region, region.size().z > 1 ? 2 : 1,
                 [&](const Region& slice) { forEachCell(slice, visit); });
}

/// The numbers of a range, starting at `from` and then away from it on either side.
std::vector<int> outwards(int from, int low, int high) {
    // From 3 in 0..6 the order is 3, 4, 5, 2, 1, 0.
    std::vector<int> order;
    for (int i = from; i < high; ++i) order.push_back(i);
    for (int i = from - 1; i >= low; --i) order.push_back(i);
    return order;
}

}  // namespace

LightVolume::LightVolume(std::span<const Occluder> occluders, std::span<const Lamp> lamps) {
    Bounds bounds;
    for (const Occluder& occluder : occluders) bounds.add(occluder.mesh->bounds.transformed(occluder.matrix));
    // Among occluders a lamp adds just its position, as the grid need not reach beyond the
    // building. With no occluders its whole range is taken in.
    const float lampShare = bounds.isEmpty() ? 1.0f : 0.0f;
    for (const Lamp& lamp : lamps)
        bounds.add({lamp.position - lamp.range * lampShare, lamp.position + lamp.range * lampShare});
    layOut(bounds.isEmpty() ? Bounds{kZero, kZero} : bounds);

    std::vector<float> clutter(grid_.count());
    for (const auto& [mesh, matrix] : occluders) {
        // A mirroring matrix has a negative determinant and reverses the winding. Swapping two
        // corners turns the normal outwards again, which addTriangle() needs to sink the face to
        // the right side.
        const float facing = determinant(matrix);
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto corner = [&](size_t n) -> Vec3 {
                return matrix * Vec4(mesh->vertices[mesh->indices[i + n]].position, 1.0f);
            };
            // The first corner's alpha decides for the whole triangle; see-through ones block
            // nothing.
            if (mesh->vertices[mesh->indices[i]].color.a >= 1.0f)
                addTriangle(corner(0), corner(facing < 0.0f ? 2 : 1), corner(facing < 0.0f ? 1 : 2), clutter);
        }
    }
    // Walls keep their 255. Elsewhere two cell faces' worth of small triangles give 0.44, and from
    // about 3.2 on the limit holds.
    for (size_t i = 0; i < clutter.size(); ++i)
        if (opacity_[i] != kSolid)
            opacity_[i] = toByte(std::min(clutter[i] * kClutterOpacity, kDensestClutter));

    // The order counts: openness is read from the finished opacity, solid cells then copy it from
    // their neighbours, and tracing needs the opacity too.
    findOpenness();
    fillSolidCells(grid_);
    // Sized beforehand, so that each job writes an element of its own.
    lamps_.resize(lamps.size());
    inParallel(0, static_cast<int>(lamps.size()), [&](int i) { lamps_[i] = trace(lamps[i]); });
}

void LightVolume::layOut(const Bounds& bounds) {
    constexpr float kCoarser = 1.1f;
    for (cellSize_ = kFinestCell;; cellSize_ *= kCoarser) {
        // The origin is a whole number of cells from the world's, and the grid's low corner stays
        // at cell 0. Bounds from 0 to 10 m with cells of 0.25 m give an origin of -0.5 and 42 + 1
        // + 2 = 45 cells.
        origin_ = (floor(bounds.low / cellSize_) - static_cast<float>(kMargin)) * cellSize_;
        grid_.high = cellOf(bounds.high) + 1 + kMargin;
        // A software rasteriser would compile every shader anew for a texture whose side is a power of two.
        for (int axis = 0; axis < 3; ++axis)
            if (std::has_single_bit(static_cast<unsigned>(grid_.high[axis]))) ++grid_.high[axis];
        // The sides are checked first, so count(), which multiplies in int, sees at most 256 cubed
        // and can't overflow.
        if (all(lessThanEqual(grid_.high, ivec3(kMostCellsAcross))) && grid_.count() <= kMostCells) break;
    }
    opacity_.assign(grid_.count(), 0);
    light_.assign(grid_.count(), {0, 0, 0, 255});
    direction_.resize(grid_.count());
    forEachCellInParallel(grid_, [&](ivec3 cell) {
        constexpr float kPatchMetres = 2.7f;
        const Vec3 at = Vec3(cell) * (cellSize_ / kPatchMetres);
        direction_[grid_.indexOf(cell)] = {
            128, 128, 128, toByte(tilingNoise(at.x + at.y, at.z + at.y, kMostCellsAcross, 1))};
    });
}

// Samples the triangle densely enough to leave no holes and adds its area to the cells it crosses.
// One whose height exceeds a cell makes them solid; smaller or thinner ones count only as clutter.
void LightVolume::addTriangle(Vec3 a, Vec3 b, Vec3 c, std::vector<float>& cover) {
    constexpr float kSink = 0.01f;  // metres; a face on a cell's border belongs to the cell behind it
    // Turn the corners until a-b is the longest edge, and walk across it in rows.
    for (int turn = 0; turn < 2 && distance(a, b) < std::max(distance(b, c), distance(c, a)); ++turn) {
        // The two swaps together rotate the corners, a b c to b c a, so the winding and the normal
        // survive.
        std::swap(a, b);
        std::swap(b, c);
    }
    const Vec3 normal = cross(b - a, c - a);
    const float area = 0.5f * length(normal);
    // A triangle without area has no normal, and the divisions below would fail.
    if (area <= 0.0f) return;
    const float height = 2.0f * area / distance(a, b);
    const bool solid = height > cellSize_;
    // The normal is twice the area long, so this is exactly kSink metres against it.
    const Vec3 sink = normal * (-0.5f * kSink / area);
    // Samples lie at most 0.4 of a cell apart, and the small addition makes sure of at least one
    // even for a length of 0.
    const auto samplesOver = [&](float metres) { return std::ceil(metres / (0.4f * cellSize_) + 1e-3f); };

    const float rows = samplesOver(height);
    for (int row = 0; row < static_cast<int>(rows); ++row) {
        const float rise = (static_cast<float>(row) + 0.5f) / rows;
        const Vec3 from = mix(a, c, rise) + sink;
        const Vec3 to = mix(b, c, rise) + sink;
        const float steps = samplesOver(distance(from, to));
        // Rows get shorter towards c, hence 1 - rise. Its mean over the rows is one half, so all
        // shares add up to the triangle's area in cell faces.
        const float share = 2.0f * area * (1.0f - rise) / (rows * steps * cellSize_ * cellSize_);
        for (int step = 0; step < static_cast<int>(steps); ++step) {
            const size_t index =
                grid_.indexOf(cellOf(mix(from, to, (static_cast<float>(step) + 0.5f) / steps)));
            if (solid) opacity_[index] = kSolid;
            cover[index] += share;
        }
    }
}

void LightVolume::findOpenness() {
    constexpr float kReach = 0.7f;  // of a blocker's darkening, left one cell further on
    constexpr float kDarkening = 0.5f;
    constexpr float kDarkest = 0.3f;
    // A cell is darkened by what stands near it along each axis, except by the nearest thing of all: that is
    // the very surface which will look the cell up.
    std::vector<Vec2> sumAndMost(grid_.count());
    const ivec3 size = grid_.size();
    const std::array<ptrdiff_t, 3> strides{1, size.x, static_cast<ptrdiff_t>(size.x) * size.y};
    for (int axis = 0; axis < 3; ++axis) {
        Region starts = grid_;
        starts.high[axis] = 1;
        // Each job owns one line of cells along the axis, and the axes run one after another, so
        // no two threads touch the same sum.
        forEachCellInParallel(starts, [&](ivec3 start) {
            auto at = static_cast<ptrdiff_t>(grid_.indexOf(start));
            for (const ptrdiff_t step : {strides[axis], -strides[axis]}) {
                float shade = 0.0f;
                for (int i = 0; i < size[axis]; ++i, at += step) {
                    Vec2& cell = sumAndMost[static_cast<size_t>(at)];
                    // The shade is applied before the cell's own opacity joins it, so a cell never
                    // darkens itself. Behind a wall the shade runs 1, 0.67, 0.44, 0.28 and on to
                    // 0.
                    cell = {cell.x + shade, std::max(cell.y, shade)};
                    shade = std::max(shade * kReach - 0.03f, fromByte(opacity_[static_cast<size_t>(at)]));
                }
                // The sweep has stepped one past the end; this puts it on the last cell, where the
                // way back starts.
                at -= step;
            }
        });
    }
    // Above a bare floor the sum and the most are both 1, which leaves the cell fully open. In the
    // corner with a wall the sum is 2, and openness falls to 0.5.
    for (size_t i = 0; i < light_.size(); ++i)
        light_[i].a = toByte(std::max(1.0f - kDarkening * (sumAndMost[i].x - sumAndMost[i].y), kDarkest));
}

bool LightVolume::isOpen(ivec3 cell) const {
    // Cells off the grid count as closed, and are ruled out before the opacity is read.
    return grid_.contains(cell) && opacity_[grid_.indexOf(cell)] != kSolid;
}

// Finds where a lamp's light starts, since a fitting often sits inside a solid cell. A point off
// the grid is moved to its border first. If all six neighbours are closed too, the cell itself is
// returned.
ivec3 LightVolume::openCellNear(Vec3 point) const {
    const ivec3 cell = glm::clamp(cellOf(point), grid_.low, grid_.high - 1);
    if (isOpen(cell)) return cell;
    if (isOpen(cell + kNeighbours[0])) return cell + kNeighbours[0];  // it hangs from a ceiling
    ivec3 nearest = cell;
    for (const ivec3 step : kNeighbours) {
        if (isOpen(cell + step) &&
            (nearest == cell || distance(centreOf(cell + step), point) < distance(centreOf(nearest), point)))
            nearest = cell + step;
    }
    return nearest;
}

LightVolume::Traced LightVolume::trace(const Lamp& lamp) const {
    const ivec3 source = openCellNear(lamp.position);
    Traced traced{
        lamp, overlap(grid_, {cellOf(lamp.position - lamp.range), cellOf(lamp.position + lamp.range) + 1})};
    const Region& region = traced.region;
    traced.strength.resize(region.count());
    // A lamp too far off the grid for its range to include the source keeps a map of zeros.
    if (!region.contains(source)) return traced;

    // Each cell sees the lamp as well as its three neighbours on the lamp's side do. That costs one step a
    // cell where a ray would cost dozens, and it blurs the shadows as a real lamp's size would.
    std::vector<float> seen(region.count());
    // Going outwards on all three axes guarantees that the neighbours on the lamp's side are done
    // before a cell asks for them.
    const std::vector<int> columns = outwards(source.x, region.low.x, region.high.x);
    const std::vector<int> rows = outwards(source.y, region.low.y, region.high.y);
    for (const int z : outwards(source.z, region.low.z, region.high.z)) {
        for (const int y : rows) {
            for (const int x : columns) {
                const ivec3 cell(x, y, z);
                const ivec3 away = cell - source;
                const std::uint8_t opacity = opacity_[grid_.indexOf(cell)];
                float visible = 1.0f;
                if (away != ivec3(0)) {
                    // Solid cells stay at 0 in `seen`, and that is what casts the shadow on the
                    // cells behind.
                    if (opacity == kSolid) continue;
                    const Vec3 weights = abs(away);
                    // On an axis where the cell is level with the lamp, sign() is 0 and `back` is
                    // the cell itself, still unseen; its weight is 0 as well.
                    const ivec3 back = cell - sign(away);
                    const Vec3 behind(seen[region.indexOf({back.x, y, z})],
                                      seen[region.indexOf({x, back.y, z})],
                                      seen[region.indexOf({x, y, back.z})]);
                    // For a cell 2 along x and 1 along y from the lamp, with x clear and y
                    // blocked, this is (2 * 1 + 1 * 0) / 3 = 0.67.
                    visible = dot(behind, weights) / (weights.x + weights.y + weights.z);
                    if (opacity > 0 && length(weights) * cellSize_ > kFittingRadius)
                        visible *= 1.0f - fromByte(opacity);
                }
                if (visible < 1e-3f) continue;
                const size_t index = region.indexOf(cell);
                seen[index] = visible;
                traced.strength[index] =
                    toByte(std::sqrt(visible * lamp.strengthAt(centreOf(cell) - lamp.position)));
            }
        }
    }
    return traced;
}

Region LightVolume::shine(std::span<const Lamp> lamps) {
    constexpr size_t kMostUnlit = 512;  // a lamp that keeps changing would leave a trail of them
    // Unlit lamps have no part in the stored sums, so dropping them changes no cell. One that
    // comes back is traced again below.
    if (lamps_.size() > lamps.size() + kMostUnlit)
        std::erase_if(lamps_, [](const Traced& each) { return !each.on; });
    for (const Lamp& lamp : lamps)
        if (std::ranges::find(lamps_, lamp, &Traced::lamp) == lamps_.end()) lamps_.push_back(trace(lamp));

    Region changed;
    for (Traced& traced : lamps_) {
        const bool on = std::ranges::find(lamps, traced.lamp) != lamps.end();
        // New lamps start as off, so they count as changed here like any that is switched.
        if (std::exchange(traced.on, on) != on) changed = joined(changed, traced.region);
    }
    if (changed.isEmpty()) return {};
    // The box is summed afresh from all lamps that are on, not corrected by differences, so no
    // rounding errors pile up.
    forEachSlice(changed, 2, [this](const Region& slice) { sumSlice(slice); });
    // Solid cells just outside the box may copy from cells inside it, so it grows by one each way.
    changed = overlap(grid_, {changed.low - 1, changed.high + 1});
    fillSolidCells(changed);
    return changed;
}

void LightVolume::sumSlice(const Region& slice) {
    struct Sum {
        Vec3 light;
        Vec3 direction;
    };
    std::vector<Sum> sums(slice.count());
    for (const Traced& traced : lamps_) {
        if (!traced.on) continue;
        const float brightness = dot(traced.lamp.color, kOne);
        forEachCell(overlap(slice, traced.region), [&](ivec3 cell) {
            const float root = fromByte(traced.strength[traced.region.indexOf(cell)]);
            if (root == 0.0f) return;
            const Vec3 toLamp = traced.lamp.position - centreOf(cell);
            Sum& sum = sums[slice.indexOf(cell)];
            sum.light += traced.lamp.color * (root * root);
            // Brighter lamps pull harder. Half a cell added to the length avoids a division by
            // zero at the lamp, and lets its direction fade when very close.
            sum.direction += toLamp * (brightness * root * root / (length(toLamp) + 0.5f * cellSize_));
        });
    }
    // This overwrites solid cells as well, which is why shine() fills them again afterwards.
    forEachCell(slice, [&](ivec3 cell) {
        const Sum& sum = sums[slice.indexOf(cell)];
        const size_t index = grid_.indexOf(cell);
        // Dividing by the strongest channel keeps the hue where the light is brighter than can be stored.
        const float strongest = std::max({sum.light.r, sum.light.g, sum.light.b, kBrightest});
        storeRgb(light_[index], sqrt(sum.light / strongest));
        storeRgb(direction_[index], sum.direction * (0.5f / (dot(sum.light, kOne) + 1e-6f)) + 0.5f);
    });
}

void LightVolume::fillSolidCells(const Region& region) {
    // Look-ups beside a wall blend its cells in. Giving those the darker of their sides lets no light
    // through.
    const auto brightness = [&](size_t index) { return light_[index].r + light_[index].g + light_[index].b; };
    // Only solid cells are written and only open ones are read for the choice, so the order of the
    // threads makes no difference.
    forEachCellInParallel(region, [&](ivec3 cell) {
        const size_t index = grid_.indexOf(cell);
        if (opacity_[index] != kSolid) return;
        std::optional<size_t> darkest;
        std::uint8_t openness = 255;
        for (const ivec3 step : kNeighbours) {
            if (!isOpen(cell + step)) continue;
            const size_t neighbour = grid_.indexOf(cell + step);
            openness = std::min(openness, light_[neighbour].a);
            if (!darkest || brightness(neighbour) < brightness(*darkest)) darkest = neighbour;
        }
        // Deep inside a wall no side is open, and the cell stays as it was.
        if (!darkest) return;
        light_[index] = glm::u8vec4(glm::u8vec3(light_[*darkest]), openness);
        direction_[index] = direction_[*darkest];
    });
}

LightVolume::Sample LightVolume::sample(Vec3 point) const {
    // Cell centres lie at halves, so the shift puts them on whole numbers. At 3.25, cells 3 and 4
    // weigh 0.75 and 0.25.
    const Vec3 at = (point - origin_) / cellSize_ - 0.5f;
    const ivec3 first = floor(at);
    Sample sum{};
    forEachCell({first, first + 2}, [&](ivec3 cell) {
        const Vec3 nearness = 1.0f - abs(at - Vec3(cell));
        const float weight = nearness.x * nearness.y * nearness.z * fromByte(1);
        // Beyond the grid the border cells go on without end.
        const size_t index = grid_.indexOf(glm::clamp(cell, grid_.low, grid_.high - 1));
        sum.light += Vec4(light_[index]) * weight;
        sum.direction += Vec4(direction_[index]) * weight;
    });
    return sum;
}

}  // namespace engine
