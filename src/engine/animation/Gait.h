#pragma once

#include "engine/animation/Pose.h"
#include "engine/assets/Fields.h"

namespace engine {

/// A walk or a run, described and not keyed. One cycle is two steps: the left heel lands at 0 and the
/// right at 0.5. A foot on the ground moves back at exactly `speed`, so it does not slide.
struct Gait {
    float speed = 1.5f;     ///< metres a second
    float contact = 0.58f;  ///< share of the cycle a foot is down: above 0.5 walks, below runs
    float lift = 0.07f;     ///< metres a foot rises
    float trail = 0.06f;    ///< how far the steps lie behind the body, as a share of their length
    float roll = 30;        ///< degrees the heel is raised at toe-off
    float bob = 0;          ///< metres the hips sink over the bearing leg; negative rises, as in a walk
    float sway = 0.015f;    ///< metres the hips move over the bearing leg
    float twist = 5;        ///< degrees the hips turn with the legs, and the shoulders against them
    float arms = 18;        ///< degrees the hands swing about the shoulders
    float limp = 0;         ///< 0 to 1: the right leg drags and gives way
    FIELDS(speed, contact, lift, trail, roll, bob, sway, twist, arms, limp)

    /// Lays the movement at `phase` (0 to 1) of a cycle of `seconds` over a humanoid pose.
    void addTo(Pose& pose, float phase, float seconds) const;
};

}  // namespace engine
