/*
 * Follows the game between main menu, floors and restarts, and checks which state survives.
 * launch() stands for a restart that keeps the store, so what a test finds after it must have been
 * saved before. Leaving to the menu saves, except during a battle.
 */
#include "game/core/CoreTest.h"

namespace {

using SceneFlow = test::CoreTest;

TEST_F(SceneFlow, OnAnEmptyStoreOnlyANewGameLeavesTheMenu) {
    launch();
    play("frames 3\ntap ButtonResume\nframes 5");
    EXPECT_EQ(world().sceneName(), scenes::MainMenu);

    // Declines the question first and then accepts it, so a refusal must leave the menu usable.
    play("tap ButtonNew\ntap ButtonNoNewGameStart\ntap ButtonNew\ntap ButtonYesNewGameStart");
    EXPECT_TRUE(shown("CanvasLoading"));
    frames(6);
    EXPECT_EQ(world().sceneName(), "Storage Floor Scene");
    EXPECT_NEAR(object("@Player").position().x, -15.0f, 0.05f);
    EXPECT_NEAR(object("@Player").position().z, 2.0f, 0.05f);
    EXPECT_EQ(clock().todayDate, 1);
    EXPECT_EQ(master().remainingDays, 49);
    EXPECT_EQ(master().revive, 9);
}

TEST_F(SceneFlow, ARestartResumesWhereTheGameWasLeftHoweverLongTheMenuIdled) {
    startFloor();
    beginDay(12);
    play("place @Player -14 0 3");
    leaveToMainMenu();
    // The menu was opened from a paused game; the pause must not follow the player to the main
    // menu.
    EXPECT_EQ(play("timescale"), 1.0f);
    const float savedTime = store().getFloat("TodayTime");
    const float savedStack = store().getFloat("StackTime");

    launch();
    // The ten idle seconds must not reach the clock: its times are compared exactly with the
    // stored ones.
    play("wait 10\ntap ButtonResume\nframes 8");
    EXPECT_EQ(clock().todayDate, 12);
    EXPECT_EQ(clock().todayTime, savedTime);
    EXPECT_EQ(clock().stackTime, savedStack);
    EXPECT_NEAR(object("@Player").position().x, -14.0f, 0.05f);
    EXPECT_NEAR(object("@Player").position().z, 3.0f, 0.05f);
    EXPECT_TRUE(shown("CanvasTodayDate"));
}

TEST_F(SceneFlow, ResumingANewGameThatNeverSavedStartsItAgain) {
    startFloor();
    // Leaves a save of day 20 behind. The new game replaces it before saving anything itself, so
    // resuming must give day 1.
    beginDay(20);
    leaveToMainMenu();
    play("tap ButtonNew\ntap ButtonYesNewGameStart\nframes 6");

    launch();
    play("frames 3\ntap ButtonResume\nframes 6");
    EXPECT_EQ(world().sceneName(), "Storage Floor Scene");
    EXPECT_EQ(clock().todayDate, 1);
}

TEST_F(SceneFlow, AnUnknownSavedFloorAndLanguageResumeInTheStorageInEnglish) {
    startFloor();
    store().setString("IsResumeScene", "Roof");
    store().setString("IsCheckLanguage", "Latin");
    frames(1);
    launch();
    play("tap ButtonResume\nframes 6");
    EXPECT_EQ(world().sceneName(), "Storage Floor Scene");
    EXPECT_EQ(master().isLanguage, languages::English);
}

TEST_F(SceneFlow, AFloorChangeStraightAfterAResumeIsNoResume) {
    startFloor();
    // startFloor() itself enters by a resume, so the flag is set at first and the floor change has
    // to clear it.
    ASSERT_TRUE(master().isResumeStart);
    master().CallEventGoToFloorScene(floors::StorageFloor);
    frames(4);
    EXPECT_FALSE(master().isResumeStart);
}

TEST_F(SceneFlow, LeavingABattleSavesNothing) {
    startFloor();
    beginDay(5);
    master().isBattle = true;
    leaveToMainMenu();
    EXPECT_EQ(world().sceneName(), scenes::MainMenu);
    // Day 5 was reached but never stored, so the store still holds day 1.
    EXPECT_EQ(store().getInt("todayDate"), 1);
}

}  // namespace
