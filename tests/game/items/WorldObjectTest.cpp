/*
 * Tests barrels that burn and explode, furniture and bags that yield loot, and pickups that settle
 * on the floor. The objects come from the shared pools and are worked mostly through their events,
 * after which some are sought in the idle queues to prove that they went back once. Loot is
 * counted through farm, which also picks it up, so that one use does not leave anything to be
 * counted in the next.
 */
#include <set>

#include "engine/physics/Physics.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/floors/Hall_Master.h"
#include "game/items/Item_FarmingDrop.h"
#include "game/items/RangeTest.h"
#include "game/items/destructibles/DestructibleHealth.h"

namespace test {
namespace {

using namespace engine;
using namespace Tolvane;

class WorldObjects : public RangeTest {
protected:
    /// Uses a spot twice in a row and clears the loot away. Returns how much there was.
    std::size_t farm(ObjectRef spot) {
        // A use clears this flag, so it has to be set again before a spot can be used another
        // time.
        spot->get<Item_FarmingDrop>()->canFarmingDrop = true;
        spot->get<Item_Master>()->CallEventFarmingDrop();
        frames(1);
        // The second use comes one frame after the first. Whatever it added would be part of the
        // count.
        spot->get<Item_Master>()->CallEventFarmingDrop();
        frames(3);
        // Searches the whole world by tag, so resources that lie there from elsewhere would be
        // counted too.
        const auto loot = world().findAllTagged(tags::Resource);
        for (const auto& pickup : loot) {
            EXPECT_TRUE(pickup->get<Rigidbody>()->isDynamic());
            pickup->get<Item_Master>()->CallEventPickupAction(object("@PlayerInventory"));
        }
        return loot.size();
    }
};

TEST_F(WorldObjects, ABarrelSurvivesItsArrivalBlowsUpAndComesBackWhole) {
    ObjectPooling_OtherItem& pool = *ObjectPooling_OtherItem::instance;
    // Takes nine spare barrels out of the pool and far behind the player, so that the barrel under
    // test is the one handed out again for its second life.
    for (int spare = 1; spare < 10; ++spare)
        placeWorldObject("Barrels", {2.0f * static_cast<float>(spare), 0.5f, -15.0f});
    ObjectRef first;
    for (int life = 0; life < 2; ++life) {
        const ObjectRef barrel = placeWorldObject("Barrels", {0.0f, 2.0f, 3.0f});
        if (life == 0) first = barrel;
        ASSERT_EQ(barrel, first);
        // A hard push on arrival must neither cost health nor light the fire.
        barrel->get<Rigidbody>()->addForce(kForward * 100.0f, ForceMode::Impulse);
        wait(3.0f);
        EXPECT_NEAR(barrel->position().y, 0.45f, 0.05f);
        EXPECT_EQ(barrel->get<Destructible_Health>()->health, 50);
        EXPECT_FALSE(barrel->find("Fire")->isActive());

        // The player is at the origin, so this puts the zombie 1.5 metres beyond the barrel and
        // within its blast.
        const ObjectRef zombie = standTarget(barrel->position().z + 1.5f);
        const float health = playerHealth();
        // Half of the 50 health is enough to set the barrel alight. The fire then has to finish it
        // without another blow.
        barrel->get<Destructible_Master>()->CallEventDeductHealth(25);
        EXPECT_TRUE(barrel->find("Fire")->isActive());
        ASSERT_TRUE(waitUntil([&] { return !barrel->isActive(); })) << "it burns down by itself";
        EXPECT_EQ(timesIdle(pool, barrel), 1);
        EXPECT_GT(damageTo(zombie), 100);
        EXPECT_LT(playerHealth(), health);
        EXPECT_TRUE(isShowing("ExplosionSmall"));
        EXPECT_TRUE(isShowing("BarrelShards"));
        removeTarget(zombie);
    }
}

TEST_F(WorldObjects, LootThinsOutWithTheDaysAndASecondUseAddsNone) {
    // A day and the largest yield that may occur on it.
    struct Band {
        int day;
        std::size_t most;
    };
    const ObjectRef cabinet = placeWorldObject("Cabinet_A", {0.0f, 0.0f, 5.0f});
    for (const Band band : {Band{1, 4}, {11, 3}, {30, 2}, {40, 1}, {45, 4}}) {
        GameManager_TodayDate::_instance->todayDate = band.day;
        std::set<std::size_t> yields;
        // Repeated to give both ends of the range a chance to turn up. The set is sorted, so its
        // first entry is the smallest yield and its last the largest: on day 11 these must be 1
        // and 3.
        for (int use = 0; use < 40; ++use) {
            // Past day 40 the band follows the days that remain, as each day begins.
            if (band.day > 40) cabinet->get<Item_FarmingDrop>()->SetTodayFarmingNum(4.0f);
            yields.insert(farm(cabinet));
            EXPECT_FALSE(cabinet->get<Item_FarmingDrop>()->canFarmingDrop);
        }
        EXPECT_EQ(*yields.begin(), 1U) << band.day;
        EXPECT_EQ(*yields.rbegin(), band.most) << band.day;
    }
}

TEST_F(WorldObjects, ABagGoesBackToItsPoolAndClattersInFog) {
    Hall_Master::_instance->isFogFull = true;
    for (const bool lit : {false, true}) {
        // In full fog the light decides the sound: searching with it is soft, and searching
        // without it clatters.
        states().isFlashLighting = lit;
        const ObjectRef bag = placeWorldObject("Bag1", {0.0f, 0.0f, 3.0f});
        sounds();
        EXPECT_GE(farm(bag), 1U);
        EXPECT_THAT(sounds(), testing::Contains(lit ? "RummageSoft" : "RummageClatter"));
        EXPECT_EQ(timesIdle(*ObjectPooling_OtherItem::instance, bag), 1);
    }
}

TEST_F(WorldObjects, PickupsDroppedOnOneSpotComeToLieSideBySide) {
    std::vector<ObjectRef> pickups;
    for (const char* name : {"Metal_S", "Cloth_M", "Parts_S", "Coins_M"}) {
        pickups.push_back(ObjectPooling_Resource::instance->GetResourceAllQueue(name));
        // All four start at the same point, one inside another. They must part without being flung
        // further than 1.5 metres.
        pickups.back()->setPosition({0.0f, 1.0f, 3.0f});
    }
    wait(3.0f);
    for (const ObjectRef& pickup : pickups) {
        EXPECT_NEAR(pickup->position().y, 0.0f, 0.05f);
        EXPECT_LT(distance(pickup->position(), Vec3{0.0f, 0.0f, 3.0f}), 1.5f);
    }
}

TEST_F(WorldObjects, WhatHasNoRecipeCanBeFoundAndPickedUp) {
    const ObjectRef bag = placeWorldObject("Bag2", {0.0f, 0.0f, 4.0f});
    // The set drops repeated entries, so the check is about which names occur and not how often.
    std::set<std::string> loot;
    for (const Template& entry : bag->get<Item_FarmingDrop>()->canDropResource) loot.insert(entry.name());
    EXPECT_THAT(loot, testing::UnorderedElementsAre("Bottle", "Axe", "Axe_Battle_A", "BaseballBat_A",
                                                    "Cleaver", "CommandoKnife", "GolfClub",
                                                    "Industrial_Hammer", "SledgePainted", "Wrench"));

    // With a single entry left the drop is certain to be an axe, which the script below can then
    // walk to and pick up.
    bag->get<Item_FarmingDrop>()->canDropResource = {world().templateNamed("Axe")};
    play(
        "walk @Farming\nwait 0.5\ntap ButtonEquip\nwait 3\nwalk @Melee\nwait 0.5\ntap ButtonEquip\nframes 3");
    EXPECT_EQ(play("children @PlayerInventory"), playtest::Json::array({"Axe"}));
}

}  // namespace
}  // namespace test
