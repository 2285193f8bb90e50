/*
 * Answers questions about a pose's humanoid channels from two tables, one for the trunk and one
 * for the limbs that serves both sides. An index past the trunk is split into a side and a limb,
 * undoing of(), and mirroring multiplies a value by the signs in its table entry.
 */
#include "engine/animation/Pose.h"

#include <array>

namespace engine::channel {
namespace {

// A mirror image flips the x of a point. For angles it is the other way round: the turn about x
// stays, and those about y and z reverse.
constexpr Vec3 kPoint{-1, 1, 1};
constexpr Vec3 kAngles{1, -1, -1};
constexpr Vec3 kSameOnBothSides{1, 1, 1};

struct Description {
    std::string_view name;
    Vec3 mirror;
    Vec3 rest{0};  ///< of the right side, for a limb
};

constexpr std::array<Description, kTrunkCount> kTrunk{{
    {"hips", kPoint},
    {"pelvis", kAngles},
    {"torso", kAngles},
    {"head", kAngles},
    {"tumble", kAngles},
    {"move", kPoint},
    {"bothHands", kSameOnBothSides},
}};

constexpr std::array<Description, kLimbCount> kLimbs{{
    {"shrug", kSameOnBothSides},
    {"hand", kPoint, {0.05f, -0.54f, 0.04f}},
    {"elbow", kSameOnBothSides, {15, 0, 0}},
    {"wrist", kAngles},
    {"grip", kPoint},
    {"fist", kSameOnBothSides, {0.3f, 0, 0}},
    {"foot", kPoint, {0.11f, 0, 0}},
    {"ankle", kAngles},
    {"knee", kSameOnBothSides},
    {"step", kPoint},
}};

Limb limbOf(std::size_t index) {
    return static_cast<Limb>((index - kTrunkCount) % kLimbCount);
}

std::size_t sideOf(std::size_t index) {
    return (index - kTrunkCount) / kLimbCount;
}

const Description& describe(std::size_t index) {
    return index < kTrunkCount ? kTrunk[index] : kLimbs[limbOf(index)];
}

}  // namespace

std::string name(std::size_t index) {
    const char* suffix = index < kTrunkCount ? "" : sideOf(index) == kLeftSide ? "L" : "R";
    return std::string(describe(index).name) + suffix;
}

std::size_t find(std::string_view wanted) {
    for (std::size_t index = 0; index < kCount; ++index) {
        if (wanted.starts_with(describe(index).name) && wanted == name(index)) return index;
    }
    return kCount;
}

std::size_t findPair(std::string_view wanted) {
    // This plural has no final s to strip, while "hands" becomes "handR" below.
    if (wanted == "feet") return of(kFoot, kRightSide);
    if (!wanted.ends_with('s')) return kCount;
    return find(std::string(wanted.substr(0, wanted.size() - 1)) + 'R');
}

Vec3 rest(std::size_t index) {
    const Vec3 value = describe(index).rest;
    // The table holds the right side, so the hand's x of 0.05 comes out as -0.05 on the left.
    return index >= kTrunkCount && sideOf(index) == kLeftSide ? mirrored(index, value) : value;
}

std::size_t opposite(std::size_t index) {
    return index < kTrunkCount ? index : of(limbOf(index), 1 - sideOf(index));
}

Vec3 mirrored(std::size_t index, Vec3 value) {
    return value * describe(index).mirror;
}

}  // namespace engine::channel
