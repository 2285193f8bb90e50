/*
 * Paints the surface patterns, particle shapes and clouds as layers of bytes, computed on the CPU
 * from hashed noise. Each of the paint functions for these hands paintLayers() a function that
 * gives the channels of one texel, and the layer number is the value of the enum. Rows are painted
 * in parallel, so such a function must not write to anything shared. Patterns read their noise
 * from two fields that PatternPainter fills beforehand; shapes and clouds compute theirs for each
 * texel.
 */
#include "engine/render/Patterns.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Parallel.h"

// The numbers in this file are brush strokes: each was chosen by eye, for the one place where it stands.
namespace engine {
namespace {

using glm::smoothstep;

// Must be a power of two, since NoiseField wraps by masking. The slabs and stripes also rely on
// their sizes dividing it to meet at the edges.
constexpr int kPatternSize = 512;
constexpr int kShapeSize = 64;
constexpr int kCloudSize = 256;

// Gives the same number from 0 up to but not including 1 for the same input. The unsigned products
// wrap, as meant, and the 24 bits kept fit a float exactly.
float hash(int x, int y, std::uint32_t seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x27d4eb2dU ^
                         static_cast<std::uint32_t>(y) * 0x165667b1U ^ seed * 0x9e3779b9U;
    bits = (bits ^ bits >> 15U) * 0x85ebca6bU;
    bits = (bits ^ bits >> 13U) * 0xc2b2ae35U;
    return static_cast<float>(bits >> 8U) / static_cast<float>(1U << 24U);
}

// Each octave has twice the cells, 0.55 of the weight and its own seed. Dividing by the total
// keeps the result within 0..1; three octaves sum to 1.8525. At least one is needed, or this
// divides zero by zero. Doubling a whole period keeps it whole, so the sum still tiles over uv
// 0..1.
float fractal(Vec2 uv, int period, int octaves, std::uint32_t seed) {
    float sum = 0.0f;
    float total = 0.0f;
    for (float weight = 1.0f; octaves > 0; --octaves, period *= 2, weight *= 0.55f) {
        const Vec2 at = uv * static_cast<float>(period);
        sum += weight * tilingNoise(at.x, at.y, period, seed++);
        total += weight;
    }
    return sum / total;
}

// The half puts the sample in the middle of the texel, so the first and last lie equally far from
// the edges.
Vec2 centreOf(int x, int y, int size) {
    return (Vec2(x, y) + 0.5f) / static_cast<float>(size);
}

/// One texel of fractal noise for each of a pattern's, computed once for all of them.
class NoiseField {
public:
    NoiseField(int period, int octaves, std::uint32_t seed) : values_(size_t{kPatternSize} * kPatternSize) {
        // Each row writes only its own values, so the rows can run at once.
        inParallel(0, kPatternSize, [&](int y) {
            for (int x = 0; x < kPatternSize; ++x)
                values_[indexOf(x, y)] = fractal(centreOf(x, y, kPatternSize), period, octaves, seed);
        });
    }
    // Coordinates may lie outside the pattern: they wrap, so callers can shift, swap or multiply
    // them by whole numbers and the result still tiles.
    float operator()(int x, int y) const { return values_[indexOf(x, y)]; }

private:
    static size_t indexOf(int x, int y) {
        return static_cast<size_t>(y & (kPatternSize - 1)) * kPatternSize + (x & (kPatternSize - 1));
    }

