#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "autoplay/Hands.h"
#include "autoplay/Senses.h"
#include "engine/math/Random.h"
#include "playtest/Pilot.h"

namespace autoplay {

/// Thrown when a battle or a panel cuts an errand short. It is nobody's fault.
struct Interruption {};

/// Gets the player about a floor, opening the doors on the way. Without a way it throws playtest::Failure.
class Legs {
public:
    using Route = std::vector<engine::Vec3>;

    Legs(playtest::Playtest& game, const Senses& senses, Hands& hands)
        : game_(game), senses_(senses), hands_(hands), pilot_(game) {}

    /// Goes to within `reach` metres of the point.
    void goTo(engine::Vec3 point, float reach);
    /// Goes to the target, looks at it and presses the use button.
    void use(engine::Object& target);

    /// As far towards the point as the doors allow: to it, or to the first that is shut.
    Route routeTowards(engine::Vec3 point) const;

private:
    void travel(engine::Vec3 goal, const std::function<std::optional<Route>()>& plan);
    /// False if the player got stuck.
    bool follow(Route route);
    void sidestep();
    /// Takes the player through the next shut door towards the goal; false if there is none.
    bool passDoorTowards(engine::Vec3 goal);
    engine::Ref<engine::Object> firstShutDoorOn(const Route& route) const;
    /// The way to the last point of the route that can be reached with the doors as they are.
    Route openPartOf(const Route& route) const;
    bool lookAt(engine::Ref<engine::Object> target);
    void step();

    playtest::Playtest& game_;
    const Senses& senses_;
    Hands& hands_;
    playtest::Pilot pilot_;
    engine::Random random_;
};

}  // namespace autoplay
