#pragma once

#include <span>
#include <string_view>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// The eleven quests: feats counted over a whole game. Reaching a target unlocks an achievement, and at the
/// end each count times its weight goes into the score. On the game-manager object, in the menu too.
class GameManager_QuestInfo : public GameComponent {
public:
    /// Which of the fields below, and which keys, belong to one quest.
    struct Quest {
        std::string_view name;  ///< ends the names of its row and its text
        std::string_view tab;
        int GameManager_QuestInfo::* current;
        int GameManager_QuestInfo::* target;
        int GameManager_QuestInfo::* weight;
        bool GameManager_QuestInfo::* done;
        std::string_view currentKey;
        std::string_view doneKey;
        std::string_view achievement;
        std::string_view attackType = {};  ///< it counts the kills of this type
    };
    static std::span<const Quest> Quests();

    // Counters
    int playerQuestLevelCurrent = 0, destroyNpcQuestCurrent = 0, gunQuestCurrent = 0, meleeQuestCurrent = 0,
        grenadeQuestCurrent = 0, fireQuestCurrent = 0, strangledQuestCurrent = 0, punchQuestCurrent = 0,
        headshotQuestCurrent = 0, noDamageQuestCurrent = 0, silentPlayQuestCurrent = 0;
    // Targets
    int playerQuestLevelMax = 0, destroyNpcMax = 0, gunQuestMax = 0, meleeQuestMax = 0, grenadeQuestMax = 0,
        fireQuestMax = 0, strangledQuestMax = 0, punchQuestMax = 0, headshotQuestMax = 0,
        noDamageQuestMax = 0, silentPlayQuestMax = 0;
    // Weights
    int expQuestPlayerQuestLevel = 0, expQuestDestroyNpc = 0, expQuestGun = 0, expQuestMelee = 0,
        expQuestGrenade = 0, expQuestFire = 0, expQuestStrangled = 0, expQuestPunch = 0, expQuestHeadshot = 0,
        expQuestNoDamage = 0, expQuestSilentPlay = 0;
    // Set when the target is reached; only a load clears one.
    bool doneQuestPlayerQuestLevel = false, doneQuestDestroyNpc = false, doneQuestGun = false,
         doneQuestMelee = false, doneQuestGrenade = false, doneQuestFire = false, doneQuestStrangled = false,
         doneQuestPunch = false, doneQuestHeadshot = false, doneQuestNoDamage = false,
         doneQuestSilentPlay = false;

    FIELDS(playerQuestLevelCurrent, destroyNpcQuestCurrent, gunQuestCurrent, meleeQuestCurrent,
           grenadeQuestCurrent, fireQuestCurrent, strangledQuestCurrent, punchQuestCurrent,
           headshotQuestCurrent, noDamageQuestCurrent, silentPlayQuestCurrent, playerQuestLevelMax,
           destroyNpcMax, gunQuestMax, meleeQuestMax, grenadeQuestMax, fireQuestMax, strangledQuestMax,
           punchQuestMax, headshotQuestMax, noDamageQuestMax, silentPlayQuestMax, expQuestPlayerQuestLevel,
           expQuestDestroyNpc, expQuestGun, expQuestMelee, expQuestGrenade, expQuestFire, expQuestStrangled,
           expQuestPunch, expQuestHeadshot, expQuestNoDamage, expQuestSilentPlay, doneQuestPlayerQuestLevel,
           doneQuestDestroyNpc, doneQuestGun, doneQuestMelee, doneQuestGrenade, doneQuestFire,
           doneQuestStrangled, doneQuestPunch, doneQuestHeadshot, doneQuestNoDamage, doneQuestSilentPlay)

    /// The panel and the achievements follow at the next EventCheckQuestChange.
    void CountKill(std::string_view attackType);

private:
    void onEnable() override;

    void CheckQuestInfoChange();
    void CheckQuestBattleEnable();
    void SetQuestCurrentTextUI();
    void ShowRow(const Quest& quest) const;
    bool IsComplete(const Quest& quest) const { return this->*quest.current >= this->*quest.target; }

    void NewQuestInfo();
    void SaveQuestInfo() const;
    void LoadQuestInfo();
};

}  // namespace Tolvane
