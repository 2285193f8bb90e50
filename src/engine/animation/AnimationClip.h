#pragma once

#include <string>
#include <vector>

#include "engine/animation/Pose.h"

namespace engine {

struct ClipEvent {
    std::string action;
    float time = 0;  ///< 0 to 1
};

/// A finished clip, sampled at load into evenly spaced frames. Times are normalised: 1 is its end, and a
/// loop takes any time. ClipSet.h says how one is written.
struct AnimationClip {
    struct Track {
        std::string name;
        std::size_t channel = channel::kCount;  ///< `kCount` for the track of an object
        Vec3 rest{0};
    };

    /// The values of all tracks at one time.
    class Sample {
    public:
        Sample(const Vec3* before, const Vec3* after, float share)
            : before_(before), after_(after), share_(share) {}
        Vec3 operator[](std::size_t track) const {
            return before_[track] + (after_[track] - before_[track]) * share_;
        }

    private:
        const Vec3* before_;
        const Vec3* after_;
        float share_;
    };

    float length = 1;  ///< seconds
    bool loop = false;
    bool additive = false;
    float gaitSpeed = 0;  ///< metres a second; 0 without a gait
    std::vector<ClipEvent> events;
    std::vector<Track> tracks;
    std::size_t lastFrame = 1;
    std::vector<Vec3> frames;  ///< frame by frame, a value for each track

    Sample at(float time) const;
    /// How far root motion has carried the body by then, over all rounds of a loop.
    Vec3 travelAt(float time) const;
};

}  // namespace engine
