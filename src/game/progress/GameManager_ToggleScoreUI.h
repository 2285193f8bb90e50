#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/ui/PanelToggle.h"

namespace engine {
class Label;
}

namespace Tolvane {

/// The card that follows each battle. It counts the kills by type and pays them out as experience, one point
/// a frame; an advert pays the same once more. On the game-manager object.
class GameManager_ToggleScoreUI : public PanelToggle {
public:
    float slowTime = 0.0f;      ///< the time scale for the second before the card opens; above 0
    engine::Template uiButton;  ///< a row of the list

    // Kills of the current battle
    int npc_AA_Score = 0, npc_AB_A_Score = 0, npc_AB_B_Score = 0, npc_AC_Score = 0, npc_AD_Score = 0,
        npc_AE_Score = 0, npc_BA_Score = 0, npc_E_Score = 0, npc_Enforcer_Score = 0;
    // Experience a kill
    int npc_AA_Exp = 0, npc_AB_A_Exp = 0, npc_AB_B_Exp = 0, npc_AC_Exp = 0, npc_AD_Exp = 0, npc_AE_Exp = 0,
        npc_BA_Exp = 0, npc_E_Exp = 0, npc_Enforcer_Exp = 0;
    int scoreExp = 0;               ///< the card's total
    std::vector<int> scoreExpList;  ///< the experience of each of its rows

    FIELDS(slowTime, uiButton, npc_AA_Score, npc_AB_A_Score, npc_AB_B_Score, npc_AC_Score, npc_AD_Score,
           npc_AE_Score, npc_BA_Score, npc_E_Score, npc_Enforcer_Score, npc_AA_Exp, npc_AB_A_Exp,
           npc_AB_B_Exp, npc_AC_Exp, npc_AD_Exp, npc_AE_Exp, npc_BA_Exp, npc_E_Exp, npc_Enforcer_Exp,
           scoreExp, scoreExpList)

    static constexpr std::size_t kTypeCount = 9;

    GameManager_ToggleScoreUI();

    /// A name of no known type counts for nothing.
    void CountKill(std::string_view npcName);
    void RewardedIncreaseExperience();

private:
    using Kills = std::array<int, kTypeCount>;  ///< in the order of the rows

    void onEnable() override;

    void ResetScore();
    void ToggleScoreUIEnable();
    engine::Sequence CorScoreUIEnable();
    void UpdateScoreListAndUI(const Kills& kills);
    /// Takes the kills that wait for their card and books their experience as owed.
    int BookWaitingKills();

    engine::Sequence ScoreAddExperience(int total);
    engine::Sequence TotalScoreExpIncreaseUI(int total);
    engine::Sequence CoruScoreIncreaseExperience(int points);
    void PayOnePoint();
    void PayAllBeforeLeaving();

    engine::Ref<engine::Object> adMobButton;
    engine::Ref<engine::Object> scoreUIParent;
    engine::Ref<engine::Label> textTotalExp;

    Kills waitingKills{};  ///< of ended battles whose card has not opened yet
    Kills earlierKills{};  ///< what was still waiting when the current battle began
    int owedExp = 0;       ///< booked and not yet paid
    engine::SequenceHandle opening;
    engine::SequenceHandle countUp;
};

}  // namespace Tolvane
