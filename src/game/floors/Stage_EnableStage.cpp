/*
 * Furnishes a stage and shows or hides the result. Creation finds the child objects and the tiles,
 * then may place barricades and cabinets; loose things follow from a pool after a delay, and are
 * dropped beside the props already standing. All of these hang under one temporary parent, which
 * is shown and hidden together with the stage's own contents on the stage's events. Fog events
 * switch the lights.
 */
#include "game/floors/Stage_EnableStage.h"

#include <algorithm>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/floors/Hall_Master.h"
#include "game/floors/StageTriggers.h"
#include "game/floors/Stage_Master.h"
#include "game/items/Item_FarmingDrop.h"
#include "game/items/pools/ObjectPooling.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Stage_EnableStage);
REGISTER_COMPONENT(Stage_NavSurFaceBake, SetNavSurFace);

namespace {
constexpr int kRollsPerBand = 10;
constexpr int kHighestLooseRoll = 2;
constexpr float kSettleSeconds = 1.0f;  ///< until the pools stand and the stage knows whether it is armed
constexpr float kDropHeight = 2.0f;     ///< metres
constexpr float kBesideProp = 0.8f;     ///< metres from the middle of a barricade or a cabinet
constexpr float kPushImpulse = 100.0f;

// In a stage that has been cleared, one spot in so many holds something.
constexpr int kCabinetOdds = 4;
constexpr int kLooseOdds = 2;
constexpr int kPushedOdds = 8;
}  // namespace

void Stage_EnableStage::onCreate() {
    stageMaster = get<Stage_Master>();
    stageObjects = object().find("Stage_Objects");
    tempObjectsTrans = stageObjects->find("Temp_Objects");
    lightTrans = stageObjects->find("Lights");
    if (const auto floorTrans = stageObjects->find("Floors")) listFloor = floorTrans->children();
    if (isCanBarricade) SetBarricade();
}

void Stage_EnableStage::onEnable() {
    listen(stageMaster->EventEnableStage, &Stage_EnableStage::ActivateAllInsideObjects);
    listen(stageMaster->EventDisableStage, &Stage_EnableStage::DeactivateAllInsideObjects);
    listen(Hall_Master::_instance->EventFogFullOn, &Stage_EnableStage::StageLightOff);
    listen(Hall_Master::_instance->EventFogFullOff, &Stage_EnableStage::StageLightOn);
}

void Stage_EnableStage::onFirstFrame() {
    if (!otherItemGo.empty()) after(seconds(kSettleSeconds), &Stage_EnableStage::SetOtherItem);
}

// --- Placing ---

int Stage_EnableStage::SetTodayEnableStageNum() {
    // The upper bound is exclusive: band 2 draws 0 to 19. In band 0, before the first day, the
    // last number stays.
    if (const int band = TodayBand()) todayRanStgNum = random().range(0, band * kRollsPerBand);
    return todayRanStgNum;
}

// Two draws nest: each tile first gets a fresh bound, then a roll below it. In band 2 a bound of
// 12 gives 0 to 11, so low rolls come up more often than in one even draw.
int Stage_EnableStage::RollForTile() {
    return random().range(0, SetTodayEnableStageNum());
}

void Stage_EnableStage::SetBarricade() {
    const GameManager_TodayDate& today = *GameManager_TodayDate::_instance;
    listBarricade.clear();
    listCabinet.clear();
    for (const auto& tile : listFloor) {
        const int roll = RollForTile();
        // The limits are tested in order, so cabinets get the rolls between them: with limits 1
        // and 3, rolls 0 and 1 give a barricade, 2 and 3 a cabinet, and higher ones leave the tile
        // bare.
        if (roll <= today.setTodayBarri) {
            tile->setTag(tags::Barricade);
            if (!barriGo.empty()) listBarricade.push_back(PlaceOneOf(barriGo, *tile));
        } else if (roll <= today.setTodayCebinet) {
            tile->setTag(tags::Untagged);
            if (cabinetGo.empty()) continue;
            listCabinet.push_back(PlaceOneOf(cabinetGo, *tile));
            StockSpot(*listCabinet.back(), listCabinet, kCabinetOdds);
        }
    }
}

