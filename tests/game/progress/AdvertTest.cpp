#include "game/floors/Hall_Master.h"
#include "game/items/Item_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/inventory/Player_ResourceBox.h"
#include "game/progress/AdvertOffers.h"
#include "game/progress/ProgressTest.h"

namespace test {
namespace {

using namespace Tolvane;
using engine::AdvertResult;

constexpr float kAdvertSeconds = 3.5f;

class Adverts : public ProgressTest {
protected:
    void SetUp() override { startFloor(); }

    int coins() { return get<Player_ResourceBox>("@Player").Carried(resources::Coins); }
    float& fog() { return Hall_Master::_instance->currentFog[IndexOf(floors::All, floors::StorageFloor)]; }
    engine::Ref<engine::Object> loan() { return manager<GameManager_ToggleAdsItemUI>().currentDropItem; }
    engine::Ref<engine::Object> resource() {
        return manager<GameManager_ToggleAdsResourceUI>().currentDropItem;
    }

    /// Leaves the network without a rewarded video.
    void exhaustNetwork() {
        adverts() = {.networkHasAdverts = false, .result = AdvertResult::Skipped};
        master().CallEventAdmobRewardAd();
        frames(4);
        adverts().result.reset();
    }
    engine::Ref<engine::Object> borrowWeapon() {
        startBattle();
        play("tap ButtonAdsItemToggle\ntap ButtonAdsItemUIYes\nwait ", kAdvertSeconds);
        return loan();
    }
    void finishBattle() {
        endBattle();
        awaitCard();
        closePanel();
        wait(1);
    }
    std::vector<std::string> carried() {
        std::vector<std::string> names;
        for (const auto& item : object("@PlayerInventory").children()) names.push_back(item->name());
        return names;
    }
};

struct Offer {
    std::string name;
    std::string opener;
    std::string yesButton;
};

/// The second value says whether the fallback has to step in.
class RewardedOffer : public Adverts, public testing::WithParamInterface<std::tuple<Offer, bool>> {
protected:
    static const Offer& offer() { return std::get<Offer>(GetParam()); }

    void open() {
        fog() = kFog;
        if (offer().name == "Item" || offer().name == "Score") startBattle();
        if (offer().name != "Score") return static_cast<void>(play("tap ", offer().opener));
        card().npc_AA_Score = 1;
        endBattle();
        awaitCard();
        wait(1);
    }
    /// How many times the offer has paid.
    int payments() {
        if (offer().name == "Item") return loan() ? 1 : 0;
        if (offer().name == "Fog") return static_cast<int>(std::lround((kFog - fog()) / 20.0f));
        if (offer().name == "Score") return experience() / card().npc_AA_Exp - 1;
        return (coins() - coinsAtFirst) / 50;
    }

