#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager_Language.h"
#include "game/player/PlayerTest.h"
#include "game/player/vitals/Player_CanvasMpBar.h"
#include "game/player/vitals/Player_Mind.h"

namespace test {
namespace {

using namespace Tolvane;

class VitalsTest : public PlayerTest {
protected:
    float& mind() { return get<Player_Mind>("@Player").playerMind; }
    void buy(std::string_view upgrade, int times = 1) {
        for (int i = 0; i < times; ++i) play("tap Button", upgrade, "Upgrade");
    }
};

TEST_F(VitalsTest, LowHealthWarnsOnceEachTimeAndZeroEndsTheGame) {
    player().CallEventPlayerHealthDeduction(16.5f);
    player().CallEventPlayerHealthDeduction(1);
    EXPECT_EQ(play("text HealthText"), "7.5");
    EXPECT_EQ(messages.size(), 1U);
    play("tap PanelDodge");
    EXPECT_EQ(messages.back(), "Not enough HP");
    EXPECT_FALSE(states().isDodge);

    player().CallEventPlayerHealthIncrease(100);
    EXPECT_EQ(health(), 25.0f);
    EXPECT_TRUE(player().isFullHealth);

    // Two blows in one frame are one death.
    player().CallEventPlayerHealthDeduction(40);
    player().CallEventPlayerHealthDeduction(40);
    frames(3);
    EXPECT_EQ(messages.size(), 3U);
    EXPECT_EQ(health(), 0.0f);
    EXPECT_TRUE(hub().isGameOver);
    EXPECT_TRUE(shown("CanvasBackToMain"));
}

TEST_F(VitalsTest, MindIsSparedWhileRestingAndBreaksAtZero) {
    const float before = mind();
    states().isRest = true;
    player().CallEventPlayerMindDamage(5);
    EXPECT_EQ(mind(), before);

    states().isRest = false;
    player().CallEventPlayerMindDamage(50);
    EXPECT_EQ(mind(), 0.0f);
    EXPECT_FALSE(player().isNomalMind);
    EXPECT_FALSE(states().canDetect);
    player().CallEventPlayerMindIncrease(1);
    EXPECT_TRUE(player().isNomalMind);
}

TEST_F(VitalsTest, ASceneStartsWithAWarningOnlyIfTheMindIsLow) {
    launch("Player Gym");
    frames(2);
    EXPECT_FALSE(hub().isTutorialUIOn);
    EXPECT_EQ(get<engine::Image>("PanelStateExperienceBar").fill, 0.0f);

    player().CallEventPlayerMindDamage(15);
    save();
    launch("Player Gym");
    frames(2);
    EXPECT_TRUE(hub().isTutorialUIOn);
    EXPECT_EQ(object("CanvasTutorial").getInChildren<engine::Label>()->text,
              GameComponent::Texts().textWarningMind);
}

TEST_F(VitalsTest, ASprintNeedsADoubleTapAndLastsAsLongAsTheStamina) {
    stand({-10, 0, -15});
    play("stick 0 1\nframes 2\ntap PanelSprint\nwait 0.4\ntap PanelSprint\nwait 0.4");
    EXPECT_FALSE(states().isSprint);

    sprint();
    EXPECT_TRUE(quaking());
    wait(2.3f);
    EXPECT_TRUE(states().isSprint);
    EXPECT_TRUE(waitUntil([&] { return !states().canHealthPower; }, 0.6f));
    EXPECT_FALSE(states().isSprint);
    EXPECT_FALSE(quaking());
}

TEST_F(VitalsTest, AHitThatEndsASprintStopsTheQuakeAndAFullBarOf100Hides) {
    train();
    sprint();
    wait(1);
    player().CallEventPlayerStartHitBody(1);
    play("stick 0 0\nwait 0.3");
    EXPECT_FALSE(quaking());
    EXPECT_TRUE(shown("ImageHpBar"));
    EXPECT_TRUE(waitUntil([&] { return !shown("ImageHpBar"); }, 4));
    EXPECT_NEAR(stamina(), 100.0f, 2.0f);
}

TEST_F(VitalsTest, DetectModeRunsOutAndLeavesTheAimingDotAlive) {
    play("tap ButtonDetectEnemy\nwait 1.5");
    EXPECT_TRUE(states().detect);
    EXPECT_TRUE(waitUntil([&] { return !states().detect; }, 1));

    EXPECT_TRUE(shown("ImagePointCrosshair"));
    play("tap PanelDodge\nframes 3");
    EXPECT_FALSE(shown("ImagePointCrosshair"));
}

TEST_F(VitalsTest, TheDetectMetersFirstRefillInASceneRunsAtTwiceThePace) {
    launch("Player Gym");
    frames(1);
    float& meter = get<Player_CanvasMpBar>("@Player").changeTime;
    meter = 0.0f;
    wait(1.0f);
    EXPECT_NEAR(meter, 10.0f, 1.0f);

    play("wait 2\ntap ButtonDetectEnemy\nframes 3\ntap ButtonDetectEnemy\nframes 1");
    meter = 0.0f;
    wait(1.0f);
    EXPECT_NEAR(meter, 5.0f, 1.0f);
}

TEST_F(VitalsTest, AKitIsSpentOnlyWhenItsControlIsHeldToTheEnd) {
    const std::string control = "@PlayerInventory/PanelVirtualRecovery";
    train();
    give("Health");
    play("tap ", control);
    EXPECT_FALSE(hub().isMaking) << "health is full";

    player().CallEventPlayerHealthDeduction(50);
    play("press ", control, "\nwait 2\nrelease ", control, "\nwait 1");
    EXPECT_EQ(health(), 50.0f);
    EXPECT_TRUE(states().canAction);

    play("press ", control, "\nwait 1\ntap ButtonPlayerLevel\nframes 2\nrelease ", control,
         "\ntap ButtonCloseCanvas\nwait 2");
    EXPECT_EQ(health(), 50.0f);
    EXPECT_TRUE(states().canAction);

    play("press ", control, "\nwait 2.8");
    EXPECT_EQ(health(), 75.0f);
    EXPECT_THAT(carried(), testing::IsEmpty());
    EXPECT_TRUE(states().canAction);
}

TEST_F(VitalsTest, ALevelGivesOnePointAndDropsTheSurplus) {
    player().CallEventCurrentExperienceIncrease(150);
    EXPECT_EQ(play("text TextPlayerLevel"), "Lv 2");
    EXPECT_EQ(play("get @Player Player_Experience.isCurrentExp"), 0);

    play("tap ButtonPlayerLevel");
    buy("Health");
    buy("Mind");
    EXPECT_EQ(health(), 50.0f);
    EXPECT_EQ(play("text TextHealthNeedExperience"), "6");
    EXPECT_EQ(player().mindLevel, 1) << "the point was spent";
}

TEST_F(VitalsTest, UpgradesStopAtTheirCapsAndSurviveARestart) {
    player().experience = 200;
    play("tap ButtonPlayerLevel");
    buy("Health", 3);
    buy("Mind");
    for (const char* upgrade : {"Inventory", "RecoveryValue", "RecoverySpeed", "MakingSpeed"}) {
        buy(upgrade, 5);
        EXPECT_FALSE(shown(engine::concat("Text", upgrade, "NeedExperience"))) << upgrade;
    }
    const int left = 200 - (1 + 6 + 11) - 1 - (1 + 4 + 7) - (1 + 7 + 13) - (1 + 5 + 9 + 13) - (1 + 3 + 5 + 7);
    EXPECT_EQ(player().experience, left);

    player().CallEventPlayerHealthDeduction(60);
    buy("Health");
    EXPECT_EQ(health(), 100.0f) << "at its cap it buys a refill";
    EXPECT_EQ(player().needExpHealth, 16);

    player().CallEventPlayerHealthDeduction(12.5f);
    player().CallEventPlayerMindDamage(7);
    save();
    launch("Player Gym");
    EXPECT_EQ(health(), 87.5f);
    EXPECT_NEAR(mind(), 43.0f, 0.1f);
    EXPECT_EQ(player().experience, left - 16);
    EXPECT_EQ(player().healthLevel, 4);
    EXPECT_TRUE(player().isMaxHealth && player().isMaxInventory && !player().isMaxMind);
    EXPECT_EQ(player().recoveryValue, 100.0f);
    EXPECT_NEAR(player().recoverySpeed, 0.2f, 1e-5f);
    EXPECT_NEAR(player().makingSpeed, 0.2f, 1e-5f);
}

}  // namespace
}  // namespace test
