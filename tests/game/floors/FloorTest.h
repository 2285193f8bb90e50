/*
 * Gives floor tests short ways to the hall, the player and the battle stages. Each call looks its
 * object up afresh, so a floor has to be loaded first.
 */
#pragma once

#include <vector>

#include "game/core/CoreTest.h"
#include "game/floors/Hall_Master.h"
#include "game/floors/Stage_EnableStage.h"
#include "game/floors/Stage_Master.h"
#include "game/player/Player_Master.h"

namespace test {

class FloorTest : public CoreTest {
protected:
    static Tolvane::Hall_Master& hall() { return *Tolvane::Hall_Master::_instance; }
    Tolvane::Player_Master& playerMaster() { return get<Tolvane::Player_Master>("@Player"); }
    engine::Object& player() { return object("@Player"); }

    /// All but the lobby.
    std::vector<engine::Ref<Tolvane::Stage_Master>> battleStages() {
        auto stages = world().findAll<Tolvane::Stage_Master>();
        // The lobby is the stage numbered 0.
        std::erase_if(stages, [](const auto& stage) { return stage->myStageNum == 0; });
        return stages;
    }
    static const Tolvane::Stage_EnableStage::Objects& tilesOf(const Tolvane::Stage_Master& stage) {
        return stage.get<Tolvane::Stage_EnableStage>()->listFloor;
    }
    void closeAnyPanel() {
        // With no close button shown this does nothing, so callers need not know whether a panel
        // is open.
        if (shown("ButtonCloseCanvas")) closePanel();
    }
};

}  // namespace test
