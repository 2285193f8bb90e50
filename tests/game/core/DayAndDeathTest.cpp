#include "game/core/CoreTest.h"
#include "game/floors/Hall_Master.h"
#include "game/player/Player_Master.h"

namespace {

class DayAndDeath : public test::CoreTest {
protected:
    void SetUp() override { startFloor(); }

    void die() {
        master().CallEventGameOver();
        frames(2);
    }
};

TEST_F(DayAndDeath, TheClockTicksOnlyWhileTheGameRuns) {
    float fog = 0.0f;
    Tolvane::Hall_Master::_instance->EventHallFogIncrease.subscribe(
        &master(), [&fog](std::string_view /*floor*/, float amount) { fog += amount; });
    const float before = clock().todayTime;
    wait(10 * clock().waitForSecondsToday);
    const float passed = clock().todayTime - before;
    EXPECT_NEAR(passed, 10 * clock().flowTime, 1.01f * clock().flowTime);
    EXPECT_NEAR(fog, 0.4f * passed, 1e-4f);

    openMenu();
    const float paused = clock().todayTime;
    wait(3);
    EXPECT_EQ(clock().todayTime, paused);
}

TEST_F(DayAndDeath, AHugeTickTurnsOneDayAndDropsTheRest) {
    master().CallEventTodayDateIncrease(3 * clock().oneDayTime);
    EXPECT_EQ(text("TodayDateText"), "2");
    EXPECT_EQ(clock().todayTime, 0.0f);
    EXPECT_EQ(master().remainingDays, 48);
}

TEST_F(DayAndDeath, TheEscapeDayReplacesAnOpenPanelWithItsOwn) {
    beginDay(48);
    EXPECT_FALSE(shown("CanvasRemainingDay"));
    play("tap ButtonAirCleaner");
    beginDay(49);
    EXPECT_FALSE(shown("CanvasAirCleanerCheck"));
    EXPECT_TRUE(shown("CanvasRemainingDay"));
    EXPECT_TRUE(master().isMoveStop && master().isPaused);
    closePanel();
    EXPECT_FALSE(master().isMoveStop || master().isPaused);
}

TEST_F(DayAndDeath, TheLastDayWaitsForAnOpenPanelAndOffersNoRevive) {
    play("tap ButtonAirCleaner");
    beginDay(50);
    beginDay(51);
    EXPECT_EQ(clock().todayDate, 50);
    EXPECT_EQ(master().remainingDays, 0);
    wait(clock().waitForSecondsToday + 0.5f);
    EXPECT_FALSE(master().isGameOver);

    closePanel();
    wait(clock().waitForSecondsToday + 0.5f);
    EXPECT_TRUE(shown("PanelGameOver"));
    EXPECT_FALSE(shown("PanelPlayerRespawn"));
}

TEST_F(DayAndDeath, ABrokenMindEndsTheGameAtTheNextTick) {
    get<Tolvane::Player_Master>("@Player").CallEventPlayerMindDeduction(1000.0f);
    wait(clock().waitForSecondsToday + 0.5f);
    EXPECT_TRUE(shown("PanelGameOver"));
}

TEST_F(DayAndDeath, TwoLethalHitsAreOneDeathAndOneRevive) {
    master().CallEventGameOver();
    die();
    die();
    EXPECT_TRUE(shown("PanelGameOver"));
    EXPECT_TRUE(master().isMoveStop && master().isPaused);
    EXPECT_FALSE(shown("ButtonCloseCanvas") || shown("ButtonSettings"));
    EXPECT_EQ(text("TextReviveCurrent"), "9");

    play("tap ButtonPlayerRespawn");
    master().CallEventPlayerRespawn();  // a second finger on the same button
    frames(3);
    EXPECT_FALSE(master().isGameOver || master().isMoveStop || master().isPaused);
    EXPECT_EQ(master().revive, 8);

    master().revive = 0;
    die();
    EXPECT_TRUE(shown("PanelPlayerRespawn"));
    EXPECT_FALSE(shown("ButtonPlayerRespawn"));
}

TEST_F(DayAndDeath, DeathWinsOverAPanelThatOpensInTheSameFrame) {
    play("press ButtonAirCleaner");
    master().CallEventGameOver();
    play("release ButtonAirCleaner\nframes 2");
    EXPECT_TRUE(shown("PanelGameOver"));
    EXPECT_FALSE(shown("CanvasAirCleanerCheck") || shown("ButtonCloseCanvas"));
    EXPECT_TRUE(master().isMoveStop && master().isPaused);
}

TEST_F(DayAndDeath, AGameLeftDeadResumesDead) {
    die();
    play("tap ButtonBackToMain\nframes 5\ntap ButtonResume\nframes 10");
    EXPECT_TRUE(shown("ButtonPlayerRespawn"));
    EXPECT_EQ(play("timescale"), 0.0f);
}

}  // namespace
