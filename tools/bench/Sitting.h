#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bench/Measures.h"
#include "engine/render/Renderer.h"
#include "playtest/Playtest.h"

namespace bench {

/// Drawn and read back, which a window's presenting costs too.
engine::Picture draw(playtest::Playtest& game);

/// The game as a player has it: drawn, its sound mixed, and its first two seconds spent in the menu.
class Sitting {
public:
    explicit Sitting(engine::EngineSettings settings);

    /// Draws every frame that `play` advances, and returns how long each took in all.
    Timings timeFrames(const std::function<void()>& play);
    /// Goes there and draws the first picture, which belongs to the floor change.
    void arrive(std::string_view scene);
    /// A playtest command; throws if it fails.
    void run(const std::string& command);

    playtest::Playtest game;
};

}  // namespace bench
