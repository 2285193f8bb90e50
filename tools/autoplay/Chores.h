#pragma once

#include "autoplay/Hands.h"
#include "autoplay/Senses.h"

namespace autoplay {

/// What the player can do anywhere, from the HUD. Each `...IfDue` returns whether it did anything.
class Chores {
public:
    Chores(const Senses& senses, Hands& hands) : senses_(senses), hands_(hands) {}

    bool upgradeIfDue();
    /// Burns a fuse if the fog here is within `margin` of full.
    bool clearFogIfDue(float margin);
    /// Uses a health kit if health is below that share of its maximum, or a whole kit's worth is missing.
    bool healIfDue(float share);
    /// Takes a pill if the mind is about to break.
    bool calmIfDue();
    /// Makes a health kit on the spot if none is left.
    bool makeKitIfDue();

    /// Takes a carried weapon into the hands; an empty one stands for the fists.
    void wield(engine::Ref<engine::Object> weapon);
    /// One lot from the resource shop.
    void buy(std::string_view resource);

private:
    bool consume(Tolvane::ItemKind kind, std::string_view button);

    const Senses& senses_;
    Hands& hands_;
};

}  // namespace autoplay