    std::vector<float> values_;
};

/// Where a texel lies in a grid of slabs.
struct Slab {
    float joint;  ///< 1 on the line between two
    float edge;   ///< texels from that line
    float luck;   ///< 0..1, the same all over one slab
    bool odd;
};

// Rows are shifted and wrapped, so a slab cut by the right edge goes on at the left with the same
// luck. For bricks (64, 32, shift 32) the texel (40, 33) is in row 1, x becomes 72, and it lies in
// slab 1, one texel from the line. The outermost texels on both sides count as joint, so the line
// between two slabs is two texels wide.
Slab slabAt(int x, int y, int width, int height, int rowShift = 0) {
    const int row = y / height;
    x = (x + row * rowShift) % kPatternSize;
    const int edge = std::min({x % width, width - 1 - x % width, y % height, height - 1 - y % height});
    return {edge == 0 ? 1.0f : 0.0f, static_cast<float>(edge), hash(x / width, row, 7),
            (x / width + row) % 2 == 1};
}

struct Texel {
    float brightness = 1.0f;
    float accent = 0.0f;
    float dirt = 0.0f;  ///< besides the damp that all patterns share
};

class PatternPainter {
public:
    // Reads the medium field 99 texels aside, so the damp does not follow the mottle that paint()
    // takes from the same field.
    float damp(int x, int y) const {
        return 0.6f * smoothstep(0.48f, 0.62f, broad_(x, y)) +
               0.4f * smoothstep(0.35f, 0.8f, medium_(x + 99, y));
    }

