#pragma once

#include <array>
#include <string>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// The hub of a floor scene: which floor this is, the fog of all seven, and the zombies alive on this one.
class Hall_Master : public GameComponent {
public:
    static inline engine::Ref<Hall_Master> _instance;  ///< empty in the main menu

    HUB_EVENT(EventEnableHall);
    HUB_EVENT(EventDisableHall);
    HUB_EVENT(EventCheckEnemyIsAllDead);
    HUB_EVENT(EventFogFullOn);  ///< at every tick while this floor's fog is full
    HUB_EVENT(EventFogFullOff);
    HUB_EVENT(EventDeactiveAllStage);
    HUB_EVENT(CheckEventDoneHall, std::string_view /*hallFloor*/, bool /*checkDoneFloor*/);
    HUB_EVENT(EventHallFogIncrease, std::string_view /*hallFloor*/, float /*fogChange*/);
    HUB_EVENT(EventHallFogDeduction, std::string_view /*hallFloor*/, float /*fogChange*/);

    std::string _hallFloor;   ///< one of floors::All, set in the scene
    std::string floorNumStr;  ///< "B2", "B1", "1" to "5"
    int _enemyQuantity = 0;   ///< living zombies on this floor
    std::array<float, floors::Count> currentFog{};
    std::array<int, floors::Count> maxFog{};
    bool isFogFull = false;  ///< on this floor
    int stageCounter = 0;
    int currentStageNum = 0;  ///< the stage that the player entered last

    /// Where the player and the camera stand after an arrival by the elevator, and by the stairs.
    engine::Ref<engine::Object> elevatorTransPlayer;
    engine::Ref<engine::Object> elevatorTransCamera;
    engine::Ref<engine::Object> exitTransPlayer;
    engine::Ref<engine::Object> exitTransCamera;

    FIELDS(_hallFloor, floorNumStr, _enemyQuantity, currentFog, maxFog, isFogFull, stageCounter,
           currentStageNum, elevatorTransPlayer, elevatorTransCamera, exitTransPlayer, exitTransCamera)

private:
    void onCreate() override;

    void FindAnchors();
    void SetCurrentHallFloor() const;
};

}  // namespace Tolvane
