#pragma once

#include "autoplay/Legs.h"

namespace autoplay {

/// Empties the bags and cabinets of the room that the player is in, and picks up what is of use.
class Forager {
public:
    Forager(const Senses& senses, Hands& hands, Legs& legs) : senses_(senses), hands_(hands), legs_(legs) {}

    /// Sees to the nearest such thing; false if none is left.
    bool forage();
    /// Goes to a loose item, and takes it and whatever useful lies beside it.
    void pickUp(engine::Object& item);

private:
    Objects finds() const;
    bool isWanted(const engine::Object& item) const;

    const Senses& senses_;
    Hands& hands_;
    Legs& legs_;
    Objects givenUp_;
};

}  // namespace autoplay