    // Returns brightness around 1, the share of the accent, and dirt. Grit differs from texel to
    // texel within -0.5..0.5, while mottle varies over patches. Coordinates are swapped or shifted
    // in many cases so that marks read from one field do not fall on top of each other.
    Texel paint(Pattern pattern, int x, int y) const {
        const float grit = hash(x, y, 3) - 0.5f;
        const float mottle = medium_(x, y) - 0.5f;
        switch (pattern) {
            case Pattern::None: return {};
            case Pattern::Plaster: return {1.0f + 0.12f * mottle + 0.03f * grit};
            case Pattern::Concrete: {
                const Slab slab = slabAt(x, y, 256, 256);
                // Grit is spread evenly, so this picks about six texels in a thousand.
                const float pore = grit > 0.494f ? 0.2f : 0.0f;
                return {0.96f + 0.08f * slab.luck + 0.2f * mottle + 0.07f * grit - pore - 0.25f * crack(x, y),
                        0.7f * slab.joint, seam(slab, 14.0f)};
            }
            case Pattern::Tiles:
            case Pattern::Checker: {
                const Slab slab = slabAt(x, y, 64, 64);
                // About one tile in five is cracked. Doubling the coordinates makes the cracks
                // finer, and still tiles.
                const float broken = slab.luck > 0.8f ? crack(x * 2, y * 2) : 0.0f;
                const float shade = 0.93f + 0.14f * slab.luck + 0.07f * mottle - 0.3f * broken;
                if (pattern == Pattern::Tiles) return {shade, slab.joint, seam(slab, 6.0f)};
                return {shade - 0.15f * slab.joint, slab.odd ? 1.0f : 0.0f, seam(slab, 6.0f)};
            }
            case Pattern::Bricks: {
                const Slab slab = slabAt(x, y, 64, 32, 32);
                return {0.9f + 0.2f * slab.luck + 0.15f * mottle + 0.06f * grit, slab.joint,
                        seam(slab, 4.0f)};
            }
            case Pattern::Planks: {
                // The 5 / 4 makes planks 25.6 texels high on average, so 20 rows fill the 512
                // exactly.
                const Slab slab = slabAt(x, y * 5 / 4, 256, 32, 96);
                // Each plank reads its grain from another place, so it does not run on across the
                // joints.
                return {0.8f + 0.22f * slab.luck + 0.2f * streak(x + static_cast<int>(slab.luck * 300), y),
                        slab.joint};
            }
            case Pattern::Wood: {
                // Without the noise this is a wave 16 texels long, 32 of them over the pattern, so
                // it meets itself at the edge; the noise bends it into veins.
                const float vein = std::sin(static_cast<float>(y) * kPi / 8 + 22.0f * broad_(x, y * 2));
                return {0.9f + 0.2f * streak(x, y), smoothstep(0.2f, 1.0f, vein)};
            }
            case Pattern::Metal: {
                // Worn places also get the grit, which smooth metal lacks.
                const float wear =
                    smoothstep(0.56f, 0.62f, 0.6f * broad_(y, x) + 0.4f * medium_(x * 2, y * 2));
                return {0.96f + 0.08f * streak(x, y) + 0.08f * mottle + 0.2f * grit * wear, wear};
            }
            case Pattern::Plate: {
                const int dx = x % 16 - 8;
                // Every other cell is mirrored, so the bars lean by turns to either side.
                const int dy = (x / 16 + y / 16) % 2 == 0 ? y % 16 - 8 : 8 - y % 16;
                const bool stud = std::abs(dx - dy) < 2 && std::abs(dx + dy) < 10;
                return {1.0f + 0.15f * mottle - 0.4f * slabAt(x, y, 128, 128).joint, stud ? 1.0f : 0.0f};
            }
            case Pattern::Ribs: {
                // Brightness climbs over 16 rows and drops back. The accent takes the first three
                // of them: 2 / 15 is below 0.15, 3 / 15 is not.
                const float rise = static_cast<float>(y % 16) / 15.0f;
                return {0.88f + 0.24f * rise + 0.1f * mottle, rise < 0.15f ? 1.0f : 0.0f};
            }
            case Pattern::Stripes:
                // A light and a dark band together take 64 steps of x + y, which divides 512, so
                // the diagonals join at the edges.
                return {1.0f + 0.15f * mottle, (x + y) / 32 % 2 == 0 ? 1.0f : 0.0f,
                        smoothstep(0.62f, 0.7f, medium_(x * 2, y * 2))};
            case Pattern::Carpet: {
                const Slab slab = slabAt(x, y, 64, 64);
                // The grain is turned a quarter in every other square.
                const float pile = (slab.odd ? streak(x, y) : streak(y, x)) - 0.5f;
                return {(slab.odd ? 0.96f : 1.04f) + 0.12f * pile + 0.14f * grit, grit > 0.42f ? 0.6f : 0.0f};
            }
            case Pattern::Fabric:
                return {((x / 2 + y / 2) % 2 == 0 ? 0.96f : 1.04f) + 0.08f * grit + 0.1f * mottle,
                        smoothstep(0.55f, 0.7f, broad_(y, x))};
            case Pattern::Panels: {
                const Slab slab = slabAt(x, y, 128, 128);
                const float stained = slab.luck < 0.15f ? 0.5f : 0.0f;
                return {0.94f + 0.1f * slab.luck - (grit > 0.44f ? 0.15f : 0.0f), slab.edge < 2 ? 1.0f : 0.0f,
                        stained + seam(slab, 10.0f)};
            }
            case Pattern::Stains: {
                const float soak = 0.65f * broad_(y + 170, x) + 0.35f * medium_(x * 2, y * 2);
                return {1.0f + 0.1f * mottle, smoothstep(0.53f, 0.58f, soak)};
            }
        }
        return {};
    }

private:
    // The noise passes 0.5 along thin winding lines, and those are the cracks. The second factor
    // lets them show only in some regions.
    float crack(int x, int y) const {
        return (1.0f - smoothstep(0.001f, 0.005f, std::abs(broad_(y + 60, x + 210) - 0.5f))) *
               smoothstep(0.52f, 0.6f, broad_(x + 300, y + 130));
    }
    /// Grain that runs along x.
    float streak(int x, int y) const { return medium_(x, y * 12); }
    static float seam(const Slab& slab, float width) { return 0.25f * (1.0f - saturate(slab.edge / width)); }

