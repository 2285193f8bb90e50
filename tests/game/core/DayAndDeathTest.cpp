/*
 * Checks how days pass, how the game ends by time, mind or injury, and what a save keeps when it
 * falls into a death or a revive. Tests start on a running floor and raise the master's events or
 * hurt the player, then read the panels and the isMoveStop and isPaused flags, which should rise
 * and fall together. Three helpers stage saves at awkward moments for a single test that resumes
 * each of them. They rely on fingers being pressed and lifted separately, so that the order within
 * a frame is under control.
 */
#include "game/core/CoreTest.h"
#include "game/floors/Hall_Master.h"
#include "game/player/Player_Master.h"
#include "game/player/vitals/Player_Health.h"
#include "game/player/vitals/Player_Mind.h"

namespace {

class DayAndDeath : public test::CoreTest {
protected:
    void SetUp() override { startFloor(); }

    void die() {
        master().CallEventGameOver();
        frames(2);
    }

    Tolvane::Player_Health& health() { return get<Tolvane::Player_Health>("@Player"); }
    Tolvane::Player_Mind& mind() { return get<Tolvane::Player_Mind>("@Player"); }
    void lift(std::string_view path) { game().fingers().release(object(path)); }
    void press(std::string_view path) { game().fingers().press(object(path)); }

