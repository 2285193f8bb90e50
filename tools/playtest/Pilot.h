#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Input;
class Object;
}  // namespace engine

namespace playtest {

class Playtest;

/// Moves the player and the view with nothing but the controls: the stick and swipes, or keys and the mouse
/// in desktop mode.
class Pilot {
public:
    explicit Pilot(Playtest& playtest) : playtest_(playtest) {}

    // --- Whole errands; they advance the game and throw Failure when they cannot be done ---

    /// Goes to within use range of the target and looks at it.
    void walk(engine::Object& target, float limitSeconds = 60.0f);
    /// Puts the centre of the view on it.
    void aim(engine::Object& target);

    // --- One frame's input, for a caller that advances the game itself ---

    /// Heads that way over the ground until told otherwise; a zero direction stands still.
    void steer(engine::Vec3 direction);
    /// Turns the view part of the way, and returns the degrees that were left to turn. `haste` lengthens
    /// the stroke, for a view that turns more slowly than usual.
    float turnTowards(engine::Vec3 point, float haste = 1.0f);
    /// Takes the hands off both.
    void rest();

    /// The corners of the shortest way to a place from which the target can be used, or nothing.
    std::optional<std::vector<engine::Vec3>> routeTo(engine::Object& target) const;
    /// Heads for the first corner ahead and drops those passed. False at the end of the route.
    bool follow(std::vector<engine::Vec3>& route);

    /// The middle of an object's collider, or else its origin.
    static engine::Vec3 centerOf(const engine::Object& target);

private:
    engine::Input& input() const;
    engine::Object& player() const;
    engine::Object& camera() const;
    std::optional<std::vector<engine::Vec3>> routeToRing(engine::Object& target, float radius) const;
    bool canUseFrom(engine::Vec3 feet, engine::Object& target) const;
    void holdKey(const char* name, bool down) const;

    Playtest& playtest_;
};

}  // namespace playtest
