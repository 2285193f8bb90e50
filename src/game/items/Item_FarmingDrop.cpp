/*
 * Lets a searched spot yield loot from a pool, with sound, and then disarms the spot or returns it
 * to its own pool. CheckFarmingLock starts a use: it rolls the day's limit, takes and places the
 * loot at once, and leaves sound and release to a sequence over the next frames. The loot waits in
 * `farmingToDrop` between those steps, so a second use is refused while the sequence runs.
 */
#include "game/items/Item_FarmingDrop.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "game/core/GameManager_Language.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/floors/Hall_Master.h"
#include "game/items/ItemState.h"
#include "game/items/Noises.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Item_FarmingDrop);

namespace {
constexpr float kDaysInBand = 10.0f;
constexpr int kBands = 4;
constexpr float kLooseDropHeight = 1.0f;  ///< metres; a loose spot may have rolled over
}  // namespace

void Item_FarmingDrop::onCreate() {
    ItemComponent::onCreate();
    if (!dropTrans) dropTrans = object().find("ItemDropPositon");
    // Only a marker found here is hidden; one assigned in the fields stays as it is.
    if (!coolTrans) {
        coolTrans = object().find("CoolTimeTrans");
        Show(coolTrans, false);
    }
}

void Item_FarmingDrop::onEnable() {
    listen(itemMaster->EventFarmingDrop, &Item_FarmingDrop::CheckFarmingLock);
    listen(GameMaster()->EventRemainingDayShow, &Item_FarmingDrop::SetTodayFarmingNum);
}

void Item_FarmingDrop::SetTodayFarmingNum(float todayDate) {
    // Day 25 gives ceil(2.5) = band 3, so `least` is 4 - 3 = 1 and the limit becomes 1 or 2, as
    // the upper bound is exclusive. Days 1 to 10 give 3 or 4. Outside days 1 to 40 the previous
    // limit stays.
    const int band = static_cast<int>(std::ceil(todayDate / kDaysInBand));
    if (band < 1 || band > kBands) return;
    const int least = kBands - band;
    todayRanNum = random().range(least, least + 2);
}

void Item_FarmingDrop::CheckFarmingLock() {
    if (!canFarmingDrop || dropping) return;
    SetTodayFarmingNum(static_cast<float>(GameManager_TodayDate::_instance->todayDate));
    TakeLoot();
    dropping = start(CoruFarmingDrop());
}

void Item_FarmingDrop::TakeLoot() {
    farmingToDrop.clear();
    Vec3 place = dropTrans->position();
    if (isDestroyItem) place.y = kLooseDropHeight;
    // The loop below includes `randomNum` itself, so 0 means one thing. With a limit of 3 the roll
    // is 0, 1 or 2, for one to three things.
    randomNum = hasDropItem ? 0 : random().range(0, todayRanNum);
    for (int i = 0; i <= randomNum; ++i) {
        const std::string& key = random().pick(canDropResource).name();
        const auto loot = dropTyoeItem ? ObjectPooling_Item::instance->GetItemAllQueue(key)
                                       : ObjectPooling_Resource::instance->GetResourceAllQueue(key);
        // A pool may have nothing to give for a key; that draw is skipped and not repeated, so a
        // use can yield less than it rolled.
        if (!loot) continue;
        loot->setPose(place, kNoRotation);
        farmingToDrop.push_back(loot);
    }
}

Sequence Item_FarmingDrop::CoruFarmingDrop() {
    co_await nextFrame();
    // Without loot there is no sound, and the spot stays armed.
    if (farmingToDrop.empty()) co_return;
    PlayFarmingSound();
    co_await PauseBeforeDrop();
}

void Item_FarmingDrop::PlayFarmingSound() {
    const bool isFogFull = Hall_Master::_instance && Hall_Master::_instance->isFogFull;
    // In full fog each successful use makes a noise, so the object needs an Item_MakeNoise. The
    // player's flashlight prevents only the noisy clip and the message. Without a Hall_Master
    // there is no fog.
    if (isFogFull) get<Item_MakeNoise>()->Distraction();
    const bool fumbles = isFogFull && !OnPlayer<Kestrune::StateManager>()->isFlashLighting;
    PlayOneOf(*this, fumbles ? noiseFarmingAudioClips : quietFarmingAudioClips, 1.0f);
    if (fumbles && !noiseFarmingAudioClips.empty()) ShowMessage(Texts().textFarmingNoise);
}

Sequence Item_FarmingDrop::PauseBeforeDrop() {
    co_await nextFrame();
    for (const auto& loot : farmingToDrop) {
        // One that has a parent again was picked up in the meantime.
        if (const auto hub = loot->get<Item_Master>(); hub && !loot->parent()) hub->CallEventObjectThrow();
    }
    co_await nextFrame();
    if (isDestroyItem) {
        ObjectPooling_OtherItem::instance->InsertOtherItemAllQueue(object());
    } else {
        DeleteFarming();
    }
}

void Item_FarmingDrop::DeleteFarming() {
    canFarmingDrop = false;
    // PauseBeforeDrop calls this as its last step, and its own sequence is among those stopped.
    stopAllSequences();
    FarmingCoolColorChange();
}

// Nothing watches `canFarmingDrop`, so code that changes it must call this for the marker to
// follow.
void Item_FarmingDrop::FarmingCoolColorChange() {
    if (!coolTrans || !coolTrans->isSwitchedOn()) return;
    coolTrans->get<MeshRenderer>()->tint = canFarmingDrop ? colors::green : colors::red;
}

}  // namespace Tolvane
