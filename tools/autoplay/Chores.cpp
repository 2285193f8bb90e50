/*
 * Looks after the player through the game's own menus: upgrades, fog, healing, calming, kits,
 * weapons and purchases. The methods ending in IfDue check their condition first and return false
 * without touching anything, or do the chore and return true, which lets a caller chain them.
 * Healing and calming share consume(), which needs an item of the right kind and a player free to
 * act.
 */
#include "autoplay/Chores.h"

#include "game/player/inventory/ItemRows.h"
#include "game/player/inventory/Player_MakeKit.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

constexpr float kBreakingMind = 6.0f;
constexpr float kLongestUse = 5.0f;  ///< seconds

// Names one upgrade as its button spells it, and points to the members with its level and price,
// so one piece of code can serve all of them.
struct Upgrade {
    std::string_view name;
    int Player_Master::* level;
    int Player_Master::* cost;
};
using Hub = Player_Master;
constexpr Upgrade kHealth{"Health", &Hub::healthLevel, &Hub::needExpHealth};
constexpr Upgrade kMind{"Mind", &Hub::mindLevel, &Hub::needExpMind};
constexpr Upgrade kPack{"Inventory", &Hub::inventoryLevel, &Hub::needExpInventory};
constexpr Upgrade kDose{"RecoveryValue", &Hub::recoveryValueLevel, &Hub::needExpRecoveryValue};
constexpr Upgrade kHaste{"RecoverySpeed", &Hub::recoverySpeedLevel, &Hub::needExpRecoverySpeed};
constexpr Upgrade kCraft{"MakingSpeed", &Hub::makingSpeedLevel, &Hub::needExpMakingSpeed};

/// Each upgrade with the level that it is raised to, in the order of buying.
constexpr std::pair<Upgrade, int> kUpgradePlan[] = {
    {kHealth, 2}, {kPack, 2},   {kMind, 2}, {kDose, 2},  {kHaste, 2}, {kCraft, 2}, {kHealth, 3},
    {kPack, 3},   {kHealth, 4}, {kMind, 3}, {kHaste, 3}, {kPack, 4},  {kDose, 3},  {kMind, 4},
};

}  // namespace

bool Chores::upgradeIfDue() {
    const Hub& player = senses_.player();
    // Takes the first step not yet reached: with Health at 2 and Inventory at 1, that is Inventory
    // to 2. If it costs too much, nothing later is bought instead, so the plan's order holds.
    const auto* const next = std::ranges::find_if(
        kUpgradePlan, [&](const auto& step) { return player.*step.first.level < step.second; });
    if (next == std::end(kUpgradePlan) || player.experience < player.*next->first.cost) return false;
    hands_.tap("CanvasState/ButtonPlayerLevel");
    hands_.tap(concat("CanvasExperience/Button", next->first.name, "Upgrade"));
    hands_.closePanel();
    return true;
}

bool Chores::clearFogIfDue(float margin) {
    // missing() is the room left before the fog is full, so a small value is the urgent one.
    if (senses_.fog().missing() > margin || !senses_.player().hasFuse) return false;
    hands_.tap("CanvasTodayDate/ButtonAirCleaner");
    hands_.tapRow("CanvasAirCleanerCheck", 0);
    return true;
}

bool Chores::healIfDue(float share) {
    const Gauge health = senses_.health();
    // Outside battle a kit is used as soon as its whole value fits: with 70 of 100 and a recovery
    // of 30 it is used, though 0.7 is above a limit of 0.6. In battle only the share counts.
    const bool wastesNothing =
        !senses_.master().isBattle && health.missing() >= senses_.player().recoveryValue;
    return (health.share() < share || wastesNothing) && consume(ItemKind::Health, "ButtonInventoryHealth");
}

bool Chores::calmIfDue() {
    return senses_.mind().value < kBreakingMind && consume(ItemKind::Mind, "ButtonInventoryMind");
}

bool Chores::consume(ItemKind kind, std::string_view button) {
    const int before = senses_.count(kind);
    if (before == 0 || !senses_.states().canAction) return false;
    hands_.tap(concat("CanvasState/", button));
    const Ref<Object> kit = senses_.player().currentHandItem;
    // The tap may not have put the item in hand. True still ends the chore, and a later turn can
    // try again.
    if (!kit || ItemKindOf(*kit) != kind) return true;
    hands_.hold(*kit->findDescendant("PanelVirtualRecovery"));
    // The button stays held until recovery ends, a panel opens or five seconds pass.
    hands_.waitUntil([this] { return !senses_.states().recovery || senses_.master().isMoveStop; },
                     kLongestUse);
    hands_.letGo();
    // The count can drop a moment after release; returning before that could make the next check
    // see the used item as still there.
    hands_.waitUntil([&] { return senses_.count(kind) < before; }, 0.2f);
    return true;
}

bool Chores::makeKitIfDue() {
    const Hub& player = senses_.player();
    const bool canMake = player.canMakeKitHealthSmall && !player.isMakeKit && !senses_.master().isMaking &&
                         player.get<Player_MakeKitHealth>()->Fits();
    // A kit is made only when none is carried, and only if there is room for it.
    if (senses_.count(ItemKind::Health) > 0 || !canMake) return false;
    hands_.tap("CanvasState/ButtonPlayerUIPopup");
    hands_.tap("CanvasPlayerPopup/PanelPlayerPopupButton/ButtonMakeKit");
    hands_.tap("CanvasPlayerPopup/PanelMakeHealth/ButtonMakeKit");
    hands_.closePanel();
    return true;
}

void Chores::wield(Ref<Object> weapon) {
    if (senses_.player().currentHandItem == weapon) return;
    hands_.letGo();
    const Ref<Object> held = senses_.player().currentHandItem;
    // A held item brings its own button for changing, while empty hands use the one on the
    // joystick canvas.
    hands_.tap(held ? *held->findDescendant("PanelChangeInventory")
                    : hands_.element("CanvasVirtualJoystick/ButtonChangeInventory"));
    if (!senses_.master().isInventoryWeaponUIOn) return;
    // It may have broken meanwhile.
    if (!IsHeldBy(weapon, senses_.tagged(tags::PlayerInventory).front()))
        return hands_.tap("CanvasInventoryWeapon/ButtonInventoryFist");
    const Objects rack = senses_.carried(ItemKindOf(*weapon));
    // The place in the rack is used as the row number, so carried() must list items in the order
    // the panel shows them: the third weapon is row 2.
    hands_.tapRow(concat("CanvasInventoryWeapon/PanelInventory", weapon->tag()),
                  static_cast<std::size_t>(std::ranges::find(rack, weapon) - rack.begin()));
}

// Does not report whether the purchase went through, so a caller that depends on it has to look at
// the stock.
void Chores::buy(std::string_view resource) {
    hands_.tap("CanvasState/ButtonResourceShopToggle");
    hands_.tap(concat("CanvasResourceShopUI/PanelCoinsCharge", resource, "/Button_BuyResource"));
    hands_.tapRow("CanvasChoiceCheck", 0);
    hands_.closePanel();
}

}  // namespace autoplay