    // Cells about 171 and 43 texels wide. Filling them is the costly part of painting, so one
    // painter serves all patterns.
    NoiseField broad_{3, 6, 11};
    NoiseField medium_{12, 4, 23};
};

// Gives 1 where the shape is solid and 0 where there is nothing. Each shape must run out before
// the border of its square, or the quad's edges would show.
float coverOf(ParticleShape shape, Vec2 uv) {
    const Vec2 at = uv * 2.0f - 1.0f;
    const float reach = length(at);
    const auto within = [](float value, float solid, float gone) {
        return 1.0f - smoothstep(solid, gone, value);
    };
    const float lumps = fractal(uv, 4, 3, 5);
    switch (shape) {
        case ParticleShape::Soft: return within(reach, 0.0f, 1.0f) * within(reach, 0.0f, 1.6f);
        case ParticleShape::Disc: return within(reach, 0.7f, 0.96f);
        case ParticleShape::Smoke:
            return within(reach + 0.7f * (lumps - 0.3f), 0.15f, 1.0f) * (0.65f + 0.5f * lumps) *
                   within(reach, 0.8f, 1.0f);
        case ParticleShape::Flame: {
            // The foot stays in place, as the sway grows with height. The width shrinks too, to
            // 0.2 of itself at v = 1.
            const float sway = 0.5f * (lumps - 0.5f) * uv.y;
            return within(length(Vec2((at.x + sway) / (1.0f - 0.8f * uv.y), at.y)), 0.35f, 0.98f);
        }
        case ParticleShape::Star: {
            // Nine rays of uneven length, out of a glow.
            const float angle = std::atan2(at.y, at.x);
            // The absolute cosine peaks nine times in a full turn and is 0 at both ends of atan2's
            // range, so there is no seam. The power makes the rays thin.
            const float ray = std::pow(std::abs(std::cos(4.5f * angle)), 6.0f) *
                              (0.7f + 0.3f * std::cos(4.0f * angle + 1.0f));
            return std::max(within(reach / (0.3f + 0.68f * ray), 0.1f, 1.0f),
                            0.6f * within(reach, 0.0f, 0.7f));
        }
        case ParticleShape::Ring: return smoothstep(0.55f, 0.86f, reach) * within(reach, 0.86f, 0.98f);
        case ParticleShape::Shard:
            // The greatest of three slanted distances is a triangle with uneven sides.
            return within(
                std::max({-at.y * 1.4f - at.x * 0.5f, at.x * 2.4f + at.y * 0.7f, at.y * 0.8f - at.x * 2.0f}),
                0.6f, 0.72f);
        case ParticleShape::Splat:
            return within(reach + 1.3f * (fractal(uv, 6, 2, 9) - 0.5f), 0.5f, 0.6f) *
                   within(reach, 0.9f, 1.0f);
    }
    return 0.0f;
}

/// Out-of-focus dust: a faint disc in some cells of each of three grids.
float specksAt(Vec2 uv) {
    float sum = 0.0f;
    for (const int cells : {5, 9, 19}) {
        const Vec2 at = uv * static_cast<float>(cells);
        const auto luck = [&](std::uint32_t seed) {
            // The square of the cell count sets the three grids apart in the hash, so they do not
            // repeat each other's discs.
            return hash(static_cast<int>(at.x) + cells * cells, static_cast<int>(at.y), seed);
        };
        const float radius = 0.12f + 0.2f * luck(1);
        // Keeps the whole disc inside its cell, since neighbours do not draw it: with a radius of
        // 0.2 the centre stays within 0.2..0.8.
        const Vec2 centre = radius + Vec2(luck(2), luck(3)) * (1.0f - 2.0f * radius);
        // The square of the luck makes most discs faint and a few bright.
        sum += luck(4) * luck(4) * (1.0f - smoothstep(0.75f * radius, radius, distance(fract(at), centre)));
    }
    return 0.7f * sum + 0.35f * smoothstep(0.5f, 0.8f, fractal(uv, 5, 4, 41));
}

template <class Paint>
TextureLayers paintLayers(int size, size_t count, Paint paint) {
    TextureLayers layers{size, static_cast<int>(count), {}};
    // One trial call tells how many channels the painter gives: four over 64 texels make rows of
    // 256 bytes.
    const size_t rowBytes = static_cast<size_t>(size) * paint(0, 0, 0).size();
    layers.texels.resize(count * static_cast<size_t>(size) * rowBytes);
    // All layers form one run of rows: at size 64, row 130 is layer 2, y 2. Each row fills only
    // its own bytes.
    inParallel(0, layers.count * size, [&](int row) {
        std::uint8_t* texel = &layers.texels[static_cast<size_t>(row) * rowBytes];
        for (int x = 0; x < size; ++x)
            for (const float channel : paint(row / size, x, row % size)) *texel++ = toByte(channel);
    });
    return layers;
}

}  // namespace

// Makes the next smaller picture by averaging squares of two by two, within each layer. The size
// should be even, or the last row and column are left out.
TextureLayers halved(const TextureLayers& layers) {
    const int size = layers.size;
    const int half = size / 2;
    // The channel count is not stored, so it is worked out from the bytes; that needs at least one
    // layer and a size above 0.
    const size_t channels = layers.texels.size() / (static_cast<size_t>(layers.count) * size * size);
    TextureLayers result{half, layers.count, {}};
    result.texels.resize(static_cast<size_t>(layers.count) * half * half * channels);
    inParallel(0, layers.count * half, [&](int row) {
        const std::uint8_t* above = &layers.texels[static_cast<size_t>(row) * 2 * size * channels];
        const std::uint8_t* below = above + size * channels;
        std::uint8_t* texel = &result.texels[static_cast<size_t>(row) * half * channels];
        // Sums as int, so two bytes cannot overflow. Halves round up at both steps: 1, 0, 0, 0
        // gives 1.
        const auto mean = [](int one, int other) { return (one + other + 1) / 2; };
        for (int x = 0; x < half; ++x) {
            for (size_t channel = 0; channel < channels; ++channel) {
                const size_t left = 2 * x * channels + channel;
                const size_t right = left + channels;
                *texel++ = static_cast<std::uint8_t>(
                    mean(mean(above[left], above[right]), mean(below[left], below[right])));
            }
        }
    });
    return result;
}

// Blends the hashes of the four corners of a cell. Corners wrap at the period, so in the last cell
// the right-hand ones are those of cell 0 and the edges match. x and y must not be negative,
// because the remainder would be too and the wrap would fail. The smoothstep flattens the blend at
// the corners, which hides the grid.
float tilingNoise(float x, float y, int period, std::uint32_t seed) {
    const Vec2 cell = floor(Vec2(x, y));
    const Vec2 blend = smoothstep(0.0f, 1.0f, Vec2(x, y) - cell);
    const auto corner = [&](int dx, int dy) {
        return hash((static_cast<int>(cell.x) + dx) % period, (static_cast<int>(cell.y) + dy) % period, seed);
    };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x), Lerp(corner(0, 1), corner(1, 1), blend.x),
                blend.y);
}

