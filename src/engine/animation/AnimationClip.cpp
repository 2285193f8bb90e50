/*
 * Samples a clip by blending the two stored frames around a time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

AnimationClip::Sample sampleWithin(const AnimationClip& clip, float time) {
    const float position = saturate(time) * static_cast<float>(clip.lastFrame);
    // With lastFrame 4, time 0.6 gives frame 2 and share 0.4. Time 1 gives frame 3 and share 1, so
    // the frame after it always exists.
    const std::size_t frame = std::min(static_cast<std::size_t>(position), clip.lastFrame - 1);
    const Vec3* before = clip.frames.data() + frame * clip.tracks.size();
    return {before, before + clip.tracks.size(), position - static_cast<float>(frame)};
}

}  // namespace

AnimationClip::Sample AnimationClip::at(float time) const {
    return sampleWithin(*this, loop ? glm::fract(time) : time);
}

Vec3 AnimationClip::travelAt(float time) const {
    const auto found = std::ranges::find(tracks, channel::kMove, &Track::channel);
    if (found == tracks.end()) return kZero;
    const auto track = static_cast<std::size_t>(found - tracks.begin());
    const float rounds = loop ? std::floor(time) : 0.0f;
    // In a loop, time 2.25 adds two full rounds to the value at 0.25.
    return at(time)[track] + rounds * sampleWithin(*this, 1)[track];
}

}  // namespace engine
