#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// The hub of a floor scene: which floor this is, the fog of all seven, and the zombies alive on this one.
/// Its siblings tagged "Stage" are the floor's rooms; their order numbers them, and so is part of a save.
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
    int canSpawnNpcNum = 0;   ///< armed stages, counted when the map opens
    std::vector<engine::Ref<engine::Object>> listStageAll;
    std::vector<engine::Ref<engine::Object>>
        listDoorExit;  ///< filled only in a scene that starts on the last day

    /// Where the player and the camera stand after an arrival by the elevator, and by the stairs.
    engine::Ref<engine::Object> elevatorTransPlayer;
    engine::Ref<engine::Object> elevatorTransCamera;
    engine::Ref<engine::Object> exitTransPlayer;
    engine::Ref<engine::Object> exitTransCamera;

    FIELDS(_hallFloor, floorNumStr, _enemyQuantity, currentFog, maxFog, isFogFull, stageCounter,
           currentStageNum, canSpawnNpcNum, listStageAll, listDoorExit, elevatorTransPlayer,
           elevatorTransCamera, exitTransPlayer, exitTransCamera)

    /// This floor's place in floors::All and in every per-floor array.
    std::size_t FloorIndex() const { return static_cast<std::size_t>(IndexOf(floors::All, _hallFloor)); }

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override { CheckLastDayExitDoor(); }

    void FindAnchors();
    void UpdateStageAll();
    void SetCurrentHallFloor() const;
    void CheckDeactiveAllStage() const;

    int DrawMaxFog() const;
    void SetNewMaxFog();
    void SaveMaxFog() const;
    void LoadMaxFog();

    void ChangeFullFogOnOther() const { SetDarkness(true); }
    void ChangeFullFogOffOther() const { SetDarkness(false); }
    void SetDarkness(bool dark) const;

    void CheckCanSpawnNpcStage();
    void CheckElevatorResource() const;

    void CheckLastDayExitDoor();
    void DisableExitDoor() const;
    void HighlightExitDoors(bool on) const;

    engine::Ref<engine::Object> directionalLightTrans;
};

/// Marks the hall's object; it has no behaviour.
class Hall_EnableHall : public GameComponent {};

/// Ends the battle when the floor's last zombie has died.
class Hall_EnemyAllDead : public GameComponent {
private:
    void onEnable() override;
    void CurrentlyStageClear() const;
};

}  // namespace Tolvane
