#pragma once

#include <string_view>

#include "engine/math/Random.h"
#include "playtest/Playtest.h"

namespace autoplay {

/// Replaces the store's game by one that has come to that day and floor, with a level, fog, resources and
/// carried and stored items drawn to suit the day. The game itself writes the save, and is left in the main
/// menu.
void makeStartingSave(playtest::Playtest& game, std::string_view floor, int day, engine::Random& random);

}  // namespace autoplay
