/*
 * Turns the player's passage through trigger volumes into calls on the stages and the hall.
 * PlayerTrigger filters contacts by the player's tag and hands them to its subclasses, which find
 * their stage through the parent object. A trigger at a door shows the stage, and one inside it
 * also makes it the current stage, spawns its enemies and has the hall tell all stages which one
 * that is.
 */
#include "game/floors/StageTriggers.h"

#include <algorithm>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/floors/Hall_Master.h"
#include "game/floors/RollUpDoor.h"
#include "game/floors/Stage_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(PlayerSensor);
REGISTER_COMPONENT(Stage_CheckInDoor);
REGISTER_COMPONENT(Stage_CheckCancelDoor);
REGISTER_COMPONENT(Stage_CheckInsideDoor, CheckInsideHall);
REGISTER_COMPONENT(Stage_CheckVaulting);

namespace {
constexpr float kDoorWithin = 1.0f;  ///< metres
constexpr float kShutWithin = 0.1f;  ///< metres from the middle of the doorway to a door that is shut
constexpr int kNoStage = 100;
}  // namespace

void PlayerTrigger::onTriggerEnter(Collider& other) {
    if (other.object().hasTag(GameManager_References::_playerTag)) OnPlayerEnter();
}

void PlayerTrigger::onTriggerExit(Collider& other) {
    if (other.object().hasTag(GameManager_References::_playerTag)) OnPlayerLeave();
}

// Null when the trigger does not sit directly below an object tagged as a stage, so callers have
// to test the result.
Ref<Stage_Master> PlayerTrigger::ParentStage() const {
    const auto parent = object().parent();
    return parent && parent->hasTag(tags::Stage) ? parent->get<Stage_Master>() : nullptr;
}

void PlayerSensor::OnPlayerEnter() {
    for (const Call& call : onEnter) call();
}

void PlayerSensor::OnPlayerLeave() {
    for (const Call& call : onLeave) call();
}

void Stage_CheckInDoor::CheckDoorColider() {
    listDoorColider = physics().overlap(position(), kDoorWithin, doorLayers);
    for (const auto& collider : listDoorColider) {
        // A roll-up door shows the stage when it goes up, even if the player is already standing
        // in the trigger and no new entry will come. This way skips the battle test made on entry.
        if (const auto rollUp = collider->object().getInParents<Door_Master>())
            listen(rollUp->EventInDoorUp, &Stage_CheckInDoor::CheckEnableStage);
    }
}

void Stage_CheckInDoor::OnPlayerEnter() {
    // Relies on CheckDoorColider having run: with an empty list, an entry shows nothing.
    if (!listDoorColider.empty() && !GameMaster()->isBattle) CheckEnableStage();
}

void Stage_CheckInDoor::CheckEnableStage() const {
    if (const auto stage = ParentStage()) stage->CallEventEnableStage();
}

bool Stage_CheckInDoor::IsDoorwayOpen() const {
    // Only a door obstacle within 0.1 metres of this point counts as shut. A leaf that has swung
    // away from the middle no longer blocks, and other obstacles are ignored.
    return std::ranges::none_of(physics().overlap(position(), kShutWithin),
                                [](const Ref<Collider>& collider) {
                                    const auto obstacle = collider->get<NavMeshObstacle>();
                                    return obstacle && obstacle->isDoor;
                                });
}

void Stage_CheckInsideDoor::OnPlayerEnter() {
    const auto stage = ParentStage();
    if (!stage) return;
    stage->isInPlayer = true;
    stage->CallEventEnableStage();
    CheckInsideStage(*stage);
}

void Stage_CheckInsideDoor::OnPlayerLeave() {
    if (const auto stage = ParentStage()) stage->isInPlayer = false;
}

void Stage_CheckInsideDoor::CheckInsideStage(const Stage_Master& stage) const {
    Hall_Master& hall = *Hall_Master::_instance;
    // Must come before EventDeactiveAllStage, whose handler sends this number to every stage. On
    // entering stage 4 they all receive 4; set later, they would receive the stage the player came
    // from.
    hall.currentStageNum = stage.myStageNum;
    stage.CallEventSpawnEnemy();
    hall.CallEventDeactiveAllStage();
    hall.CallEventDisableHall();
}

void Stage_CheckInsideDoor::CheckInsideHall() const {
    // Stage numbers count up from 0, so 100 matches none as long as a floor has no more than 100
    // stages.
    Hall_Master::_instance->currentStageNum = kNoStage;
    Hall_Master::_instance->CallEventDeactiveAllStage();
}

void Stage_CheckVaulting::onFirstFrame() {
    object().setTag(tags::Vaulting);
    object().setLayer(layers::Vault);
}

}  // namespace Tolvane
