#pragma once

#include <vector>

#include "game/core/GameComponent.h"

namespace Tolvane {

class Stage_Master;

/// Scatters barricades, cabinets and loose things over a stage's tiles each time the floor is loaded, and
/// shows, hides and lights the stage's contents.
class Stage_EnableStage : public GameComponent {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    std::vector<engine::Template> barriGo;
    std::vector<engine::Template> cabinetGo;
    std::vector<engine::Template> otherItemGo;  ///< kinds of the other-item pool
    bool isCanBarricade = false;                ///< it places barricades and cabinets
    bool isMovedOtherItem = false;              ///< the loose things have had their one push
    int todayRanStgNum = 0;
    Objects listFloor;  ///< the tiles: points on the floor
    Objects listBarricade;
    Objects listCabinet;
    Objects listOtherItem;
    FIELDS(barriGo, cabinetGo, otherItemGo, isCanBarricade, isMovedOtherItem, todayRanStgNum, listFloor,
           listBarricade, listCabinet, listOtherItem)

    /// Rolls for every tile.
    void SetBarricade();

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;

    int SetTodayEnableStageNum();
    /// Low rolls place something, and they get rarer as the days pass.
    int RollForTile();
    engine::Ref<engine::Object> PlaceOneOf(const std::vector<engine::Template>& kinds,
                                           const engine::Object& tile);
    void SetOtherItem();
    /// Beside whatever stands on the tile: dropped on top of that, a thing would stay there.
    engine::Vec3 DropPointOver(const engine::Object& tile) const;
    void StockSpot(const engine::Object& spot, const Objects& kin, int oneIn);
    void RollSpots(const Objects& spots, int oneIn) const;

    void ActivateAllInsideObjects();
    void DeactivateAllInsideObjects(int currentStageNum) const;
    /// Hidden, such a stage would be seen dark and bare.
    bool HasOpenDoorway() const;
    void ChangePositionOtherItem();
    void StageLightOff() const { Show(lightTrans, false); }
    void StageLightOn() const { Show(lightTrans, true); }

    engine::Ref<Stage_Master> stageMaster;
    engine::Ref<engine::Object> stageObjects;
    engine::Ref<engine::Object> tempObjectsTrans;
    engine::Ref<engine::Object> lightTrans;
};

/// Beside the navigation surface. Props and doors carve the mesh by themselves; a scene that moves its walls
/// can bind this.
class Stage_NavSurFaceBake : public GameComponent {
public:
    void SetNavSurFace() const;
};

}  // namespace Tolvane
