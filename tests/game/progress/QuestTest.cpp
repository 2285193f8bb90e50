#include "engine/ui/Label.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/progress/GameManager_GameEndUI.h"
#include "game/progress/ProgressTest.h"
#include "playtest/Pilot.h"

namespace test {
namespace {

using namespace Tolvane;

class Quests : public ProgressTest {
protected:
    void SetUp() override { startFloor(); }

    void refresh() {
        master().CallEventCheckQuestChange();
        frames(2);
    }
};

TEST_F(Quests, ABattleCountsOnlyWhatHappenedInIt) {
    master().isBeDamaged = master().isPursuedByNpc = true;
    startBattle();
    master().isBeDamaged = true;
    endBattle();
    EXPECT_EQ(quests().noDamageQuestCurrent, 0);
    EXPECT_EQ(quests().silentPlayQuestCurrent, 1);
}

TEST_F(Quests, EveryGunHitOnAHeadCountsWhetherItKillsOrNot) {
    const auto zombie = world().instantiate(world().templateNamed("Npc_Duster_AA_A"));
    frames(2);
    for (const auto& bone : zombie->getAllInChildren<NPC_TakeDamage>()) {
        for (const std::string_view attack :
             {attackTypes::GunType, attackTypes::GunType, attackTypes::MeleeType})
            bone->ProcessStruckDamage(knockTypes::KnockUpper, 0, attack);
    }
    EXPECT_EQ(quests().headshotQuestCurrent, 2);
    EXPECT_EQ(quests().destroyNpcQuestCurrent, 0);
}

TEST_F(Quests, EachTargetUnlocksItsOwnAchievementForGood) {
    for (const auto& quest : GameManager_QuestInfo::Quests()) {
        SCOPED_TRACE(quest.name);
        int& counter = quest.name == "Level" ? player().playerLevel : quests().*quest.current;
        const auto& label = get<engine::Label>(engine::concat("PanelQuest", quest.name, "/TextQuestCurrent"));
        counter = quests().*quest.target - 1;
        refresh();
        EXPECT_FALSE(store().has(quest.achievement));
        EXPECT_EQ(label.color, engine::colors::white);
        ++counter;
        refresh();
        EXPECT_TRUE(store().has(quest.achievement));
        EXPECT_EQ(label.color, engine::colors::yellow);
        EXPECT_EQ(label.text, engine::toText(counter));
    }

    leaveToMainMenu();
    play("tap ButtonNew\ntap ButtonYesNewGameStart\nframes 8");
    EXPECT_EQ(quests().gunQuestCurrent, 0);
    launch();
    play("frames 2\ntap ButtonAchievement");
    for (const auto& quest : GameManager_QuestInfo::Quests())
        EXPECT_TRUE(shown(engine::concat("Achievement", quest.name, "/Unlocked"))) << quest.name;
    EXPECT_TRUE(shown("AchievementRank/Locked"));
    play("tap ButtonCloseAchievements\ntap ButtonNew");
}

TEST_F(Quests, AReportIsTriedAgainUntilItIsAccepted) {
    const auto isReported = [&] {
        refresh();
        return store().has("CompleteQuestGunMaster");
    };
    quests().gunQuestCurrent = quests().gunQuestMax;
    master().testMode = true;
    EXPECT_FALSE(isReported());
    master().testMode = false;

    services().conditions = {.refusesSignIn = true};
    services().activate();
    EXPECT_FALSE(isReported());
    services().conditions = {.refusesReports = true};
    EXPECT_FALSE(isReported()) << "this refresh only signs in";
    EXPECT_TRUE(services().isSignedIn());
    EXPECT_FALSE(isReported());
    services().conditions = {};
    EXPECT_TRUE(isReported());
}

TEST_F(Quests, ThePanelOpensOverTheMenuButNotOverTheGameOverScreen) {
    openMenu();
    play("tap ButtonQuest\ntap ButtonQuestPopupBattle");
    EXPECT_TRUE(shown("PanelQuestSilentPlay") && !shown("PanelQuestLevel"));
    closePanel();
    EXPECT_FALSE(shown("CanvasQuest") || master().isMoveStop);

    master().CallEventGameOver();
    frames(5);
    EXPECT_TRUE(shown("ButtonBackToMain"));
    EXPECT_FALSE(shown("ButtonQuest"));
}

TEST_F(Quests, NoLanguageClipsATextOfTheRulesTheOffersTheCardTheQuestsOrTheEnding) {
    const auto checkInEveryLanguage = [&](std::string_view screen) {
        for (const std::string_view language : languages::All) {
            master().isLanguage = language;
            master().CallEventChangeLanguage();
            if (screen == "CanvasGameEndUI") master().CallEventGameEndUIToggle();  // its rows are made anew
            EXPECT_EQ(play("wait 1.2\ntextfaults"), playtest::Json::array()) << screen << " in " << language;
        }
    };
    for (const auto& quest : GameManager_QuestInfo::Quests()) quests().*quest.current = 1234;
    refresh();
    for (const auto* name : {"AdvertCard", "AchievementsScreen"})
        world().instantiate(world().templateNamed(name));
    for (const auto* screen :
         {"PanelTutorialBasicAll", "CanvasAdsItemUI", "CanvasAdsFogUI", "CanvasAdsResourceUI",
          "CanvasCoinsShopUI", "CanvasScore", "CanvasQuest", "CanvasGameEndUI"}) {
        for (const auto& label : object(screen).getAllInChildren<engine::Label>(engine::Search::HiddenToo)) {
            for (engine::Ref<engine::Object> shown = label->object(); shown; shown = shown->parent())
                shown->setActive(true);
        }
        checkInEveryLanguage(screen);
        object(screen).setActive(false);
    }
}

using Ending = Quests;

TEST_F(Ending, TheCarShowsScoreAndRankAndResumeShowsThemAgain) {
    beginDay(49);
    frames(2);
    closePanel();
    for (const auto* door : {"DoorC_Storage", "DoorExit/DoorExit"})
        play("walk ", door, "\ntap ButtonEquip\nwait 1");
    playtest::Pilot(game()).steer(-engine::kForward);
    ASSERT_TRUE(waitUntil([&] { return master().isBattle; }));
    play("stick 0 0");
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& zombie : world().findAllTagged(tags::Enemy)) kill(*zombie);
        return !master().isBattle;
    }));
    for (const auto& quest : GameManager_QuestInfo::Quests())
        quests().*quest.current = quests().*quest.target;
    player().playerLevel = quests().playerQuestLevelMax;
    card().npc_Enforcer_Exp = card().npc_BA_Exp = 200;  // an award that outlasts the way to the car
    awaitCard();
    closePanel();

    play("walk Car_Exit\ntap ButtonEquip\nwait 2");
    EXPECT_FALSE(shown("ButtonCloseCanvas"));
    int expected = 0;
    for (const auto& quest : GameManager_QuestInfo::Quests())
        expected += quests().*quest.current * quests().*quest.weight;
    const std::string score = text("TextEndTotalScore");
    EXPECT_EQ(score, engine::concat("Score ", expected));
    EXPECT_EQ(text("TextEndRank"), "S");
    play("tap ButtonEndGoToMain\nframes 5");

    launch();
    play("frames 2\ntap ButtonResume\nwait 1");
    EXPECT_EQ(text("TextEndTotalScore"), score);
    EXPECT_EQ(text("TextEndRank"), "S");
    EXPECT_EQ(object("PanelEndScoreUI/Content").childCount(), 11);
    play("tap ButtonEndGoToMain\ntap ButtonAchievement");
    EXPECT_TRUE(shown("AchievementRank/Unlocked"));

    play("tap ButtonCloseAchievements\ntap ButtonNew\ntap ButtonYesNewGameStart\nframes 8");
    EXPECT_FALSE(master().isEndGame);
}

TEST_F(Ending, TheRanksChangeAtTheirBorders) {
    leaveToMainMenu();
    quests().expQuestGun = 1;
    const std::pair<int, std::string_view> cases[] = {{0, ""},      {1, "D"},    {3000, "D"}, {3001, "C"},
                                                      {6000, "C"},  {6001, "B"}, {9000, "B"}, {9001, "A"},
                                                      {12000, "A"}, {12001, "S"}};
    for (const auto& [score, rank] : cases) {
        quests().gunQuestCurrent = score;
        master().CallEventCheckGameComplete();
        wait(1);
        EXPECT_EQ(text("TextEndRank"), rank) << score;
        EXPECT_EQ(store().has("CompleteMasterRankS"), rank == "S") << score;
        play("tap ButtonEndGoToMain\nwait 1");
    }
}

}  // namespace
}  // namespace test
