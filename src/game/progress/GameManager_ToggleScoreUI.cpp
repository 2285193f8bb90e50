/*
 * Turns the kills of a battle into experience and shows the payment on a card. Kills are counted
 * by type, moved to waitingKills when the battle ends, booked in owedExp when the card opens, and
 * paid from there one point a frame. The card may have to wait past the start of the next battle,
 * so earlierKills carries its kills over. What is waiting or owed stays in fields, so
 * PayAllBeforeLeaving can stop the sequences and still pay the rest.
 */
#include "game/progress/GameManager_ToggleScoreUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/player/Player_Master.h"

using namespace engine;

namespace Tolvane {
namespace {

using Self = GameManager_ToggleScoreUI;

constexpr float kBattleEndBlur = 0.06f;
constexpr float kBattleEndBlurSeconds = 0.2f;

struct ScoreType {
    std::string_view name;
    int Self::* kills;
    int Self::* weight;
    bool hasTwins = false;  ///< its zombies' names go on with "_A" or "_B"

    // Names must match whole, so E does not count an Enforcer. AA takes Npc_Duster_AA_A and
    // Npc_Duster_AA_B together, while AB_A and AB_B are types of their own, each with its own
    // weight.
    bool Counts(std::string_view npcName) const {
        const std::string stem = concat("Npc_Duster_", name);
        return hasTwins ? npcName == stem + "_A" || npcName == stem + "_B" : npcName == stem;
    }
};
// A type's place here is its index in the Kills arrays. Fewer entries than kTypeCount would
// compile and leave null member pointers at the end.
constexpr std::array<ScoreType, Self::kTypeCount> kTypes{{
    {"AA", &Self::npc_AA_Score, &Self::npc_AA_Exp, true},
    {"AB_A", &Self::npc_AB_A_Score, &Self::npc_AB_A_Exp},
    {"AB_B", &Self::npc_AB_B_Score, &Self::npc_AB_B_Exp},
    {"AC", &Self::npc_AC_Score, &Self::npc_AC_Exp, true},
    {"AD", &Self::npc_AD_Score, &Self::npc_AD_Exp, true},
    {"AE", &Self::npc_AE_Score, &Self::npc_AE_Exp, true},
    {"BA", &Self::npc_BA_Score, &Self::npc_BA_Exp},
    {"E", &Self::npc_E_Score, &Self::npc_E_Exp},
    {"Enforcer", &Self::npc_Enforcer_Score, &Self::npc_Enforcer_Exp},
}};

std::string ExpText(int points) {
    return concat("Exp ", points);
}

}  // namespace

REGISTER_COMPONENT(GameManager_ToggleScoreUI);

GameManager_ToggleScoreUI::GameManager_ToggleScoreUI()
    : PanelToggle({.path = "CanvasScore",
                   .flag = &GameManager_Master::isScoreUIOn,
                   .event = &GameManager_Master::EventScoreUIToggle}) {}

void GameManager_ToggleScoreUI::onEnable() {
    PanelToggle::onEnable();
    adMobButton = panelUI->find("PanelScore/ButtonAdMob");
    scoreUIParent = panelUI->find("PanelScore/PanelScoreCard/Scroll View/Viewport/Content");
    textTotalExp = panelUI->find<Label>("PanelScore/PanelScoreTotalExp/TextScoreTotalExp");
    OnClick(adMobButton, [this] { GameMaster()->CallEventAdmobRewardAd(); });
    listen(GameMaster()->EventBattleStart, &Self::ResetScore);
    listen(GameMaster()->EventBattleEnd, &Self::ToggleScoreUIEnable);
    listen(GameMaster()->EventLoadingUIToggle, &Self::PayAllBeforeLeaving);
    listen(GameMaster()->EventGameEndUIToggle, &Self::PayAllBeforeLeaving);
}

// --- Counting ---

void GameManager_ToggleScoreUI::CountKill(std::string_view npcName) {
    for (const ScoreType& type : kTypes) {
        if (type.Counts(npcName)) ++(this->*type.kills);
    }
}

void GameManager_ToggleScoreUI::ResetScore() {
    // Kills still waiting for a card are set aside, as the end of this battle rebuilds
    // waitingKills: 3 carried over and 2 new ones make 5.
    earlierKills = waitingKills;
    scoreExp = 0;
    for (const ScoreType& type : kTypes) this->*type.kills = 0;
}

int GameManager_ToggleScoreUI::BookWaitingKills() {
    int total = 0;
    for (std::size_t i = 0; i < kTypeCount; ++i) total += waitingKills[i] * this->*kTypes[i].weight;
    // Emptying both arrays keeps a kill from being booked twice, also when the card opens during
    // the next battle.
    waitingKills = earlierKills = {};
    owedExp += total;
    return total;
}

// --- The card ---

void GameManager_ToggleScoreUI::ToggleScoreUIEnable() {
    if (IsOpen()) return;
    PlayGameSound(gameSounds::BattleEnd);
    GameMaster()->CallEventStateSave();
    OnPlayer<Player_Master>()->CallEventBlurRadialFastFxOn(kBattleEndBlur, kBattleEndBlurSeconds);
    // A pause owns the time scale, so neither the slow motion nor the later return to 1 may touch
    // it.
    if (!GameMaster()->isPaused) time().scale = slowTime;
    for (std::size_t i = 0; i < kTypeCount; ++i) waitingKills[i] = earlierKills[i] + this->*kTypes[i].kills;
    restart(opening, CorScoreUIEnable());
}

Sequence GameManager_ToggleScoreUI::CorScoreUIEnable() {
    co_await seconds(slowTime);
    if (!GameMaster()->isPaused) time().scale = 1.0f;
    // Over another panel the card would flip the locks open again.
    while (GameMaster()->isMoveStop) co_await nextFrame();

    adMobButton->setActive(true);
    Toggle();
    // The list reads waitingKills, so it must be built before BookWaitingKills empties them.
    UpdateScoreListAndUI(waitingKills);
    start(ScoreAddExperience(BookWaitingKills()));
}

void GameManager_ToggleScoreUI::UpdateScoreListAndUI(const Kills& kills) {
    for (const auto& row : scoreUIParent->children()) row->destroy();
    scoreExpList.clear();
    for (std::size_t i = 0; i < kTypeCount; ++i) {
        if (kills[i] <= 0) continue;
        scoreExpList.push_back(kills[i] * this->*kTypes[i].weight);
        const Object& row = *instantiate(uiButton, scoreUIParent);
        row.find<Label>("TextScoreQuantity")->text = concat("x ", kills[i]);
        row.find<Label>("TextScoreIncreaseExp")->text = ExpText(scoreExpList.back());
        row.find<Image>("ImageScoreType")->sprite =
            panelUI->find<Image>(concat("ImageScore_Npc_", kTypes[i].name))->sprite;
    }
    // An earlier count-up would keep writing over this label. Its payment goes on, as those points
    // are still owed.
    countUp.stop();
    textTotalExp->text = ExpText(0);
}

// --- The award ---

Sequence GameManager_ToggleScoreUI::ScoreAddExperience(int total) {
    co_await nextFrame();
    scoreExp = total;
    countUp = start(TotalScoreExpIncreaseUI(total));
    start(CoruScoreIncreaseExperience(total));
}

Sequence GameManager_ToggleScoreUI::TotalScoreExpIncreaseUI(int total) {
    co_await nextFrame();
    for (int shown = 0; shown <= total; ++shown) {
        co_await nextFrame();
        textTotalExp->text = ExpText(shown);
    }
}

Sequence GameManager_ToggleScoreUI::CoruScoreIncreaseExperience(int points) {
    co_await nextFrame();
    // Two frames, since the count-up spends one on showing 0: the label reaches 1 in the frame in
    // which the first point is paid.
    co_await nextFrame();
    for (int paid = 0; paid < points; ++paid) {
        co_await nextFrame();
        PayOnePoint();
    }
}

void GameManager_ToggleScoreUI::RewardedIncreaseExperience() {
    adMobButton->setActive(false);
    // Booked before the sequence starts, so leaving halfway still pays the whole bonus: a card of
    // 80 adds 80.
    owedExp += scoreExp;
    start(CoruScoreIncreaseExperience(scoreExp));
}

void GameManager_ToggleScoreUI::PayOnePoint() {
    --owedExp;
    OnPlayer<Player_Master>()->CallEventCurrentExperienceIncrease(1.0f);
}

// The loading panel comes up a frame before the scene's last save, and the final score counts the level.
void GameManager_ToggleScoreUI::PayAllBeforeLeaving() {
    // The payers must stop first, or they would go on paying points that the loop below has
    // settled. With 80 owed and 30 paid, the last 50 go out at once.
    stopAllSequences();
    BookWaitingKills();
    while (owedExp > 0) PayOnePoint();
}

}  // namespace Tolvane
