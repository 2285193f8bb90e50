#include "engine/animation/Gait.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using namespace channel;

constexpr float kHeelStrikePitch = -0.4f;  ///< as a share of the roll at toe-off
constexpr float kFollowThrough = 0.45f;  ///< share of the ground's speed a foot keeps as it leaves and lands
constexpr float kLimpDip = 0.05f;        ///< metres
constexpr float kLimpRoll = 9;           ///< degrees

/// A foot's place in its cycle.
struct Footfall {
    float along = 0;   ///< 0.5 at heel strike to -0.5 at toe-off
    float height = 0;  ///< 0 to 1
    float pitch = 0;   ///< 1 at toe-off
};

Footfall onTheGround(float t) {
    const float heel = 1 - glm::smoothstep(0.0f, 0.25f, t);
    const float toe = glm::smoothstep(0.5f, 1.15f, t) / glm::smoothstep(0.5f, 1.15f, 1.0f);
    return {.along = 0.5f - t, .height = 0, .pitch = kHeelStrikePitch * heel + toe};
}

Footfall inTheAir(float t, float contact) {
    const float groundSpeed = (1 - contact) / contact;
    const float overrun = kFollowThrough * groundSpeed * t * (1 - t) * (1 - 2 * t);
    const float early = t * (1.6f - 0.6f * t);  // the heel is highest soon after it leaves the ground
    return {.along = glm::smoothstep(0.0f, 1.0f, t) - 0.5f - overrun,
            .height = std::sin(kPi * early),
            .pitch = glm::mix(1.0f, kHeelStrikePitch, glm::smoothstep(0.25f, 0.95f, t)) +
                     0.6f * std::sin(kPi * early) * (1 - t)};
}

}  // namespace

void Gait::addTo(Pose& pose, float phase, float seconds) const {
    const float travel = speed * seconds * contact;
    for (const std::size_t side : kSides) {
        const float own = glm::fract(phase + (side == kRightSide ? 0.5f : 0.0f));
        const Footfall foot =
            own < contact ? onTheGround(own / contact) : inTheAir((own - contact) / (1 - contact), contact);
        const float sound = side == kRightSide ? 1 - limp : 1;
        pose[of(kStep, side)] += Vec3(0, foot.height * lift * sound, (foot.along - trail) * travel);
        pose[of(kAnkle, side)].x += foot.pitch * roll * sound;

        const float backwards = std::cos(2 * kPi * (own + 0.06f));
        Vec3& hand = pose[of(kHand, side)];
        hand = euler(arms * backwards, 0, 0) * hand;
    }

    const float leftAhead = std::cos(2 * kPi * (phase + 0.06f));
    const float onLeft = std::cos(2 * kPi * (phase - contact / 2));
    const float midStance = std::cos(4 * kPi * (phase - contact / 2));
    const float onLame = limp * std::max(0.0f, -onLeft);
    pose[kHips] += Vec3(-sway * onLeft, -bob * midStance - kLimpDip * onLame, 0);
    pose[kPelvis] += Vec3(0, twist * leftAhead, 0);
    pose[kTorso] += Vec3(kLimpRoll * onLame, -2.2f * twist * leftAhead, -kLimpRoll * onLame);
}

}  // namespace engine
