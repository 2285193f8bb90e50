/*
 * Adds up a finished game's quests and shows them as rows, a total and a rank.
 * EventCheckGameComplete asks for the panel, and its toggle event starts CorScoreUIEnable, which
 * builds the list first and writes the total a frame later. Both steps share endTotalScore, so the
 * list has to come before the rank. The last three handlers reset, store and read back the
 * end-of-game values on the game master.
 */
#include "game/progress/GameManager_GameEndUI.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager_Language.h"
#include "game/floors/Hall_Master.h"
#include "game/progress/GameManager_QuestInfo.h"
#include "game/progress/GooglePlayServiceManager.h"

using namespace engine;

namespace Tolvane {
namespace {

using Self = GameManager_GameEndUI;

constexpr std::string_view kEndGameKey = "IsEndGame";
constexpr std::string_view kMasterScoreKey = "IsMasterScore";
constexpr std::string_view kBestRankAchievement = "CompleteMasterRankS";

}  // namespace

REGISTER_COMPONENT(GameManager_GameEndUI);

GameManager_GameEndUI::GameManager_GameEndUI()
    : PanelToggle({.path = "CanvasGameEndUI",
                   .flag = &GameManager_Master::isGameEndUIOn,
                   .event = &GameManager_Master::EventGameEndUIToggle}) {}

void GameManager_GameEndUI::onEnable() {
    PanelToggle::onEnable();
    OnClick(panelUI->find("PanelGameEndUI/ButtonEndGoToMain"), [this] {
        if (Hall_Master::_instance) return GameMaster()->CallEventGoToMenuScene();
        Close();
    });
    listen(GameMaster()->EventCheckGameComplete, &Self::Request);
    // The pause lock listens before this, so the slow motion has the last word.
    listen(GameMaster()->EventGameEndUIToggle, [this] { start(CorScoreUIEnable()); });
    ListenToState(&Self::NewGameEnd, &Self::SaveGameEnd, &Self::LoadGameEnd);
}

// The argument is not looked at, so isEndGame is set whichever way the panel goes; NewGameEnd sets
// it back to false.
void GameManager_GameEndUI::OnToggled(bool /*open*/) {
    GameMaster()->CallEventDissolveCanvasEffectOn();
    GameMaster()->isEndGame = true;
}

Sequence GameManager_GameEndUI::CorScoreUIEnable() {
    if (Hall_Master::_instance) time().scale = slowTime;
    // The wait runs on scaled time: at a scale of 0.2, 0.2 seconds last one real second.
    co_await seconds(slowTime);
    UpdateScoreListAndUI();
    co_await nextFrame();
    ShowScoreAndRank();
}

void GameManager_GameEndUI::UpdateScoreListAndUI() {
    const auto list = panelUI->find("PanelGameEndUI/PanelEndScoreUI/Scroll View EndScoreUI/Viewport/Content");
    for (const auto& row : list->children()) row->destroy();

    // The total is a field and outlives an opening, so without this a second one would add to the
    // first.
    endTotalScore = 0;
    const GameManager_QuestInfo& quests = *get<GameManager_QuestInfo>();
    for (const auto& quest : GameManager_QuestInfo::Quests()) {
        const int count = quests.*quest.current;
        const int weight = quests.*quest.weight;
        // A quest without progress gets no row. A count of 12 with a weight of 5 gets one that
        // reads 12, x 5 and 60, and adds 60 to the total.
        if (count <= 0) continue;
        endTotalScore += count * weight;

        const Object& row = *instantiate(uiButton, list);
        Label& name = *row.find<Label>("TextCompleteQuestName");
        name.font = Texts().CheckTempFont();
        name.text = Texts().Text(concat("TextInfoQuest", quest.name));
        row.find<Label>("TextEndScoreQuestCurrent")->text = toText(count);
        row.find<Label>("TextQuestMultiple")->text = concat("x ", weight);
        row.find<Label>("TextEndScoreIncreaseExp")->text = toText(count * weight);
    }
}

void GameManager_GameEndUI::ShowScoreAndRank() const {
    panelUI->find<Label>("PanelGameEndUI/PanelEndTotalScore/TextEndTotalScore")->text =
        concat("Score ", endTotalScore);

    // Searching from the back finds the highest rank earned, as long as the ranks rise: with 0,
    // 100 and 500, a score of 250 fails 500 and stops at 100.
    const auto earned = std::find_if(ranks.rbegin(), ranks.rend(),
                                     [this](const Rank& rank) { return endTotalScore >= rank.from; });
    // Below the lowest rank, or with no ranks at all, the label keeps its text.
    if (earned == ranks.rend()) return;
    panelUI->find<Label>("PanelGameEndUI/PanelEndRank/TextEndRank")->text = earned->label;
    if (earned == ranks.rbegin()) GooglePlayServiceManager::Instance->Complete(kBestRankAchievement);
}

void GameManager_GameEndUI::NewGameEnd() const {
    GameMaster()->masterScore = 0;
    GameMaster()->isEndGame = false;
}

void GameManager_GameEndUI::SaveGameEnd() const {
    store().setInt(kMasterScoreKey, GameMaster()->masterScore);
    SaveFlag(kEndGameKey, GameMaster()->isEndGame);
}

void GameManager_GameEndUI::LoadGameEnd() const {
    GameMaster()->masterScore = LoadCount(kMasterScoreKey);
    GameMaster()->isEndGame = LoadFlag(kEndGameKey);
}

}  // namespace Tolvane
