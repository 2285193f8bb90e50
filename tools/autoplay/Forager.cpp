/*
 * Looks for the nearest useful thing in sight, walks there and empties it or picks it up, one for
 * each call of forage(). Things tried are remembered in givenUp_, which finds() leaves out, so
 * repeated calls run through the room and come to an end. isWanted() decides both what to walk to
 * and which rows to take from the list of items in reach.
 */
#include "autoplay/Forager.h"

#include "game/enemies/NPC_Master.h"
#include "game/items/Item_FarmingDrop.h"
#include "game/items/Item_Resource.h"
#include "game/player/inventory/ExchangeScreens.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

constexpr float kSearchRadius = 16.0f;  ///< metres
constexpr float kPickUpReach = 1.4f;
constexpr float kSettleSeconds = 0.6f;
constexpr int kMostBlades = 2;
constexpr int kMostPicks = 12;

}  // namespace

bool Forager::forage() {
    const Ref<Object> find = senses_.nearest(finds());
    if (!find) return false;
    // Whatever comes of it, it is tried once.
    std::erase(givenUp_, nullptr);
    // Entered before the walk, so that it stays on the list even if an exception from legs_ cuts
    // the attempt short.
    givenUp_.push_back(find);
    if (find->hasTag(tags::Farming)) {
        legs_.use(*find);
        hands_.wait(kSettleSeconds);
    } else {
        pickUp(*find);
    }
    // It went back to its pool, and may come out again as something else.
    if (!find || !find->isActive()) givenUp_.pop_back();
    // Tells that something was tried, not that anything was gained.
    return true;
}

void Forager::pickUp(Object& item) {
    legs_.goTo(item.position(), kPickUpReach);
    hands_.tap("CanvasVirtualJoystick/ButtonFarming");
    const ItemList& inReach = senses_.body().get<Player_ChangeFarmingItem>()->listChangeFarmingItem;
    // The list is searched afresh after each tap, as its rows move up when one is taken. The limit
    // ends the loop if a wanted item stays put, for instance because a tap does not take it.
    for (int pick = 0; pick < kMostPicks; ++pick) {
        const auto wanted =
            std::ranges::find_if(inReach, [this](const Ref<Object>& near) { return isWanted(*near); });
        if (wanted == inReach.end()) break;
        hands_.tapRow("CanvasFarmingItem/PanelFarmingItem",
                      static_cast<std::size_t>(wanted - inReach.begin()));
    }
    hands_.closePanel();
}

Objects Forager::finds() const {
    Objects found;
    for (const std::string_view tag : {tags::Farming, tags::Resource, tags::Melee, tags::Gun}) {
        for (const Ref<Object>& thing : senses_.tagged(tag)) {
            if (senses_.distanceTo(*thing) > kSearchRadius || std::ranges::count(givenUp_, thing) > 0)
                continue;
            // Sight is tested two metres up at both ends, so that low furniture does not hide what
            // lies behind it.
            const Vec3 above = kUp * 2.0f;
            if (isWanted(*thing) &&
                senses_.isClear(senses_.position() + above, flat(thing->position()) + above))
                found.push_back(thing);
        }
    }
    return found;
}

bool Forager::isWanted(const Object& item) const {
    // Search spots and resources are settled before the weight test, which therefore applies to
    // weapons alone.
    if (const auto spot = item.get<Item_FarmingDrop>()) return spot->canFarmingDrop;
    if (const auto pickup = item.get<Item_Resource>())
        return !pickup->isFood || !senses_.player().isFullHealth;
    if (item.isInside(senses_.body()) || weightOf(item) > senses_.player().invenCompareWeight) return false;
    switch (ItemKindOf(item)) {
        // A gun that belongs to an enemy is not for the taking.
        case ItemKind::Gun: return !item.getInParents<NPC_Master>();
        case ItemKind::Melee: return senses_.count(ItemKind::Melee) < kMostBlades;
        default: return false;
    }
}

}  // namespace autoplay