TextureLayers paintPatterns() {
    const PatternPainter painter;
    return paintLayers(kPatternSize, enumNames(Pattern{}).size(), [&](int layer, int x, int y) {
        const Texel texel = painter.paint(static_cast<Pattern>(layer), x, y);
        // Brightness is stored at half, so that values above 1 still fit in a byte.
        return std::array{texel.brightness * 0.5f, texel.accent, texel.dirt + painter.damp(x, y), 1.0f};
    });
}

TextureLayers paintParticleShapes() {
    return paintLayers(kShapeSize, enumNames(ParticleShape{}).size(), [](int layer, int x, int y) {
        const float cover = coverOf(static_cast<ParticleShape>(layer), centreOf(x, y, kShapeSize));
        // The same value in all four channels is premultiplied white, which a quad's premultiplied
        // colour can simply multiply.
        return std::array{cover, cover, cover, cover};
    });
}

TextureLayers paintClouds() {
    return paintLayers(kCloudSize, 1, [](int /*layer*/, int x, int y) {
        const Vec2 uv = centreOf(x, y, kCloudSize);
        // Two noises of different periods and seeds, and the specks in the third channel.
        return std::array{fractal(uv, 4, 4, 31), fractal(uv, 6, 3, 37), specksAt(uv), 1.0f};
    });
}

}  // namespace engine