    // Each ends in a save made while a death or a revive is under way, and in no save after it.
    void reviveToEndABattle() {
        master().isBattle = true;
        // The battle counts one enemy and one is spawned, so felling it is enough to end the
        // battle.
        Tolvane::Hall_Master::_instance->_enemyQuantity = 1;
        play("spawn Npc_Duster_AA_A -13 0 2\nframes 10");
        health().DeductHealth(1000.0f);
        frames(3);
        play("tap ButtonPlayerRespawn");  // which fells the zombie, and the battle's end saves
        ASSERT_FALSE(master().isBattle);
    }
    void dieJustBeforeADoorsSave() {
        play("walk DoorC_Storage");
        // With 1 health left the fire kills quickly, while the finger is already down on the
        // door's button.
        health().playerHealth = 1.0f;
        const engine::Vec3 feet = object("@Player").position();
        press("ButtonEquip");  // the door is used on the lift, in the frame after the one that kills
        play("spawn FireBurnZone ", feet.x, " ", feet.y, " ", feet.z);
        ASSERT_TRUE(waitUntil([&] { return health().playerHealth == 0.0f; }));
        lift("ButtonEquip");
        // The stored health must be 0, which proves that the save came after the death; otherwise
        // the case would test an ordinary save.
        ASSERT_EQ(play("stored health"), 0.0f) << "the door saved before the death";
    }
    void leaveDuringARevive() {
        health().DeductHealth(1000.0f);
        frames(3);
        // Both buttons are pressed before either is lifted. Pressing the second one later would be
        // too late, since the revive closes the panel that holds it.
        press("ButtonPlayerRespawn");
        press("ButtonBackToMain");
        lift("ButtonPlayerRespawn");
        lift("ButtonBackToMain");
        ASSERT_TRUE(waitUntil([&] { return world().sceneName() == scenes::MainMenu; }));
    }
};

TEST_F(DayAndDeath, TheClockTicksOnlyWhileTheGameRuns) {
    float fog = 0.0f;
    Tolvane::Hall_Master::_instance->EventHallFogIncrease.subscribe(
        &master(), [&fog](std::string_view /*floor*/, float amount) { fog += amount; });
    const float before = clock().todayTime;
    // Ten tick intervals should add ten times flowTime. One tick more or less is allowed, as the
    // wait may start anywhere between two ticks, and the extra 0.01 covers rounding.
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
    // A tick worth three days moves day 1 to day 2 and no further. The surplus is thrown away, not
    // kept as time of the new day, and 50 - 2 = 48 days remain.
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
    // One panel closes as the other opens, and the game must stay halted throughout. Closing the
    // new panel then has to release both flags.
    EXPECT_TRUE(master().isMoveStop && master().isPaused);
    closePanel();
    EXPECT_FALSE(master().isMoveStop || master().isPaused);
}

TEST_F(DayAndDeath, TheLastDayWaitsForAnOpenPanelAndOffersNoRevive) {
    play("tap ButtonAirCleaner");
    beginDay(50);
    // Puts the clock at the end of day 50 and ticks once more. The date must stay at 50 and the
    // ending must hold off while the panel is open.
    beginDay(51);
    EXPECT_EQ(clock().todayDate, 50);
    EXPECT_EQ(master().remainingDays, 0);
    // Half a second more than a tick interval, so that at least one tick is due.
    wait(clock().waitForSecondsToday + 0.5f);
    EXPECT_FALSE(master().isGameOver);

    closePanel();
    wait(clock().waitForSecondsToday + 0.5f);
    EXPECT_TRUE(shown("PanelGameOver"));
    // Here the whole revive panel is missing. Running out of revives, by contrast, keeps the panel
    // and hides its button, as the next death test shows.
    EXPECT_FALSE(shown("PanelPlayerRespawn"));
}

TEST_F(DayAndDeath, ABrokenMindEndsTheGameAtTheNextTick) {
    get<Tolvane::Player_Master>("@Player").CallEventPlayerMindDeduction(1000.0f);
    wait(clock().waitForSecondsToday + 0.5f);
    EXPECT_TRUE(shown("PanelGameOver"));
}

TEST_F(DayAndDeath, TwoLethalHitsAreOneDeathAndOneRevive) {
    // Raised without a frame before die(), so two deaths fall into one frame; the second die()
    // adds another once the panel is up. Together they must cost a single revive, from 9 to 8.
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
    // The button acts when it is released, so the death is raised between press and release to
    // make both land in the same frame.
    play("press ButtonAirCleaner");
    master().CallEventGameOver();
    play("release ButtonAirCleaner\nframes 2");
    EXPECT_TRUE(shown("PanelGameOver"));
    EXPECT_FALSE(shown("CanvasAirCleanerCheck") || shown("ButtonCloseCanvas"));
    EXPECT_TRUE(master().isMoveStop && master().isPaused);
}

TEST_F(DayAndDeath, ASaveDuringADeathOrAReviveResumesAsWhatItLeadsTo) {
    constexpr int kRevives = 9;
    // Names a way to get a save at a bad moment and the outcomes allowed after resuming. Leaving
    // during a revive may end either way, as long as the result is consistent.
    struct Case {
        std::string_view name;
        std::function<void()> act;
        bool mayResumeOver;
        bool mayResumeRevived;
    };
    const Case cases[] = {
        {"a revive that ends a battle", [this] { reviveToEndABattle(); }, false, true},
        {"a death just before a door's save", [this] { dieJustBeforeADoorsSave(); }, true, false},
        {"leaving during a revive", [this] { leaveDuringARevive(); }, true, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        store().removeWithPrefix("");  // a game of its own
        store().commit();
        startFloor();
        each.act();
        // A failed ASSERT inside a helper only leaves that helper, so the test has to stop itself
        // here.
        if (HasFatalFailure()) return;
        resume();
        frames(10);

        const bool isOver = master().isGameOver;
        EXPECT_EQ(shown("PanelGameOver"), isOver);
        EXPECT_TRUE(isOver ? each.mayResumeOver : each.mayResumeRevived) << "over: " << isOver;
        // No mixture is accepted: a game that is over still has its 9 revives, while a revived one
        // has spent exactly one and is back at full health and mind.
        if (isOver) {
            EXPECT_EQ(master().revive, kRevives);
        } else {
            EXPECT_EQ(master().revive, kRevives - 1);
            EXPECT_EQ(health().playerHealth, static_cast<float>(health().maxHealth));
            EXPECT_EQ(mind().playerMind, static_cast<float>(mind().maxMind));
        }
    }
}

TEST_F(DayAndDeath, AGameLeftDeadResumesDead) {
    die();
    play("tap ButtonBackToMain\nframes 5\ntap ButtonResume\nframes 10");
    EXPECT_TRUE(shown("ButtonPlayerRespawn"));
    // A time scale of 0 shows that the resumed game is halted again, with the revive still on
    // offer.
    EXPECT_EQ(play("timescale"), 0.0f);
}

}  // namespace
