#pragma once

#include <cstdint>

namespace engine {

/// The bones of a humanoid. Below a root bone "Root" they are named "Root Pelvis", "Root Spine", "Root
/// Spine1", "Root Spine2", "Root Head", and for each side "Root L Clavicle", "UpperArm", "Forearm", "Hand",
/// "Finger1", "Finger11", "Thigh", "Calf" and "Foot". Other bones may lie between them, and stay at rest. The
/// bones' own axes are free, but at rest the body stands upright, limbs straight down and palms inwards.
enum class HumanBone : std::uint8_t {
    Hips,
    Spine,
    Chest,
    UpperChest,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    LeftFingers,
    LeftFingertips,
    LeftThigh,
    LeftCalf,
    LeftFoot,
    RightShoulder,
    RightUpperArm,
    RightForearm,
    RightHand,
    RightFingers,
    RightFingertips,
    RightThigh,
    RightCalf,
    RightFoot,
};

/// A hand's goal is its grip: the middle of the fist, z along the knuckles and y along the thumb.
/// A foot's is the sole under the ankle.
enum class IkGoal : std::uint8_t { LeftHand, RightHand, LeftFoot, RightFoot };

/// Each 0 to 1.
struct LookWeights {
    float weight = 1;  ///< of the whole
    float body = 0;    ///< the share of the turn that the spine takes
    float head = 1;
    float clamp = 0.5f;  ///< 0 lets it look over the shoulder, 1 keeps it to the front
};

}  // namespace engine