    static constexpr float kFog = 45.0f;
    int coinsAtFirst = 0;
};

TEST_P(RewardedOffer, PaysOnceAndOnlyForAnAdvertWatchedToItsEnd) {
    const bool byFallback = std::get<bool>(GetParam());
    if (byFallback) exhaustNetwork();
    coinsAtFirst = coins();
    open();
    const std::string yes = "tap " + offer().yesButton;

    play(yes, "\nwait 1");
    EXPECT_FALSE(game().run(yes).ok) << "the advert covers the offer";
    play("tap ButtonSkipAdvert\nwait 1");

    adverts().result = AdvertResult::Failed;
    play(yes);
    EXPECT_EQ(game().run("wait 1").error, byFallback ? "The ad failed to be shown." : "");
    EXPECT_EQ(payments(), 0);
    EXPECT_EQ(play("timescale"), 0.0f);

    adverts().result.reset();
    play(yes, "\nwait ", kAdvertSeconds + 1.0f);
    EXPECT_EQ(payments(), 1);
    EXPECT_FALSE(shown(offer().yesButton));
    if (offer().name == "Score") closePanel();
    EXPECT_FALSE(master().isMoveStop || master().isPaused);
    EXPECT_EQ(play("timescale"), 1.0f);
    if (!offer().opener.empty()) EXPECT_EQ(shown(offer().opener), offer().yesButton == "Button_BuyCoins");
}

INSTANTIATE_TEST_SUITE_P(
    Adverts, RewardedOffer,
    testing::Combine(testing::Values(Offer{"Item", "ButtonAdsItemToggle", "ButtonAdsItemUIYes"},
                                     Offer{"Fog", "ButtonAdsFogToggle", "ButtonAdsFogUIYes"},
                                     Offer{"Coins", "ButtonAdsCoinsToggle", "Button_BuyCoins"},
                                     Offer{"CoinsShop", "ButtonCoinsShopToggle", "Button_BuyCoins"},
                                     Offer{"Score", "", "ButtonAdMob"}),
                     testing::Bool()),
    [](const auto& test) {
        return std::get<Offer>(test.param).name + (std::get<bool>(test.param) ? "ByFallback" : "");
    });

TEST_F(Adverts, TheResourceIsPaidBeforeItsAdvertAndCanBePickedUp) {
    // Collected once, a pickup waits in its pool in the carried state.
    manager<GameManager_ToggleAdsResourceUI>().listAdsResources = {world().templateNamed("Metal_M")};
    auto& pool = *ObjectPooling_Resource::instance;
    const auto first = pool.GetResourceAllQueue("Metal_M");
    for (auto used = first; used;) {
        used->get<Item_Master>()->CallEventPickupAction(object("@PlayerInventory"));
        used = pool.GetResourceAllQueue("Metal_M");
        if (used == first) pool.InsertResourceAllQueue(std::exchange(used, nullptr));
    }
    const int metal = get<Player_ResourceBox>("@Player").Carried(resources::Metal);

    play("tap ButtonAdsResourceToggle");
    closePanel();
    play("tap ButtonAdsResourceToggle\ntap ButtonAdsResourceUIYes");
    ASSERT_TRUE(resource());
    frames(3);
    EXPECT_EQ(play("timescale"), 0.0f) << "nothing attacks a player who is watching an advert";
    play("tap ButtonSkipAdvert\nwait 1");
    EXPECT_FALSE(shown("ButtonAdsResourceToggle"));

    resource()->setName("Reward");
    play("walk Reward");
    resource()->setName("Metal_M");
    play("tap ButtonEquip");
    EXPECT_GT(get<Player_ResourceBox>("@Player").Carried(resources::Metal), metal);
}

TEST_F(Adverts, BeforeTheInterstitialExistsTheFallbackServesTheResource) {
    launch(scenes::OfFloor(floors::StorageFloor));
    adverts().networkHasAdverts = false;
    manager<GameManager_ToggleAdsResourceUI>().Request();
    master().CallEventAdmobScreenAd();
    play("wait 1\ntap ButtonSkipAdvert\nframes 2");
    adverts().result = AdvertResult::Failed;
    play("tap ButtonAdsResourceUIYes");
    EXPECT_EQ(game().run("wait 1").error, "The ad failed to be shown.");
    EXPECT_FALSE(resource());
    adverts().result.reset();
    play("tap ButtonAdsResourceUIYes\nwait ", kAdvertSeconds);
    EXPECT_TRUE(resource());
}

TEST_F(Adverts, WithoutAnyAdvertTheOfferSaysSoAndStaysOpen) {
    exhaustNetwork();
    adverts().fallbackHasAdverts = false;
    play("tap ButtonAdsFogToggle\ntap ButtonAdsFogUIYes\nframes 2");
    EXPECT_EQ(text("TextTutorialInfo"), "There are no more ads");
    EXPECT_TRUE(shown("CanvasAdsFogUI"));
}

TEST_F(Adverts, ARewardDoesNotReopenAPanelThatWasClosedMeanwhile) {
    play("tap ButtonAdsFogToggle");
    manager<GameManager_ToggleAdsFogUI>().DeductAdsFog();
    master().CallEventCloseCurrentCanvas();
    play("frames 4\ntap ButtonAdsCoinsToggle");
    manager<GameManager_ToggleAdsCoinsUI>().IncreaseAdsCoins();
    master().CallEventCloseCurrentCanvas();
    frames(4);
    EXPECT_FALSE(master().isMoveStop || master().isAdsCoinsUIOn || master().isCoinsShopUIOn);
}

TEST_F(Adverts, TheLentWeaponIsTakenOutOfTheHandsButNeverOutOfThePoolOrFromItsNextOwner) {
    auto weapon = borrowWeapon();
    weapon->get<Item_Master>()->CallEventPickupAction(object("@PlayerInventory"));
    wait(1);
    ASSERT_EQ(player().currentHandItem, weapon);
    finishBattle();
    EXPECT_FALSE(weapon);
    EXPECT_TRUE(shown("PanelPlayerFist"));

    for (const bool isHandedOutAgain : {false, true}) {
        weapon = borrowWeapon();
        const std::string name = weapon->name();
        ObjectPooling_Item::instance->InsertItemAllQueue(weapon);
        while (isHandedOutAgain && ObjectPooling_Item::instance->GetItemAllQueue(name) != weapon) continue;
        finishBattle();
        EXPECT_TRUE(weapon) << isHandedOutAgain;
    }
}

// The weapon is lent for one battle, so a save before it has been taken back must not make it the player's.
TEST_F(Adverts, ASaveBeforeTheLentWeaponIsTakenBackResumesWithoutIt) {
    struct Case {
        std::string_view name;
        std::function<void()> save;
        int saves;
    };
    const Case cases[] = {
        {"the score card's", [this] { endBattle(); }, 1},
        {"a door's, once the card is closed",
         [this] {
             endBattle();
             awaitCard();
             closePanel();
             play("tap ButtonEquip");  // within the half second that the weapon is still lent
         },
         2}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        store().removeWithPrefix("");  // a game of its own
        store().commit();
        startFloor();
        play("walk DoorC_Storage");
        const std::vector<std::string> own = carried();
        const std::string lent = borrowWeapon()->name();
        loan()->get<Item_Master>()->CallEventPickupAction(object("@PlayerInventory"));
        wait(1);
        ASSERT_THAT(carried(), testing::Contains(lent));
        const auto saves = count(master().EventStateSave);
        each.save();
        frames(1);
        ASSERT_EQ(*saves, each.saves);
        ASSERT_TRUE(loan()) << "saved after the weapon was taken back";
        resume();
        wait(1);
        EXPECT_EQ(carried(), own);
    }
}

}  // namespace
}  // namespace test
