#pragma once

#include <string_view>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// The hub of one room of a floor. It also colours the room on the map.
class Stage_Master : public GameComponent {
public:
    /// The name of the stage with the elevator and the stairs.
    static constexpr std::string_view kLobby = "Stage_N_00";

    HUB_EVENT(EventEnableStage);  ///< the player is near or inside
    HUB_EVENT(EventSpawnEnemy);   ///< the player has walked in
    HUB_EVENT(EventDisableStage, int /*currentStageNum*/);

    int myStageNum = 0;  ///< given by the hall
    bool isInPlayer = false;
    bool canNpcSpawn = false;  ///< armed: walking in starts a battle
    int npcSpawnNum = 0;       ///< zombies on top of each wave
    FIELDS(myStageNum, isInPlayer, canNpcSpawn, npcSpawnNum)

    /// Takes effect a second later.
    void ChangeMiniMapStageColor();

private:
    void onEnable() override;
    void onFirstFrame() override { ChangeMiniMapStageColor(); }

    engine::Color MapColor() const;
    void PaintMapTiles() const;
};

/// Props, waves and the fog's harm change every ten days: 1 for days 1 to 10, and at most 5. It is 0 before
/// the first day.
int TodayBand();
/// A turn about the vertical by a whole number of degrees.
engine::Quat RandomYaw(engine::Random& random);

}  // namespace Tolvane
