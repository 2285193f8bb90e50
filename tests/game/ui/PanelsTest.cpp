/*
 * Opens the game's panels by their toggles, buttons and keys, and checks what they take from the
 * player and give back: movement, time, the cursor and the canvases around them. Each test begins
 * on a fresh floor from SetUp. Several requests are made with no frame between them, because what
 * matters is which one wins when the frames then run. The later tests cover messages and the
 * making bar, where an earlier start and a later one overlap in time.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/bench/BenchPanels.h"
#include "game/core/CoreTest.h"
#include "game/floors/Hall_Master.h"
#include "game/floors/TravelPanels.h"
#include "game/items/Item_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"
#include "game/progress/AdvertOffers.h"
#include "game/ui/PanelLocks.h"
#include "game/ui/PanelToggles.h"

namespace {

using namespace Tolvane;

class Panels : public test::CoreTest {
protected:
    void SetUp() override { startFloor(); }

    Kestrune::StateManager& states() { return get<Kestrune::StateManager>("@Player"); }
    // The game's own flag, which is not the same as the engine's cursor lock that the desktop test
    // asks for.
    bool cursorFlag() { return manager<GameManager_ToggleCursor>().isCursorLocked; }
    /// Whether anything of it is drawn.
    bool drawn(std::string_view path) {
        // A panel can be shown and still not be drawn, when another one covers it; hence the
        // search among the elements on screen.
        const engine::Object& whole = object(path);
        return std::ranges::any_of(
            world().system<engine::Ui>().screenElements(),
            [&](const engine::Element& element) { return element.object->isInside(whole); });
    }
};

// Opens each panel in turn against requests for all the others. Closing it must restore
// everything, as the next round starts from there.
TEST_F(Panels, EachTakesItsLocksAndGivesThemBack) {
    struct Case {
        PanelToggle& toggle;
        const char* canvas;
        bool pauses;
        bool flipsCursor;
        bool showsResources;
    };
    const Case cases[] = {
        {manager<GameManager_ToggleAirCleanerCheckUI>(), "CanvasAirCleanerCheck", false, true, false},
        {manager<GameManager_ToggleExperienceUI>(), "CanvasExperience", false, false, false},
        {manager<GameManager_ToggleFarmingItemUI>(), "CanvasFarmingItem", false, false, true},
        {manager<GameManager_ToggleInventoryWeaponUI>(), "CanvasInventoryWeapon", true, true, false},
        {manager<GameManager_ToggleMakeItemUI>(), "CanvasBenchPopup", false, true, true},
        {manager<GameManager_ToggleMiniMapUI>(), "PanelImageMiniMapUI", true, true, false},
        {manager<GameManager_TogglePlayerPopupUI>(), "CanvasPlayerPopup", false, true, true},
        {manager<GameManager_ToggleBedUI>(), "CanvasBed", false, true, false},
        {manager<GameManager_ToggleElevatorUI>(), "CanvasElevatorUI", false, true, false},
        {manager<GameManager_ToggleResourceShopUI>(), "CanvasResourceShopUI", true, false, true},
        {manager<GameManager_ToggleCoinsShopUI>(), "CanvasCoinsShopUI", true, false, false},
        {manager<GameManager_ToggleAdsItemUI>(), "CanvasAdsItemUI", true, false, false},
        {manager<GameManager_ToggleAdsFogUI>(), "CanvasAdsFogUI", true, false, false},
        {manager<GameManager_ToggleAdsResourceUI>(), "CanvasAdsResourceUI", true, false, false},
    };
    for (const Case& panel : cases) {
        SCOPED_TRACE(panel.canvas);
        panel.toggle.Request();
        // All in the same frame, the open panel's own toggle included: the first request must win,
        // and repeating it must not close the panel.
        for (const Case& other : cases) other.toggle.Request();
        frames(2);
        // Both are references into the same array, so equal addresses mean the same case.
        for (const Case& other : cases) EXPECT_EQ(shown(other.canvas), &other == &panel);
        EXPECT_TRUE(master().isMoveStop);
        EXPECT_EQ(play("timescale"), panel.pauses ? 0.0f : 1.0f);
        EXPECT_EQ(cursorFlag(), !panel.flipsCursor);
        EXPECT_EQ(shown("CanvasResource"), panel.showsResources);
        EXPECT_FALSE(shown("CanvasState"));

        closePanel();
        EXPECT_FALSE(shown(panel.canvas) || shown("CanvasResource") || shown("CanvasCloseCanvas"));
        EXPECT_FALSE(master().isMoveStop || master().isPaused);
        EXPECT_TRUE(cursorFlag() && shown("CanvasState"));
    }
}

TEST_F(Panels, TheMenuYieldsToAPanelThatOpensBeforeItDoes) {
    // Raised directly rather than tapped, so that no frame passes before the panel's request.
    get<engine::Button>("CanvasExit/ButtonExit").clicked.raise();
    manager<GameManager_ToggleExperienceUI>().Request();
    frames(2);
    EXPECT_FALSE(shown("CanvasBackToMain"));
    EXPECT_TRUE(master().isMoveStop);
}

TEST_F(Panels, OnTheDesktopEveryPanelFreesTheCursor) {
    settings.inputMode = engine::InputMode::Desktop;
    const auto isLocked = [this] { return world().system<engine::Input>().isCursorLocked(); };
    const auto escape = [this] { play("key Escape down\nframes 1\nkey Escape up\nframes 3"); };
    // SetUp has already started a game in the earlier mode, so it is launched again for this one.
    launch();
    frames(3);
    EXPECT_FALSE(isLocked());

    play("tap ButtonResume\nframes 10");
    EXPECT_TRUE(isLocked());
    // This panel leaves the game's cursor flag alone, as the table above has it, but the engine
    // must free the cursor all the same.
    manager<GameManager_ToggleExperienceUI>().Request();
    frames(1);
    EXPECT_FALSE(isLocked());
    escape();
    EXPECT_TRUE(isLocked());
    // The first Escape closed the panel. With nothing open, the second brings up the menu.
    escape();
    EXPECT_TRUE(shown("CanvasBackToMain"));
    EXPECT_FALSE(isLocked());
    play("key Return down\nframes 1\nkey Return up\nframes 3");
    EXPECT_TRUE(isLocked());
}

TEST_F(Panels, TabsKeepTheirChoiceAndAskForTheStorageOnlyWhenItIsNeeded) {
    const auto rebuilds = count(master().EventStorageUIToggle);
    manager<GameManager_ToggleMakeItemUI>().Request();
    // The second tap on the storage tab finds it already chosen, so it must not ask for another
    // rebuild.
    play("tap ButtonStorage\ntap ButtonStorage\ntap ButtonBenchMeleePopup\ntap ButtonMakeItem");
    EXPECT_EQ(*rebuilds, 1);
    EXPECT_TRUE(shown("PanelMakeItem"));
    EXPECT_FALSE(shown("PanelStorageAll"));

    play("tap ButtonStorage");
    // Coming back to the tab does ask again, and the melee list chosen earlier is still the one in
    // view.
    EXPECT_EQ(*rebuilds, 2);
    EXPECT_TRUE(shown("PanelStorageAll/Scroll View Melee"));
    EXPECT_FALSE(shown("PanelStorageAll/Scroll View Gun"));
}

TEST_F(Panels, TheAirCleanerTradesOneFuseForFog) {
    float cleared = 0.0f;
    Hall_Master::_instance->EventHallFogDeduction.subscribe(
        &master(), [&cleared](std::string_view /*floor*/, float fog) { cleared += fog; });
    // Without a fuse the tap must do nothing: the panel stays open and no fog is cleared.
    play("tap ButtonAirCleaner\ntap CanvasAirCleanerCheck/Content/[0]");
    EXPECT_TRUE(shown("CanvasAirCleanerCheck"));
    EXPECT_EQ(cleared, 0.0f);
    closePanel();

    for (int fuses = 0; fuses < 2; ++fuses) {
        ObjectPooling_Item::instance->GetItemAllQueue("Fuse")->get<Item_Master>()->CallEventPickupAction(
            &object("@PlayerInventory"));
        frames(3);
    }
    play("tap ButtonAirCleaner\nframes 1");
    // Two fuses are carried, but they make a single entry.
    EXPECT_EQ(object("CanvasAirCleanerCheck/Content").childCount(), 1);
    play("tap CanvasAirCleanerCheck/Content/[0]\nframes 5");
    EXPECT_FALSE(shown("CanvasAirCleanerCheck"));
    // One tap clears the fog of one fuse and leaves one of the two.
    EXPECT_EQ(cleared, manager<GameManager_ToggleAirCleanerCheckUI>().fogValue);
    EXPECT_EQ(get<Player_Master>("@Player").fuseNum, 1);
}

