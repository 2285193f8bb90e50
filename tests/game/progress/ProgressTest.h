#pragma once

#include "engine/services/Adverts.h"
#include "engine/services/GameServices.h"
#include "game/core/CoreTest.h"
#include "game/enemies/NPC_Master.h"
#include "game/player/Player_Master.h"
#include "game/progress/GameManager_QuestInfo.h"
#include "game/progress/GameManager_ToggleScoreUI.h"

namespace test {

class ProgressTest : public CoreTest {
protected:
    static constexpr int kExperiencePerLevel = 100;

    Tolvane::Player_Master& player() { return get<Tolvane::Player_Master>("@Player"); }
    Tolvane::GameManager_QuestInfo& quests() { return manager<Tolvane::GameManager_QuestInfo>(); }
    Tolvane::GameManager_ToggleScoreUI& card() { return manager<Tolvane::GameManager_ToggleScoreUI>(); }
    engine::Adverts::Conditions& adverts() { return world().system<engine::Adverts>().conditions; }
    engine::GameServices& services() { return world().system<engine::GameServices>(); }

    /// All that the player has earned in this game.
    int experience() {
        const float onTheBar = play("get @Player Player_Experience.isCurrentExp");
        return (player().playerLevel - 1) * kExperiencePerLevel + static_cast<int>(onTheBar);
    }

    /// These two raise what a stage and the hall raise, without any zombies.
    void startBattle() {
        master().isBattle = true;
        master().CallEventBattleStart();
        master().CallEventCheckQuestChange();
    }
    void endBattle() {
        master().isBattle = false;
        master().CallEventBattleEnd();
        master().CallEventCheckQuestChange();
    }
    void awaitCard() {
        ASSERT_TRUE(waitUntil([&] { return shown("CanvasScore"); }));
    }

    static void kill(engine::Object& zombie, std::string_view attackType = attackTypes::GunType) {
        constexpr int kDeadly = 100000;
        zombie.get<Tolvane::NPC_Master>()->CallEventNpcDeductHealth(kDeadly, attackType);
    }
};

}  // namespace test
