#pragma once

#include <vector>

#include "playtest/Playtest.h"

namespace Tolvane {
class NPC_Master;
}

namespace bench {

/// Begins a game as if past its tutorial, with a new game's settings, and goes to that scene: to the den
/// on the storage floor, to the elevator on any other.
void startOnFloor(playtest::Playtest& game, std::string_view scene);

/// A fight that lasts. The player stands at the entrance of the floor's largest stage and fires into a crowd
/// of every kind of zombie, aiming at the nearest and breaking free when grabbed. Health and ammunition are
/// made good, and each zombie that falls is replaced.
class Battle {
public:
    Battle(playtest::Playtest& game, int zombies);

    /// Long enough for the crowd to rise and close in.
    void warmUp();
    /// One frame.
    void advance();
    /// The zombies of this battle that have fallen so far, not those that the floor brought of its own.
    std::size_t felled() const;

private:
    void replaceOneFallen();
    void aimAtNearest();

    playtest::Playtest& game_;
    std::vector<engine::Template> kinds_;
    std::vector<engine::Ref<engine::Object>> tiles_;
    std::vector<engine::Ref<Tolvane::NPC_Master>> crowd_;
    engine::Object& player_;
    engine::Object& escapeButton_;
    engine::Ref<engine::Object> gun_;
    int zombies_;
    std::size_t spawned_ = 0;
    std::size_t felledAndGone_ = 0;  ///< no longer in the crowd
};

}  // namespace bench
