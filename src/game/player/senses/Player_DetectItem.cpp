/*
 * Looks along the camera's view for something usable, shows it on the HUD and acts on it when
 * asked. Each poll runs CarryOutNearDetections(), which measures the free view, casts for a target
 * within it and stores the result in itemAvailableForPickup for the display methods. The button
 * and the key both lead to CheckForDetectingAll(), which tests that stored target again before
 * Use() sends it on by tag.
 */
#include "game/player/senses/Player_DetectItem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Highlight.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/bench/BenchPanels.h"
#include "game/core/GameManager_Language.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/floors/Hall_Door.h"
#include "game/floors/Hall_Master.h"
#include "game/floors/TravelPanels.h"
#include "game/items/Item_Durability.h"
#include "game/items/Item_FarmingDrop.h"
#include "game/items/Item_Info.h"
#include "game/items/Item_Resource.h"
#include "game/ui/PanelToggles.h"

using namespace engine;

namespace Tolvane {

REGISTER_COMPONENT(Player_DetectItem);

namespace {
constexpr float kPollSeconds = 0.2f;
constexpr float kOrdinaryDoorStep = 2.0f;
constexpr std::string_view kExitDoor = "DoorExit";
constexpr std::string_view kExitCar = "Car_Exit";

/// Barricades and barrels share their layer with the cabinets that can be searched.
bool IsUsable(const Object& object) {
    // An item counts only while something listens for its pickup event; anything else needs one of
    // the tags below.
    const auto itemMaster = object.get<Item_Master>();
    return (itemMaster && itemMaster->EventPickupAction.hasHandlers()) ||
           std::ranges::any_of(
               std::array{tags::Farming, tags::Rest, tags::Bench, tags::Elevator, tags::Stairs, tags::Door},
               [&](std::string_view tag) { return object.hasTag(tag); });
}

bool WearsOut(const Object& item) {
    return item.hasTag(tags::Melee) || item.hasTag(tags::FlashLight);
}

/// Empty for an item that has none to show.
std::string AmountOf(const Object& item, const Item_Info& info) {
    if (item.hasTag(tags::Resource)) return toText(item.get<Item_Resource>()->ranQuantity);
    if (item.hasTag(tags::Gun)) return toText(info.GetItemAmmo());
    return WearsOut(item) ? concat(info.GetItemDurability(), " %") : "";
}
}  // namespace

void Player_DetectItem::onEnable() {
    if (!rayTransformPivot) rayTransformPivot = findTagged(tags::MainCamera);
    if (!inventoryPlayerParent) inventoryPlayerParent = findTagged(tags::PlayerInventory);
    detectItemToggle = FindUI("CanvasVirtualJoystick/PanelEquip/ButtonEquip");
    detectInfoToggle = FindUI("CanvasVirtualJoystick/PanelDetectInfo");
    OnClick(detectItemToggle, &Player_DetectItem::CheckForDetectingAll);
}

void Player_DetectItem::onFirstFrame() {
    start(Poll(seconds(kPollSeconds), &Player_DetectItem::CarryOutNearDetections));
}

void Player_DetectItem::CheckForItemPickupAttempt() {
    if (KeyPressed(buttonPickup)) CheckForDetectingAll();
}

// --- Detection ---

void Player_DetectItem::CarryOutNearDetections() {
    // Cleared first, so that a tick that finds nothing does not keep the target of the last one.
    itemAvailableForPickup = nullptr;
    // This sphere lies around the player, while the rays start at the camera. Something in plain
    // view is not offered when nothing detectable is this close to the player.
    if (physics().anyOverlap(position(), detectionsRadius, layerToDetect)) {
        // Has to come before the second cast, which uses the detectRange set here.
        CastRayForIgnore();
        CastRayForDetectingItems();
    }

    itemInRange = static_cast<bool>(itemAvailableForPickup);
    if (itemInRange) {
        ToggleDetectItemUIEnable();
    } else {
        ToggleDetectItemUIDisable();
    }
}

void Player_DetectItem::CastRayForIgnore() {
    const auto wall = physics().raycast(rayTransformPivot->position(), rayTransformPivot->forward(),
                                        ignoreRange, layerToIgnore);
    // A wall 1.5 m ahead cuts the view to 1.5 m, so nothing behind it can be offered. Without a
    // wall the view reaches normalRange.
    detectRange = wall ? wall->distance : normalRange;
}

void Player_DetectItem::CastRayForDetectingItems() {
    const Vec3 origin = rayTransformPivot->position();
    const Vec3 ahead = rayTransformPivot->forward();
    // What is dead centre comes first, so that a neighbour cannot get in the way of a careful aim.
    auto hit = physics().raycast(origin, ahead, detectRange, layerToDetect, Triggers::Hit);
    // The wider cast runs only when the thin ray hits nothing. The sphere's radius is taken off
    // its path so that its front stops at detectRange: with a free view and the default values, 4
    // - 0.12 = 3.88 m of travel.
    if (!hit)
        hit = physics().sphereCast(origin, rayRadius, ahead, detectRange - rayRadius, layerToDetect,
                                   Triggers::Hit);
    // A cast gives a single hit, so hitting something unusable leaves this tick without a target.
    if (hit && IsUsable(hit->object())) itemAvailableForPickup = hit->object();
    // The next tick looks for a wall only as far as this target, so that a surface behind it does
    // not count. For a target 1.2 m away the wall ray is 1.2 m long; with no target it goes back
    // to normalRange.
    ignoreRange = itemAvailableForPickup ? hit->distance : normalRange;
}

// --- Display ---

// The button is not hidden and shown again with each tick: that would drop a tap in progress.
void Player_DetectItem::ToggleDetectItemUIEnable() {
    // Aiming hides only the button; the highlight and the item's details stay.
    Show(detectItemToggle, !states->aiming);
    // Puts out the last highlight before the new one is lit; without this the old target would
    // stay lit when the view moves to another.
    CheckDetectingFxDisable();
    CheckDetectingFxEnable(*itemAvailableForPickup);
    ShowItemInfo(*itemAvailableForPickup);
}

void Player_DetectItem::ToggleDetectItemUIDisable() {
    Show(detectItemToggle, false);
    Show(detectInfoToggle, false);
    CheckDetectingFxDisable();
}

void Player_DetectItem::ShowItemInfo(const Object& item) const {
    const Ref<Item_Info> info = item.get<Item_Info>();
    // A target without Item_Info hides the details, but the use button stays.
    Show(detectInfoToggle, static_cast<bool>(info));
    if (!info) return;

    const Object& panel = *detectInfoToggle;
    panel.find<Image>("ImageDetectInfo")->sprite = info->GetItemImage()->sprite;
    Show(panel.find("ImageDetectWeight"), info->GetItemWeight() > 0);
    panel.find<Label>("ImageDetectWeight/TextDetectWeight")->text = toText(info->GetItemWeight());

    Label& amount = *panel.find<Label>("ImageDetectAmmo/TextDetectAmmo");
    amount.text = AmountOf(item, *info);
    amount.setEnabled(!amount.text.empty());

    Show(panel.find("PanelDetectDurability"), WearsOut(item));
    if (WearsOut(item)) {
        // Copies the fill of the item's own durability image, so both bars agree. An item that
        // wears out therefore needs an Item_Durability.
        panel.find<Image>("PanelDetectDurability/ImageDetectDurability")->fill =
            item.get<Item_Durability>()->durabilityImage->fill;
    }
}

void Player_DetectItem::CheckDetectingFxEnable(const Object& target) {
    highlightEffect = target.getInChildren<Highlight>();
    if (!highlightEffect) return;
    if (const auto spot = target.getInChildren<Item_FarmingDrop>()) {
        // Red marks a spot whose canFarmingDrop is off, the same flag that makes Farm() refuse.
        // Targets without an Item_FarmingDrop keep the colour they have.
        highlightEffect->overlayColor = spot->canFarmingDrop ? colors::white : colors::red;
    }
    highlightEffect->setEnabled(true);
    highlightEffect->highlighted = true;
}

void Player_DetectItem::CheckDetectingFxDisable() {
    // Nothing may be lit, either because the target had no Highlight or because an earlier tick
    // has put it out.
    if (!highlightEffect) return;
    highlightEffect->highlighted = false;
    highlightEffect->setEnabled(false);
    highlightEffect = nullptr;
}

// --- Use ---

void Player_DetectItem::CheckForDetectingAll() {
    // What was found may have been picked up or put back in its pool since the last tick.
    const Ref<Object> target = itemAvailableForPickup;
    // isActive() rules out an item that is back in its pool, and the tag on the root one that the
    // player already holds.
    if (!IsTimeRunning() || !itemInRange || !target || !target->isActive() ||
        target->root().hasTag(tags::Player))
        return;
    Use(*target);
    // Hides the offer at once; the next poll brings it back if the target can still be used.
    ToggleDetectItemUIDisable();
}

void Player_DetectItem::Use(Object& target) {
    // The first tag that matches decides. Only a target with none of these tags is picked up as an
    // item.
    if (target.hasTag(tags::Farming)) {
        Farm(target);
    } else if (target.hasTag(tags::Rest)) {
        OnGameManager<GameManager_ToggleBedUI>()->Request();
    } else if (target.hasTag(tags::Bench)) {
        OnGameManager<GameManager_ToggleMakeItemUI>()->Request();
    } else if (target.hasTag(tags::Elevator) || target.hasTag(tags::Stairs)) {
        Travel(target.hasTag(tags::Stairs));
    } else if (target.hasTag(tags::Door)) {
        UseDoor(target);
    } else if (const auto itemMaster = target.get<Item_Master>()) {
        itemMaster->CallEventPickupAction(inventoryPlayerParent);
    }
}

void Player_DetectItem::Farm(const Object& spot) const {
    if (!spot.get<Item_FarmingDrop>()->canFarmingDrop) return Refuse();
    spot.get<Item_Master>()->CallEventFarmingDrop();
}

// Full fog stops the elevator, and only then are the stairs worth their risk.
void Player_DetectItem::Travel(bool byStairs) const {
    // The two values must be equal: without full fog only the elevator works, and with full fog
    // only the stairs. Taking the stairs while isFogFull is false compares false with true, so it
    // is refused with the text for the stairs.
    if (Hall_Master::_instance->isFogFull != byStairs) {
        return Refuse(byStairs ? Texts().TextFunctionNotStairs : Texts().TextFunctionNotElevator);
    }
    if (GameMaster()->isBattle || !states->canAction) return Refuse();
    OnGameManager<GameManager_ToggleElevatorUI>()->Request();
}

void Player_DetectItem::UseDoor(Object& door) const {
    if (door.name() == kExitCar) {
        // During a battle the car does nothing and gives no message.
        if (!GameMaster()->isBattle) GameMaster()->CallEventCheckGameComplete();
        return;
    }
    // The exit door depends on the escape day and skips the battle test, which applies to the
    // other doors.
    if (door.name() == kExitDoor) {
        if (!GameManager_TodayDate::_instance->IsEscapeDay())
            return ShowMessage(concat("D-DAY ", GameMaster()->remainingDays));
    } else if (GameMaster()->isBattle) {
        return Refuse(Texts().killTheDusterTutorialInfo);
    }
    if (!states->canAction) return Refuse();
    OpenDoor(door);
}

void Player_DetectItem::OpenDoor(Object& door) const {
    door.get<Hall_Door>()->CheckDoor();
    playerMaster->CallEventOpenDoor(door, kOrdinaryDoorStep);
    // The save is called for last, after the door has been checked and its opening announced.
    GameMaster()->CallEventStateSave();
}

}  // namespace Tolvane
