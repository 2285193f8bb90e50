#pragma once

#include <vector>

#include "engine/audio/Sound.h"

namespace engine {

inline constexpr int kSampleRate = 32000;

/// The mono samples of a clip. The same recipe always gives the same samples; safe on any thread.
std::vector<float> synthesise(const Sound& sound);

}  // namespace engine
