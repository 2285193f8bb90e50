#include "game/floors/Hall_Master.h"
#include "game/progress/ProgressTest.h"

namespace test {
namespace {

using namespace Tolvane;

class ScoreCard : public ProgressTest {
protected:
    void SetUp() override { startFloor(); }

    /// Returns the experience that it is worth.
    int winBattle(int kills) {
        startBattle();
        card().npc_AA_Score = kills;
        endBattle();
        return kills * card().npc_AA_Exp;
    }
};

TEST_F(ScoreCard, RealDeathsAreListedByTypeCountedForTheQuestsAndPaidOnePointAFrame) {
    startBattle();
    const std::pair<std::string_view, std::string_view> deaths[] = {{"Enforcer", attackTypes::FreezeType},
                                                                    {"AA_A", attackTypes::GunType},
                                                                    {"AA_B", attackTypes::PunchType}};
    Hall_Master::_instance->_enemyQuantity = std::size(deaths);
    for (const auto& [type, attack] : deaths) {
        const auto zombie = world().instantiate(world().templateNamed(engine::concat("Npc_Duster_", type)));
        frames(2);
        kill(*zombie, attack);
    }
    EXPECT_EQ(play("timescale"), card().slowTime);
    EXPECT_EQ(quests().destroyNpcQuestCurrent, 3);
    EXPECT_EQ(quests().gunQuestCurrent, 1);
    EXPECT_EQ(quests().punchQuestCurrent, 1);
    EXPECT_EQ(quests().headshotQuestCurrent + quests().meleeQuestCurrent, 0);
    EXPECT_EQ(play("stored NoDamageQuestCurrent"), 1) << "the quests count the battle before it is saved";

    awaitCard();
    EXPECT_EQ(object("PanelScoreCard/Content").childCount(), 2);
    EXPECT_EQ(text("PanelScoreCard/Content/[0]/TextScoreQuantity"), "x 2");
    EXPECT_EQ(text("PanelScoreCard/Content/[1]/TextScoreIncreaseExp"),
              engine::concat("Exp ", card().npc_Enforcer_Exp));

    frames(3);
    const int total = 2 * card().npc_AA_Exp + card().npc_Enforcer_Exp;
    for (int frame = 0; frame <= total + 2; ++frame, frames(1)) {
        ASSERT_EQ(experience(), std::min(frame, total));
        ASSERT_EQ(text("TextScoreTotalExp"), engine::concat("Exp ", experience()));
    }
    EXPECT_EQ(play("stored currentExp"), 0.0f) << "the battle's save comes before its award";
}

TEST_F(ScoreCard, ItWaitsForAnOpenPanelAndOpensOnceForAllThatEndedMeanwhile) {
    const auto toggles = count(master().EventScoreUIToggle);
    play("tap ButtonPlayerUIPopup");
    int total = winBattle(2);
    wait(3);
    EXPECT_EQ(play("timescale"), 1.0f);
    total += winBattle(3);
    endBattle();
    wait(3);
    EXPECT_FALSE(shown("CanvasScore"));

    closePanel();
    wait(5);
    EXPECT_EQ(*toggles, 1);
    EXPECT_EQ(experience(), total);
    play("tap ButtonScoreContinue\nwait 3");
    EXPECT_FALSE(master().isMoveStop || master().isPaused || shown("CanvasScore"));
}

TEST_F(ScoreCard, ANewBattleDoesNotCutTheAwardShort) {
    const int total = winBattle(10);
    awaitCard();
    closePanel();
    startBattle();
    frames(total + 5);
    EXPECT_EQ(experience(), total);
}

TEST_F(ScoreCard, LeavingTheScenePaysWhatIsStillOwed) {
    int total = 0;
    for (const bool sawTheCard : {true, false}) {
        total += winBattle(20);
        if (sawTheCard) {
            awaitCard();
            closePanel();
        }
        leaveToMainMenu();
        play("tap ButtonResume\nwait 1");
        EXPECT_EQ(experience(), total) << sawTheCard;
    }
}

}  // namespace
}  // namespace test
