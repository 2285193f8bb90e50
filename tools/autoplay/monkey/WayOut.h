#pragma once

#include "autoplay/Hands.h"
#include "autoplay/monkey/Paws.h"

namespace autoplay {

/// Proves that the game's present state can be left: does what a patient player would do to walk freely
/// again.
class WayOut {
public:
    WayOut(playtest::Playtest& game, const Paws& paws, engine::Random& random)
        : game_(game), paws_(paws), random_(random) {}

    /// Closes what is open, takes a revive, waits for actions to end and takes some steps. Throws Fault if
    /// that cannot be done. It is content with any control that leads to another scene.
    void take();

private:
    /// What keeps the player from playing; empty for nothing.
    std::string_view obstacle() const;
    bool canTap(std::string_view path) const;
    void tapSomethingThatHelps();
    bool canWalk();

    playtest::Playtest& game_;
    const Paws& paws_;
    engine::Random& random_;
    Senses senses_{game_};
    Hands hands_{game_};
};

}  // namespace autoplay
