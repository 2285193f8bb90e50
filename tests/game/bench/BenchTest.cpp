/*
 * Drives the bench, the bed and the resource shop through scripted taps, then compares storage,
 * inventory, coins and saved data with what the scene's own components ask for. play() joins its
 * arguments into one script with a command per line, so object paths can be built from pieces.
 * use() walks to a piece of furniture and opens it, and openBench() adds the tap on a tab, which
 * exists to be tapped once the bench is open. Tests set counts, levels and items directly and act
 * through the screen. A second fixture repeats the search for clipped text in two input modes.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Ui.h"
#include "game/CarryingTest.h"
#include "game/bench/Room_BuyResource.h"
#include "game/bench/recipes/Room_Make.h"
#include "game/core/presentation/GameManager_Settings.h"
#include "game/floors/Hall_Master.h"
#include "game/player/vitals/Player_Mind.h"

namespace {

using namespace engine;
using namespace Tolvane;
using testing::ElementsAre;
using testing::IsEmpty;

class BenchTest : public test::CarryingTest {
protected:
    // Returns two frames after the tap on the furniture, so that a caller can tap into the opened
    // panel straight away.
    void use(std::string_view furniture) {
        play("walk ", furniture, "\nwait 0.3\ntap ButtonEquip\nframes 2");
    }
    void openBench(std::string_view tab) {
        use("Room_Bench");
        play("tap PanelBenchPopupButton/", tab);
    }
};

TEST_F(BenchTest, EveryRecipeNeedsItsLevelAndResourcesAndMakesItsItemAtALoss) {
    const Room_BuyResource& shop = get<Room_BuyResource>("@GameManager");
    const auto recipes = object("Room_Bench").getAll<Room_Make>();
    ASSERT_EQ(recipes.size(), 31U);
    // The bench is opened once and stays open for the whole loop; each recipe only switches tab
    // and list inside it.
    use("Room_Bench");

    for (const Ref<Room_Make>& recipe : recipes) {
        const std::string& name = recipe->makeItemGo.name();
        SCOPED_TRACE(name);
        // The list that holds the recipe is three parents above its panel, and its name tells
        // which buttons lead there. "Scroll View Shop Gun" gives the pane "Shop" and the last word
        // "Gun", so the script taps PanelBenchPopupButton/ButtonShop and then ButtonShopGunPopup.
        // Renaming a list in the scene therefore breaks this navigation.
        const std::string list =
            recipe->makePanel->parent()->parent()->parent()->name();  // "Scroll View Shop Gun"
        const std::string pane = list.starts_with("Scroll View Shop") ? "Shop" : "MakeItem";
        play("tap PanelBenchPopupButton/Button", pane, "\ntap Button", pane, list.substr(list.rfind(' ') + 1),
             "Popup");
        // Taps the make button and takes the error sound as the refusal. A tap that isn't refused
        // pays and starts the making, so the calls expected to fail must come before the one
        // expected to succeed.
        const auto isRefused = [&] {
            play("sounds\ntap ButtonMake", name);
            return heard(gameSounds::ErrorSound);
        };

        int cost = 0;
        for (const auto& [resource, quantity] : recipe->makeResourceTypes) {
            // One more than needed, so that exactly 1 is left after the payment; a payment that is
            // too large or too small shows up in the count.
            setCount(resource, quantity + 1);
            // Coins count at face value, other resources at the shop's rate. At a price of 100 for
            // a charge of 50, for example, 3 units would add 3 * 100 / 50 = 6 coins to the cost.
            cost +=
                resource == resources::Coins ? quantity : quantity * shop.coinsPrice / shop.resourceCharge;
        }
        // The level is one short while the resources suffice, so a refusal here can come only from
        // the level. The increment after it reaches the required level exactly, which must be
        // enough.
        player().playerLevel = recipe->makeItemLevel - 1;
        EXPECT_TRUE(isRefused());
        ++player().playerLevel;
        // Takes each resource one below its need in turn and restores it before the next, so that
        // a refusal is put down to a single resource.
        for (const auto& [resource, quantity] : recipe->makeResourceTypes) {
            setCount(resource, quantity - 1);
            EXPECT_TRUE(isRefused()) << resource;
            setCount(resource, quantity + 1);
        }
        // This accepted tap begins the making that the rest of the loop body waits for.
        EXPECT_FALSE(isRefused());

        // The extra 0.3 seconds give the item time to arrive in the storage once its making time
        // is over.
        wait(recipe->timeToMaking + 0.3f);
        ASSERT_EQ(stored().back(), name);
        for (const auto& need : recipe->makeResourceTypes) EXPECT_EQ(count(need.resourceName), 1);
        // The newest child of the storage is the item just made. Selling it must bring in less
        // than its resources cost, or making and selling in turn would earn coins without end.
        EXPECT_LT(object("@RoomStorage").childList().back()->get<Item_Info>()->GetItemSellPrice(), cost);
    }
    // One item per recipe in total: the refused taps made nothing and no later item replaced an
    // earlier one.
    EXPECT_EQ(stored().size(), recipes.size());
}

TEST_F(BenchTest, ASaveStraightAfterThePaymentKeepsTheItem) {
    setCount(resources::Metal, 2);
    setCount(resources::Parts, 1);
    openBench("ButtonMakeItem");
    play("tap ButtonMakeItemMeleePopup\ntap ButtonMakeHammer");
    // Stops as soon as the metal is seen to be gone, so that the save falls close behind the
    // payment. Waiting longer would let the hammer reach the storage first and miss the moment
    // under test.
    ASSERT_TRUE(waitUntil([&] { return count(resources::Metal) == 0; }));
    save();
    resume();
    wait(1.0f);
    EXPECT_THAT(stored(), ElementsAre("Hammer"));
}

TEST_F(BenchTest, ARecipesPictureOpensTheItemsInformation) {
    openBench("ButtonMakeItem");
    play("tap CanvasBenchPopup/PanelMakePistol/ImageMakeInfo\nframes 5");
    EXPECT_EQ(play("text CanvasItemInformation/TextInfoName"), "Pistol");
    // A recipe's card has a single button, while the card of a stored item has at least two:
    // EachSalePaysOnce taps its second one.
    EXPECT_EQ(play("children 'Scroll View Close Button/Content'").size(), 1U);
}

TEST_F(BenchTest, ItemsMoveBothWaysWithinTheWeightLimit) {
    give("Hmg");
    give("Hammer");
    give("Rpg", tags::RoomStorage);
    openBench("ButtonChangeItem");
    // With the Hmg and the Hammer carried, the Rpg is too heavy to take. The refusal must be heard
    // and must leave the Rpg where it was.
    play("sounds\ntap PanelStorageItem/Content/[0]\nwait 0.3");
    EXPECT_TRUE(heard(gameSounds::ErrorSound));
    EXPECT_THAT(stored(), ElementsAre("Rpg"));

    // Row 0 of the inventory is the Hmg. Putting it away empties the hands; the Hammer still
    // carried must not be drawn in its place.
    play("tap PanelBenchInventoryItem/Content/[0]\nwait 0.3");
    EXPECT_EQ(inHands(), "fists");
    EXPECT_FALSE(object("@PlayerInventory/Hammer").isActive());
    // The Hmg was added behind the Rpg, so row 0 of the storage is still the Rpg, which now fits
    // the limit.
    play("tap PanelStorageItem/Content/[0]\nwait 0.3");
    EXPECT_THAT(carried(), ElementsAre("Hammer", "Rpg"));
    EXPECT_THAT(stored(), ElementsAre("Hmg"));
}

TEST_F(BenchTest, TheMakingBarCoversNothingOfTheBenchWhateverTheScreenAndLanguage) {
    // A high level and 99 of each resource let the long sword be made, so that the bar is on
    // screen during the checks.
    player().playerLevel = 20;
    for (const std::string_view resource : resources::All) setCount(resource, 99);
    openBench("ButtonMakeItem");
    play("tap ButtonMakeItemMeleePopup\ntap ButtonMakeLongSword");
    const Object& bar = object("CanvasMakingTime/PanelMakingTime");

    for (const char* tab : {"ButtonStorage", "ButtonChangeItem", "ButtonMakeItem", "ButtonShop"}) {
        play("tap PanelBenchPopupButton/", tab);
        for (const glm::ivec2 screen : {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
            world().display().size = screen;
            for (const std::string_view language : languages::All) {
                hub().isLanguage = language;
                hub().CallEventChangeLanguage();
                // A frame passes after the new size and language, so that the elements are read in
                // their new layout.
                frames(1);
                SCOPED_TRACE(concat(tab, " at ", screen.x, "x", screen.y, " in ", language));
                ASSERT_TRUE(bar.isActive());
                Box barBox;
                std::vector<Element> shown = world().system<Ui>().screenElements();
                // The bar's box is found in a pass of its own, because elements listed before the
                // bar have to be compared with it too.
                for (const Element& element : shown)
                    if (element.object == &bar) barBox = element.placement.bounds();
                // A list's whole view, since any of its rows can be scrolled under the bar.
                for (const Element& element : shown) {
                    // Texts, buttons and lists must stay clear of the bar; plain pictures and
                    // backgrounds may lie under it.
                    const bool matters = element.object->get<Label>() || element.object->get<Button>() ||
                                         element.object->get<ScrollView>();
                    // Cuts the element down to the part its clip leaves visible. A row scrolled
                    // out of its list ends up without width or height and is skipped below, as are
                    // the bar and its own children.
                    const Box box = element.placement.bounds().within(element.placement.clip);
                    if (!matters || box.size().x <= 0.0f || box.size().y <= 0.0f ||
                        element.object->path().starts_with(bar.path()))
                        continue;
                    EXPECT_FALSE(box.overlaps(barBox)) << element.object->path();
                }
            }
        }
    }
    play("tap ButtonCloseCanvas\nframes 1");
    ASSERT_TRUE(bar.isActive());
    // The last screen of the loop is still set, 1680 wide, so the bar's centre is expected at 840,
    // give or take a pixel.
    EXPECT_NEAR(placementOf(bar).center().x, static_cast<float>(world().display().size.x) / 2.0f, 1.0f)
        << "back in the middle of the screen once the bench is closed";
}

TEST_F(BenchTest, AWornItemsRowOfTheExchangeShowsItsWearOnOneLineInEveryLanguage) {
    // A wear with this many digits makes a long label, which puts more strain on the row's width
    // than a round number would.
    give("Machete").get<Item_Info>()->SetItemDurability(71.20007f);
    give("FlashLight", tags::RoomStorage).get<Item_Info>()->SetItemDurability(71.20007f);
    openBench("ButtonChangeItem");
    for (const std::string_view language : languages::All) {
        hub().isLanguage = language;
        hub().CallEventChangeLanguage();
        frames(1);
        for (const char* list : {"PanelBenchInventoryItem", "PanelStorageItem"}) {
            SCOPED_TRACE(concat(list, " in ", language));
            const std::string row = concat(list, "/Content/[0]");
            const Label& wear = get<Label>(concat(row, "/TextAmmo"));
            ASSERT_EQ(wear.text, "71.20007 %");
            // Lays the text out again in the size the label really has on screen, which yields the
            // line count and the overflow for the current language.
            const TextLayout set = wear.layOut(placementOf(wear.object()).size);
            EXPECT_EQ(set.lineCount, 1);
            EXPECT_FALSE(set.overflows);
            EXPECT_FALSE(placementOf(wear.object())
                             .bounds()
                             .overlaps(placementOf(object(concat(row, "/PanelButtonDurability"))).bounds()));
        }
    }
}

TEST_F(BenchTest, EachSalePaysOnce) {
    // Does two things: it puts the item into the storage and returns its sell price. Calling it is
    // what stocks the storage for this test.
    const auto priceOf = [&](std::string_view name) {
        return give(name, tags::RoomStorage).get<Item_Info>()->GetItemSellPrice();
    };
    // C++ doesn't fix which of the two calls runs first, so either gun may be row 0. Nothing below
    // depends on it, as both are sold together.
    const int guns = priceOf("Pistol") + priceOf("Grenade");
    const int hammer = priceOf("Hammer");
    openBench("ButtonStorage");

    // A row's panel is about to open when everything is sold: twice in one frame, and again after.
    play("tap 'PanelStorageAll/Scroll View Gun/Content/[0]'");
    engine::Button& sellAll = get<engine::Button>("ButtonSellAllGun");
    // Raising the click directly, with no frame in between, gives two sales in one frame, which
    // separate taps would not. The tap afterwards tries a third time on an emptied list.
    sellAll.clicked.raise();
    sellAll.clicked.raise();
    play("tap ButtonSellAllGun\nwait 0.5");
    EXPECT_EQ(count(resources::Coins), guns);
    // The row tapped first has been sold meanwhile, so its card must not open for an item that no
    // longer exists.
    EXPECT_EQ(play("shown CanvasItemInformation"), false);

    play("tap ButtonBenchMeleePopup\ntap 'PanelStorageAll/Scroll View Melee/Content/[0]'\nwait 0.3");
    // Button 1 of the item's card sells this one item. Only the hammer's price may be added to the
    // coins for the guns.
    play("tap 'Scroll View Close Button/Content/[1]'\nwait 0.3");
    EXPECT_EQ(count(resources::Coins), guns + hammer);
    EXPECT_THAT(stored(), IsEmpty());
    save();
    // Saving an empty storage leaves no count in the store at all, not a count of zero.
    EXPECT_FALSE(store().has("STORAGE_SAVE_KEY_COUNT"));
}

TEST_F(BenchTest, TheStorageSurvivesATripAndARestartAndItsRowsShowTheWear) {
    give("Machete", tags::RoomStorage).get<Item_Info>()->SetItemDurability(62.5f);
    give("Fuse", tags::RoomStorage);
    // Goes to another floor and then back to the storage, saving one frame after each scene
    // change. Such a save must not replace the stored items with a storage that isn't filled yet.
    for (const std::string_view floor : {floors::OneFloor, floors::StorageFloor}) {
        hub().CallEventGoToFloorScene(floor);
        ASSERT_TRUE(waitUntil([&] { return world().sceneName() == scenes::OfFloor(floor); }));
        frames(1);
        save();  // on the way back, in the middle of the load
        wait(3.0f);
    }
    resume();
    wait(3.0f);
    EXPECT_THAT(stored(), ElementsAre("Machete", "Fuse"));
    openBench("ButtonStorage");
    // The opening quote is closed by the texts appended below. The quotes keep a path with spaces
    // together as one argument.
    const std::string row = "'PanelStorageAll/Scroll View Melee/Content/[0]";
    EXPECT_EQ(play("text ", row, "/TextAmmo'"), "62.5 %");
    // The bar's fill is the wear divided by 100. Both 62.5 and 0.625 are exact in binary, so an
    // exact comparison works here.
    EXPECT_EQ(play("get ", row, "/ImageButtonDurability' Image.fill"), 0.625);
}

TEST_F(BenchTest, TheShopSellsEachResourceOnceConfirmed) {
    play("tap ButtonResourceShopToggle");
    for (const Ref<Room_BuyResource>& entry : object("@GameManager").getAll<Room_BuyResource>()) {
        // Ends with a line break, so that the next command can be appended directly.
        const std::string buy =
            concat("tap PanelCoinsCharge", entry->resourceName, "/Button_BuyResource\nframes 1\n");
        // One coin short, so the question about the purchase must not even appear.
        setCount(resources::Coins, entry->coinsPrice - 1);
        EXPECT_EQ(play(buy, "shown CanvasChoiceCheck"), false);
        setCount(resources::Coins, entry->coinsPrice + 1);
        // The purchase is started twice and the question answered once with each of its buttons.
        // Together they must bring one charge and cost one price, which leaves 1 coin of the price
        // plus 1.
        play(buy, "tap PanelChoiceCheck/Content/[1]\n", buy, "tap PanelChoiceCheck/Content/[0]");
        EXPECT_EQ(count(entry->resourceName), entry->resourceCharge);
        EXPECT_EQ(count(resources::Coins), 1);
    }
}

TEST_F(BenchTest, ARestRestoresMindByItsLengthAndEndsTheEffectItBegan) {
    Player_Mind& mind = get<Player_Mind>("@Player");
    // Held by reference, because the test flips the setting while a rest is under way.
    bool& blinks = get<GameManager_Settings>("@GameManager").checkGraphicsEffect;
    int blinksOpen = 0;
    int dissolvesOpen = 0;
    // Each counter rises when its effect starts and falls when it ends. Had a rest begun with a
    // blink and ended with a dissolve, they would read 1 and -1 in place of 0 and 0.
    hub().EventBlinkEffectOn.subscribe(&mind, [&] { ++blinksOpen; });
    hub().EventBlinkEffectOff.subscribe(&mind, [&] { --blinksOpen; });
    hub().EventDissolveCanvasEffectOn.subscribe(&mind, [&] { ++dissolvesOpen; });
    hub().EventDissolveCanvasEffectOff.subscribe(&mind, [&] { --dissolvesOpen; });
    use("Room_Bed");

    for (const auto& [length, gain] : {std::pair{"Short", 5.5f}, {"Medium", 12.0f}, {"Long", 21.0f}}) {
        // Brings the mind down to 1 before each rest, so that the gains don't add up. A short rest
        // should then end near 1 + 5.5 = 6.5 and a long one near 22, within 1 either way.
        player().CallEventPlayerMindDeduction(mind.playerMind - 1.0f);
        play("tap Button", length, "RestTime");
        // Flipped after the rest has begun: the end must follow the effect that was started, not
        // the setting as it is now.
        blinks = !blinks;
        wait(2.5f);
        EXPECT_NEAR(mind.playerMind, 1.0f + gain, 1.0f) << length;
        EXPECT_EQ(blinksOpen, 0);
        EXPECT_EQ(dissolvesOpen, 0);
    }

    // Full fog forbids resting: the tap must give the error sound and leave isMaking unset.
    Hall_Master::_instance->isFogFull = true;
    play("sounds\ntap ButtonShortRestTime");
    EXPECT_TRUE(heard(gameSounds::ErrorSound));
    EXPECT_FALSE(hub().isMaking);
}

/// In either input mode: key caps show only on the desktop.
class BenchTexts : public BenchTest, public testing::WithParamInterface<InputMode> {
protected:
    // The mode is set before the base set-up, so that whatever that starts already sees it.
    void SetUp() override {
        settings.inputMode = GetParam();
        BenchTest::SetUp();
    }
};

TEST_P(BenchTexts, NoLanguageClipsATextOfTheBenchTheBedTheShopAnItemOrTheAirCleaner) {
    for (const char* name : {"Pistol", "Machete", "Health", "FlashLight"}) give(name);
    for (const char* name : {"Shotgun", "Grenade", "Sniper", "Rpg", "CrossBow", "Smg", "Axe", "Mexit"})
        give(name, tags::RoomStorage);
    setCount(resources::Coins, 1234);
    setCount(resources::Metal, 120);
    // An empty array from textfaults means that no text on the current screen is at fault in that
    // language.
    const auto checkInEveryLanguage = [&](std::string_view screen) {
        for (const std::string_view language : languages::All) {
            hub().isLanguage = language;
            hub().CallEventChangeLanguage();
            EXPECT_EQ(play("frames 1\ntextfaults"), playtest::Json::array()) << screen << " in " << language;
        }
    };
    // A card opens a moment after its row is chosen.
    const auto checkInformation = [&](std::string_view pane, std::string_view screen) {
        // The inventory and the storage both have a list called "Scroll View Gun", so the pane is
        // part of the path. Each must hold a gun, or there is no row 0 to tap.
        play("tap '", pane, "/Scroll View Gun/Content/[0]'\nwait 0.5");
        EXPECT_EQ(play("shown CanvasItemInformation"), true) << screen;
        checkInEveryLanguage(screen);
        play("tap 'Scroll View Close Button/Content/[0]'\nframes 2");
    };

    use("Room_Bench");
    for (const char* tab : {"ButtonStorage", "ButtonChangeItem", "ButtonMakeItem", "ButtonShop"}) {
        play("tap PanelBenchPopupButton/", tab);
        checkInEveryLanguage(tab);
    }
    // The loop ends on the shop tab, so the storage tab has to be chosen again before a stored
    // item's card can open.
    play("tap PanelBenchPopupButton/ButtonStorage");
    checkInformation("PanelStorageAll", "a stored item");
    play("tap ButtonCloseCanvas");
    use("Room_Bed");
    checkInEveryLanguage("bed");
    // The tap on a buy button also brings up the question about the purchase if the coins set
    // above cover the price, so its text is checked along with the shop's.
    play("tap ButtonCloseCanvas\nframes 2\ntap ButtonResourceShopToggle\ntap Button_BuyResource");
    checkInEveryLanguage("shop");
    play("tap ButtonCloseCanvas\nframes 2\ntap ButtonPlayerUIPopup");
    checkInformation("PanelInventoryAll", "a carried item");
    play("tap ButtonCloseCanvas\nframes 2\ntap ButtonAirCleaner");
    EXPECT_EQ(play("shown CanvasAirCleanerCheck"), true);
    checkInEveryLanguage("air cleaner");
}

// The returned word becomes the end of the test's name, so it must be unique for each value and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(InputModes, BenchTexts, testing::Values(InputMode::Touch, InputMode::Desktop),
                         [](const auto& info) {
                             return info.param == InputMode::Touch ? "touch" : "desktop";
                         });

}  // namespace
