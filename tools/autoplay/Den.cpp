/*
 * Works the bed and the bench by walking up to them and tapping through their panels. restock()
 * and make() both hand recipes to makeAll(), which opens the bench once, turns to the page of each
 * recipe, waits out each making and then packs from the store. Both kinds of visit end by closing
 * the panel.
 */
#include "autoplay/Den.h"

#include "autoplay/Order.h"
#include "game/bench/Room_Master.h"
#include "game/player/inventory/ItemRows.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

constexpr float kLongestMaking = 6.0f;  ///< seconds

/// Each rest with the mind that it restores, the longest first.
constexpr std::pair<std::string_view, float> kRests[] = {{"Long", 21.0f}, {"Medium", 12.0f}, {"Short", 4.0f}};

}  // namespace

void Den::rest() {
    legs_.use(game_.object("@Rest"));
    for (const auto& [length, restored] : kRests) {
        // A rest is taken only if the mind can use all of it. If each restores its figure, 40
        // missing takes one Long, one Medium and one Short, and 3 stay missing. Full fog ends
        // every kind of rest.
        while (senses_.mind().missing() >= restored && !senses_.hall().isFogFull) {
            hands_.tap(concat("CanvasBed/Button", length, "RestTime"));
            hands_.waitUntil([this] { return !senses_.master().isMaking; }, kLongestMaking);
        }
    }
    hands_.closePanel();
}

bool Den::restock() {
    const Order order(senses_, game_.object("@Bench"));
    for (const std::string& resource : order.purchases()) chores_.buy(resource);
    // Purchases alone do not count as success.
    if (order.recipes().empty()) return false;
    makeAll(order.recipes());
    return true;
}

void Den::make(std::string_view item) {
    makeAll({&recipeFor(game_.object("@Bench"), item)});
}

void Den::makeAll(const std::vector<const Room_Make*>& recipes) {
    legs_.use(game_.object("@Bench"));
    const Room_Master& room = *game_.object("@Room").get<Room_Master>();
    const auto isIdle = [&] { return !senses_.master().isMaking && !room.isMakeItem; };
    for (const Room_Make* recipe : recipes) {
        openPageOf(*recipe);
        // Waiting before the tap lets the previous item finish; the wait after the loop does the
        // same for the last one, before packing starts.
        hands_.waitUntil(isIdle, kLongestMaking);
        hands_.tap(*recipe->makePanel->find(concat("ButtonMake", recipe->makeItemGo.name())));
    }
    hands_.waitUntil(isIdle, kLongestMaking);
    packStoredItems();
    hands_.closePanel();
}

void Den::openPageOf(const Room_Make& recipe) {
    const Object& entry = *recipe.makePanel;
    const std::string_view pane =
        entry.isInside(hands_.element("CanvasBenchPopup/PanelShop")) ? "Shop" : "MakeItem";
    if (!entry.isActive()) hands_.tap(concat("CanvasBenchPopup/PanelBenchPopupButton/Button", pane));
    const std::string_view tab = kItemTabs.at(TabOf(sampleOf(recipe)).value());
    // Asked again, since the pane may have opened on the right tab.
    if (!entry.isActive()) hands_.tap(concat("CanvasBenchPopup/Button", pane, tab, "Popup"));
}

void Den::packStoredItems() {
    hands_.tap("CanvasBenchPopup/PanelBenchPopupButton/ButtonChangeItem");
    const Objects stored = game_.object("@RoomStorage").children();
    // From the end, so that taking one moves none of the rows still to come.
    for (std::size_t row = stored.size(); row-- > 0;) {
        // The room left is read anew for each row, as the items taken use it up.
        if (weightOf(*stored[row]) <= senses_.player().invenCompareWeight)
            hands_.tapRow("CanvasBenchPopup/PanelStorageItem", row);
    }
}

}  // namespace autoplay
