#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "game/items/Item_Master.h"

namespace Tolvane {

/// A bag, box or cabinet that yields loot when the player uses it: fewer things as the days pass, and noisily
/// in full fog.
class Item_FarmingDrop : public ItemComponent {
public:
    engine::Ref<engine::Object> dropTrans;  ///< where loot appears; by default the child "ItemDropPositon"
    /// The marker that shows whether the spot is armed. Left empty, the child "CoolTimeTrans" is hidden.
    engine::Ref<engine::Object> coolTrans;
    bool hasDropItem = false;    ///< a use yields exactly one thing
    bool isDestroyItem = false;  ///< afterwards the spot goes back to its pool; otherwise it is disarmed
    bool dropTyoeItem = false;   ///< loot comes from the item pool, not the resource pool
    /// What a use may yield, each equally likely.
    std::vector<engine::Template> canDropResource;
    bool canFarmingDrop = false;                             ///< armed; the stages set it
    int todayRanNum = 0;                                     ///< the most things that a use yields today
    int randomNum = 0;                                       ///< how many the last use yielded, less one
    std::vector<engine::Ref<engine::Object>> farmingToDrop;  ///< and what they were
    std::vector<engine::Clip> quietFarmingAudioClips;
    std::vector<engine::Clip> noiseFarmingAudioClips;
    FIELDS(dropTrans, coolTrans, hasDropItem, isDestroyItem, dropTyoeItem, canDropResource, canFarmingDrop,
           todayRanNum, randomNum, farmingToDrop, quietFarmingAudioClips, noiseFarmingAudioClips)

    void CheckFarmingLock();
    void SetTodayFarmingNum(float todayDate);
    /// Colours the marker green if the spot is armed, red if not.
    void FarmingCoolColorChange();
    /// Disarms the spot.
    void DeleteFarming();

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override { FarmingCoolColorChange(); }

    void TakeLoot();
    void PlayFarmingSound();
    engine::Sequence CoruFarmingDrop();
    engine::Sequence PauseBeforeDrop();

    engine::SequenceHandle dropping;
};

}  // namespace Tolvane
