#pragma once

#include <cstdint>
#include <vector>

#include "autoplay/Senses.h"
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

    /// Puts a finger down, most often on a control, and returns what it hit; nothing if all are in use.
    engine::Ref<engine::Object> poke();
    /// Moves and lifts the fingers that are down. Call it once a frame.
    void update();
    /// Cancels every touch on the screen, as a telephone call would.
    void cancelAll();

    /// The shown controls that a finger can reach.
    Objects controls() const;

private:
    struct Finger {
        std::int64_t id;
        engine::Vec2 position;
        engine::Vec2 velocity;  ///< pixels a frame
        int framesLeft;
    };

    engine::Input& input() const;
    engine::Vec2 choosePoint();

    playtest::Playtest& game_;
    engine::Random& random_;
    std::vector<Finger> fingers_;
    std::int64_t lastFinger_ = 0;  ///< counts down, since playtest::Fingers counts up
};

}  // namespace autoplay
