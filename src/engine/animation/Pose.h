#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// The value of every animated channel. A humanoid's channels come first, in the order of `channel`;
/// the tracks of plain objects follow. Poses blend as they are, and only the result is turned into
/// bone rotations, so a foot planted in two clips is planted in any mix of them.
using Pose = std::vector<Vec3>;

/// The controls of a humanoid. ClipSet.h says what each means.
namespace channel {

enum Trunk : std::size_t { kHips, kPelvis, kTorso, kHead, kTumble, kMove, kBothHands, kTrunkCount };

/// One of each for the left side, then one of each for the right. `kStep` is a gait's share of the
/// foot's position, kept apart so that it can be turned to the direction of travel.
enum Limb : std::size_t {
    kShrug,
    kHand,
    kElbow,
    kWrist,
    kGrip,
    kFist,
    kFoot,
    kAnkle,
    kKnee,
    kStep,
    kLimbCount
};

constexpr std::size_t kLeftSide = 0;
constexpr std::size_t kRightSide = 1;
constexpr std::size_t kSides[] = {kLeftSide, kRightSide};
constexpr std::size_t kCount = kTrunkCount + 2 * kLimbCount;

constexpr std::size_t of(Limb limb, std::size_t side) {
    return kTrunkCount + side * kLimbCount + limb;
}

/// The sign of x on that side of the body.
constexpr float outwards(std::size_t side) {
    return side == kLeftSide ? -1.0f : 1.0f;
}

/// "torso", "handL".
std::string name(std::size_t index);
/// The channel of that name, or `kCount`.
std::size_t find(std::string_view wanted);
/// The right-hand channel of the pair with that name ("hands", "feet"), or `kCount`.
std::size_t findPair(std::string_view wanted);

/// The channel's value in the rest pose: upright, arms hanging.
Vec3 rest(std::size_t index);

/// The channel that plays this one's part in a mirror image, and the value it takes there.
std::size_t opposite(std::size_t index);
Vec3 mirrored(std::size_t index, Vec3 value);

}  // namespace channel
}  // namespace engine
