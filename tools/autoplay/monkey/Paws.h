#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/Senses.h"
#include "engine/input/Key.h"
#include "engine/math/Random.h"

namespace engine {
class Input;
}

namespace autoplay {

/// Fingers that tap, hold and swipe at random, several at once and beside those of playtest::Fingers. They
/// never advance the game.
class Paws {
public:
    Paws(playtest::Playtest& game, engine::Random& random) : game_(game), random_(random) {}

    /// Puts a finger down, most often on a control or, in desktop mode, on a key. Returns the name of what it
    /// hit, if anything.
    std::string poke();
    /// Moves and lifts the fingers that are down. Call it once a frame.
    void update();
    /// Cancels every touch and lets go of every key, as a lost focus would.
    void cancelAll();

    /// The shown controls that a finger can reach.
    Objects controls() const;

private:
    struct Finger {
        std::int64_t id;
        engine::Vec2 position;
        engine::Vec2 velocity;  ///< pixels a frame
        int framesLeft;
        engine::Key key;  ///< none for a finger on the screen
    };

    engine::Input& input() const;
    engine::Vec2 choosePoint();

    playtest::Playtest& game_;
    engine::Random& random_;
    std::vector<Finger> fingers_;
    std::int64_t lastFinger_ = 0;  ///< counts down, since playtest::Fingers counts up
};

}  // namespace autoplay
