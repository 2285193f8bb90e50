/*
 * Plans what to make at the bench without making or buying anything: the result is a list of
 * recipes and a list of resource lots. The constructor does all the planning, stating its wishes
 * in order of need, and each wish goes through add(), which books a recipe against the remaining
 * stock, coins and weight or turns it down. Since packed() counts planned items along with carried
 * ones, every goal is a total, and a later, higher goal only tops up an earlier one. The recipes
 * point into the bench, which must outlive the plan.
 */
#include "autoplay/Order.h"

#include "game/bench/Room_BuyResource.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

// The best first.
constexpr std::string_view kGuns[] = {"Hmg",     "M64", "ShotgunA", "Smg3",  "Magnum",
                                      "Shotgun", "Smg", "Revolver", "Pistol"};
constexpr std::string_view kBlades[] = {"LongSword", "Catana", "Machete", "Crowbar", "Hammer"};

const Room_BuyResource& offerOf(const Senses& senses, std::string_view resource) {
    const auto offers = senses.master().object().getAll<Room_BuyResource>();
    return **std::ranges::find_if(offers, [&](const auto& offer) { return offer->resourceName == resource; });
}

}  // namespace

Order::Order(const Senses& senses, const Object& bench)
    : senses_(senses), bench_(bench), freeWeight_(senses.player().invenCompareWeight) {
    for (const std::string_view name : resources::All) stock_.emplace(name, senses.resource(name));
    // On day 5 this is 2000, so blades are wanted up to 500, guns to 2000, blades to 2000 and guns
    // to 4000.
    const float daily = damagePerDay(senses.day());

    wantSupply("Fuse", 3);
    wantWeapons(kBlades, ItemKind::Melee, daily / 4.0f);
    wantSupply("Health", 2);
    wantWeapons(kGuns, ItemKind::Gun, daily);
    wantSupply("Fuse", 4);
    wantWeapons(kBlades, ItemKind::Melee, daily);
    wantSupply("Mexit", 1);
    wantSupply("Health", 4);
    wantWeapons(kGuns, ItemKind::Gun, daily * 2.0f);
}

void Order::wantSupply(std::string_view item, int count) {
    const Room_Make& recipe = recipeFor(bench_, item);
    while (std::ssize(packed(ItemKindOf(sampleOf(recipe)))) < count && add(recipe)) {
    }
}

void Order::wantWeapons(std::span<const std::string_view> choices, ItemKind kind, float damage) {
    const auto isEnough = [&] {
        float total = 0.0f;
        for (const Object* weapon : packed(kind)) total += damageLeftIn(*weapon);
        return total >= damage;
    };
    const auto addChoice = [this](std::string_view item) { return add(recipeFor(bench_, item)); };
    // any_of stops at the first choice that add() accepts, so a round books one weapon and the
    // next starts again from the best.
    while (!isEnough() && std::ranges::any_of(choices, addChoice)) {
    }
}

bool Order::add(const Room_Make& recipe) {
    const int weight = weightOf(sampleOf(recipe));
    if (recipe.makeItemLevel > senses_.player().playerLevel || weight > freeWeight_) return false;

    // Works on copies, so that a recipe turned down halfway leaves the plan as it was.
    auto stock = stock_;
    auto purchases = purchases_;
    int& coins = stock.find(resources::Coins)->second;
    for (const auto& [name, quantity] : recipe.makeResourceTypes) {
        stock[name] -= quantity;
        // Buys whole lots until the debt is gone: with 20 in stock, 50 needed and 15 a lot it goes
        // from -30 to -15 to 0, two purchases. A lack of coins is left for the check after the
        // loop.
        while (stock[name] < 0 && name != resources::Coins) {
            const Room_BuyResource& offer = offerOf(senses_, name);
            stock[name] += offer.resourceCharge;
            coins -= offer.coinsPrice;
            purchases.push_back(name);
        }
    }
    if (coins < 0) return false;

    stock_ = std::move(stock);
    purchases_ = std::move(purchases);
    freeWeight_ -= weight;
    recipes_.push_back(&recipe);
    return true;
}

std::vector<const Object*> Order::packed(ItemKind kind) const {
    std::vector<const Object*> items;
    for (const Ref<Object>& item : senses_.carried(kind)) items.push_back(item.get());
    for (const Room_Make* recipe : recipes_) {
        if (ItemKindOf(sampleOf(*recipe)) == kind) items.push_back(&sampleOf(*recipe));
    }
    return items;
}

const Room_Make& recipeFor(const Object& bench, std::string_view item) {
    for (const Ref<Room_Make>& recipe : bench.getAll<Room_Make>()) {
        if (recipe->makeItemGo.name() == item) return *recipe;
    }
    throw std::runtime_error(concat("the bench has no recipe for ", item));
}

const Object& sampleOf(const Room_Make& recipe) {
    return *recipe.object().find(concat("InfoMakeItemGo/", recipe.makeItemGo.name()));
}

float damagePerDay(int day) {
    constexpr float kAtFirst = 1000.0f;
    constexpr float kDailyGrowth = 200.0f;
    return kAtFirst + kDailyGrowth * static_cast<float>(day);
}

}  // namespace autoplay
