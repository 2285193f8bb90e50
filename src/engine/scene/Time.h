#pragma once

#include <cstdint>

namespace engine {

/// The world's clocks, in seconds. The game may write `scale`; the world writes the rest.
struct Time {
    static constexpr float kStep = 0.02f;          ///< the physics step
    static constexpr float kLongestFrame = 0.25f;  ///< a stall counts as no more than this

    /// 0 stops physics, animators and timed waits, but not frames, frame waits, UI or sound.
    /// It takes effect with the next frame and survives a scene load.
    float scale = 1.0f;

    float delta = 0.0f;  ///< scaled length of this frame; inside a physics step, kStep
    float unscaledDelta = 0.0f;
    float now = 0.0f;  ///< scaled, since the program began
    float unscaledNow = 0.0f;
    std::uint64_t frame = 0;
};

}  // namespace engine
