#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Lamp.h"

namespace engine {

struct Mesh;

/// The light of any number of fixed lamps, worked out once on a grid over the whole scene, with the soft
/// shadows of its walls and furniture. A surface then needs one look-up, just in front of itself.
class LightVolume {
public:
    static constexpr float kBrightest = 4.0f;
    /// How far in front, in cells: enough to clear the cell that the surface itself fills.
    static constexpr float kProbeCells = 1.5f;

    struct Occluder {
        const Mesh* mesh;
        Mat4 matrix;
    };
    /// The cells from `low` up to but without `high`.
    struct Region {
        glm::ivec3 low{0};
        glm::ivec3 high{0};

        glm::ivec3 size() const { return high - low; }
        bool isEmpty() const { return any(lessThanEqual(high, low)); }
        size_t count() const { return isEmpty() ? 0 : indexOf(high - 1) + 1; }
        bool contains(glm::ivec3 cell) const {
            return all(greaterThanEqual(cell, low)) && all(lessThan(cell, high));
        }
        size_t indexOf(glm::ivec3 cell) const {
            return static_cast<size_t>(
                ((cell.z - low.z) * (high.y - low.y) + cell.y - low.y) * (high.x - low.x) + cell.x - low.x);
        }
    };

    /// Traces every lamp that may come on, so that switching one later is quick. All start off.
    LightVolume(std::span<const Occluder> occluders, std::span<const Lamp> lamps);

    /// Leaves exactly these lamps on, and returns the cells that changed.
    Region shine(std::span<const Lamp> lamps);

    struct Sample {
        Vec4 light;  ///< these two as in light() and direction(), but 0..1
        Vec4 direction;

        Vec3 linearLight() const { return Vec3(light * light) * kBrightest; }
    };
    /// Blended from the eight cells around the point.
    Sample sample(Vec3 point) const;

    Vec3 origin() const { return origin_; }
    float cellSize() const { return cellSize_; }
    const Region& grid() const { return grid_; }
    /// rgb: sqrt(light / kBrightest); a: how open the cell is to the ambient light.
    const std::vector<glm::u8vec4>& light() const { return light_; }
    /// rgb: the mean direction to the lamps, 0.5 for none; a: slow noise that spreads the grime unevenly.
    const std::vector<glm::u8vec4>& direction() const { return direction_; }

private:
    struct Traced {
        Lamp lamp;
        Region region;
        std::vector<std::uint8_t> strength;  ///< its square root, for finer steps in the dark
        bool on = false;
    };

    void layOut(const Bounds& bounds);
    void addTriangle(Vec3 a, Vec3 b, Vec3 c, std::vector<float>& cover);
    void findOpenness();
    Traced trace(const Lamp& lamp) const;
    glm::ivec3 openCellNear(Vec3 point) const;
    void sumSlice(const Region& slice);
    void fillSolidCells(const Region& region);

    glm::ivec3 cellOf(Vec3 point) const { return floor((point - origin_) / cellSize_); }
    Vec3 centreOf(glm::ivec3 cell) const { return origin_ + (Vec3(cell) + 0.5f) * cellSize_; }
    bool isOpen(glm::ivec3 cell) const;

    Vec3 origin_ = kZero;
    float cellSize_ = 0.0f;
    Region grid_;
    std::vector<std::uint8_t> opacity_;  ///< 255 for walls and slabs, less for clutter
    std::vector<Traced> lamps_;
    std::vector<glm::u8vec4> light_;
    std::vector<glm::u8vec4> direction_;
};

}  // namespace engine