TEST_F(Panels, APanelOverAnotherHidesItButLeavesTheSceneAndWhatCameWithItself) {
    const std::pair<const char*, const char*> overMenu[] = {{"ButtonQuest", "CanvasQuest"},
                                                            {"ButtonSettings", "CanvasSettings"}};
    for (const auto& [button, panel] : overMenu) {
        // Opened anew in each round, since closing the panel takes the menu with it.
        openMenu();
        play("tap CanvasBackToMain/", button, "\nframes 1");
        ASSERT_TRUE(shown(panel));
        EXPECT_TRUE(drawn(panel));
        EXPECT_FALSE(drawn("CanvasBackToMain/PanelSettings") || drawn("CanvasBackToMain/PanelQuest"))
            << panel;
        closePanel();  // which closes the menu as well
        frames(1);
    }

    // A message that was up before the panel opened is about the room; one that comes later, about the panel.
    clock().ShowMessage("before");
    // Raised before the panel opens, like the message, but this effect must stay visible while the
    // message is hidden.
    master().CallEventHalfSightCanvasEffectOn();
    manager<GameManager_ToggleInventoryWeaponUI>().Request();
    frames(2);
    EXPECT_FALSE(drawn("PanelTutorialInfo"));
    EXPECT_TRUE(drawn("Image_Detect")) << "it tints the scene";
    clock().ShowMessage("after");
    EXPECT_TRUE(drawn("PanelTutorialInfo"));
}