Ref<Object> Stage_EnableStage::PlaceOneOf(const std::vector<Template>& kinds, const Object& tile) {
    const Template& kind = random().pick(kinds);
    const auto placed = instantiate(kind, {tile.position().x, 0.0f, tile.position().z}, RandomYaw(random()));
    placed->setParent(tempObjectsTrans);
    return placed;
}

void Stage_EnableStage::SetOtherItem() {
    for (const auto& tile : listFloor) {
        if (RollForTile() > kHighestLooseRoll) continue;
        const auto item =
            ObjectPooling_OtherItem::instance->GetOtherItemAllQueue(random().pick(otherItemGo).name());
        if (!item) continue;
        item->setPose(DropPointOver(*tile), kNoRotation);
        item->setParent(tempObjectsTrans);
        listOtherItem.push_back(item);
        StockSpot(*item, listOtherItem, kLooseOdds);
    }
}

// A prop facing -z is offset backwards along its facing, so the point lands 0.8 metres towards +z,
// just as for one facing +z. Distances are measured flat, so the drop height does not count.
Vec3 Stage_EnableStage::DropPointOver(const Object& tile) const {
    const Vec3 point = flat(tile.position()) + kUp * kDropHeight;
    for (const Objects* props : {&listBarricade, &listCabinet}) {
        for (const auto& prop : *props) {
            if (!prop || length(flat(prop->position() - point)) > kBesideProp) continue;
            // On the side from which the push carries it away.
            return point + prop->forward() * (prop->forward().z < 0.0f ? -kBesideProp : kBesideProp);
        }
    }
    return point;
}

// The spot is marked at once, and the list is rolled after the delay. The list is held by
// reference, so it must be a member that outlives the wait, and the roll then covers things added
// meanwhile.
void Stage_EnableStage::StockSpot(const Object& spot, const Objects& kin, int oneIn) {
    if (const auto farming = spot.get<Item_FarmingDrop>()) farming->canFarmingDrop = true;
    after(seconds(kSettleSeconds), [this, &kin, oneIn] { RollSpots(kin, oneIn); });
}

void Stage_EnableStage::RollSpots(const Objects& spots, int oneIn) const {
    // An armed stage keeps the marks that StockSpot made; the odds apply once it is no longer
    // armed.
    if (stageMaster->canNpcSpawn) return;
    for (const auto& spot : spots) {
        const auto farming = spot ? spot->get<Item_FarmingDrop>() : nullptr;
        if (!farming) continue;
        farming->canFarmingDrop = !stageMaster->isInPlayer && random().range(0, oneIn) == 0;
        farming->FarmingCoolColorChange();
    }
}

// --- Showing ---

void Stage_EnableStage::ActivateAllInsideObjects() {
    stageObjects->setActive(true);
    tempObjectsTrans->setActive(true);
    ChangePositionOtherItem();
}

// The contents stay up on the storage floor, in the stage whose number the event carries, and
// wherever a doorway can be looked through.
void Stage_EnableStage::DeactivateAllInsideObjects(int currentStageNum) const {
    if (Hall_Master::_instance->_hallFloor == floors::StorageFloor ||
        currentStageNum == stageMaster->myStageNum || HasOpenDoorway())
        return;
    stageObjects->setActive(false);
    tempObjectsTrans->setActive(false);
}

bool Stage_EnableStage::HasOpenDoorway() const {
    return std::ranges::any_of(object().getAllInChildren<Stage_CheckInDoor>(),
                               [](const auto& doorway) { return doorway->IsDoorwayOpen(); });
}

void Stage_EnableStage::ChangePositionOtherItem() {
    // An empty list does not use up the push: a stage shown before its loose things are placed
    // pushes them at a later showing.
    if (isMovedOtherItem || listOtherItem.empty()) return;
    isMovedOtherItem = true;
    for (const auto& item : listOtherItem) {
        const auto body = item ? item->get<Rigidbody>() : nullptr;
        if (!body) continue;
        body->addForce(item->forward() * kPushImpulse, ForceMode::Impulse);
        const auto farming = item->get<Item_FarmingDrop>();
        if (farming && random().range(0, kPushedOdds) == 0) farming->canFarmingDrop = true;
    }
}

void Stage_NavSurFaceBake::SetNavSurFace() const {
    get<NavMeshSurface>()->rebuild();
}

}  // namespace Tolvane
