#pragma once

#include "autoplay/Chores.h"
#include "autoplay/Legs.h"

namespace Tolvane {
class Room_Make;
}

namespace autoplay {

/// What the player does on the storage floor, at the bed and the bench.
class Den {
public:
    Den(playtest::Playtest& game, const Senses& senses, Hands& hands, Legs& legs, Chores& chores)
        : game_(game), senses_(senses), hands_(hands), legs_(legs), chores_(chores) {}

    /// Sleeps until the mind is nearly full.
    void rest();
    /// Makes and packs what the next outing needs, as far as the resources go; false if that is nothing.
    bool restock();
    /// Makes one item and packs it.
    void make(std::string_view item);

private:
    void makeAll(const std::vector<const Tolvane::Room_Make*>& recipes);
    void openPageOf(const Tolvane::Room_Make& recipe);
    void packStoredItems();

    playtest::Playtest& game_;
    const Senses& senses_;
    Hands& hands_;
    Legs& legs_;
    Chores& chores_;
};

}  // namespace autoplay