// The first message is due to close at 3 seconds, and the second appears at 2. At 2.9 the second
// is still up; at 3.1 the first one's hide has closed it.
TEST_F(Panels, AnEarlierHideClosesALaterMessage) {
    clock().ShowMessage("first", 3.0f);
    wait(2);
    clock().ShowMessage("second");
    wait(0.9f);
    EXPECT_EQ(text("TextTutorialInfo"), "second");
    wait(0.2f);
    EXPECT_FALSE(shown("PanelTutorialInfo") || master().isTutorialUIOn);
}

TEST_F(Panels, ASecondStartOfTheBarRunsItsWholeTime) {
    master().CallEventMakingItem(2.0f);
    wait(0.5f);
    master().CallEventMakingItem(2.0f);
    wait(1.5f);
    // The bar empties as it runs: 1.5 of the second start's 2 seconds have passed, which leaves
    // 0.5 / 2 = 0.25. Timed from the first start, it would be at zero.
    EXPECT_NEAR(get<engine::Image>("ImageMakingTime").fill, 0.25f, 0.06f);
    wait(0.7f);
    EXPECT_FALSE(shown("CanvasMakingTime") || master().isMaking);
}

TEST_F(Panels, ARestRaisesItsTicksOnceWhateverElseStartsTheBar) {
    // Puts the clock's next tick 1000 seconds off and waits out the old interval, so that the sums
    // below come from the rest alone.
    wait(std::exchange(clock().waitForSecondsToday, 1000.0f));
    float rested = 0.0f;
    master().EventTodayDateIncrease.subscribe(&master(), [&rested](float amount) { rested += amount; });
    // The sums equal 0.1 + 0.2 + 0.3 and so on up to the rest time: 1.0 gives 5.5, 1.5 gives 12
    // and 2.0 gives 21.
    for (const auto& [restTime, sum] : {std::pair{1.0f, 5.5f}, {1.5f, 12.0f}, {2.0f, 21.0f}}) {
        rested = 0.0f;
        states().isRest = true;
        master().CallEventMakingItem(restTime);
        wait(0.3f);
        // A short second start in the middle of the rest must neither repeat its ticks nor cut
        // them off.
        master().CallEventMakingItem(0.2f);
        // With the 0.3 seconds already waited, this reaches past the end of the rest.
        wait(restTime);
        EXPECT_NEAR(rested, sum, 1e-3f);
        EXPECT_FALSE(states().isRest);
    }
}

TEST_F(Panels, NothingIsLeftOnTopOfAMenuThatHasNoCloseButton) {
    openMenu();
    // The menu has been told to close but no frame has run, so the request below meets it half
    // gone.
    master().CallEventCloseCurrentCanvas();
    manager<GameManager_ToggleSettingsUI>().Request();  // a second finger, before the menu has gone
    frames(2);
    EXPECT_FALSE(shown("CanvasSettings"));

    openMenu();
    // Ends the game while the menu is open; the menu's settings button must be gone a few frames
    // later.
    master().CallEventGameOver();
    frames(3);
    EXPECT_FALSE(shown("CanvasBackToMain/ButtonSettings"));
}

}  // namespace
