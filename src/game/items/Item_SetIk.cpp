/*
 * Writes the held item's grip, aim and attack settings into the player's controller components,
 * and writes the bare-handed ones back when it leaves. Being switched on, picked up or put in the
 * hands leads to SetHandIkTarget, which acts only while isWeaponUpdate is set; a reset, a throw or
 * a move off the player leads to ResetHandIk. Hand and look targets are filled only where empty,
 * so the previous item's must be cleared before the next item's can take hold.
 */
#include "game/items/Item_SetIk.h"

#include "engine/scene/Register.h"
#include "game/items/Item_Info.h"
#include "game/items/Item_UI.h"
#include "game/player/controller/IKHandler.h"
#include "game/player/controller/InputHandler.h"
#include "game/player/controller/StateManager.h"
#include "game/ui/PanelLocks.h"

namespace Tolvane {

using namespace engine;
using namespace Kestrune;

REGISTER_COMPONENT(Item_SetIk);

namespace {

/// What goes with the look target. As it stands, it is what bare hands have.
struct Recoil {
    Vec3 handKick = kZero;
    float handTurn = 0.0f;
    float fovShake = 0.0f;
    float crosshairWiggle = 0.0f;
    float shakeRecoil = 0.0f;
    float aimingFov = 0.0f;
    float gunRecoil = 0.0f;
};

// The target and its recoil figures are written together, so that the figures in force belong to
// the current target; a null target with a default Recoil clears the lot.
void SetLook(Ref<Object> target, const Recoil& recoil) {
    IKHandler& ik = *GameComponent::OnPlayer<IKHandler>();
    ik.overrideLookTarget = target;
    ik.shootingPosPowX = recoil.handKick.x;
    ik.shootingPosPowY = recoil.handKick.y;
    ik.shootingPosPowZ = recoil.handKick.z;
    ik.shootingRotPow = recoil.handTurn;

    InputHandler& inputHandler = *GameComponent::OnPlayer<InputHandler>();
    inputHandler.fovShake = recoil.fovShake;
    inputHandler.crosshairWiggle = recoil.crosshairWiggle;
    inputHandler.shakeRecoil = recoil.shakeRecoil;
    inputHandler.aimingFov = recoil.aimingFov;
    inputHandler.gunRecoil = recoil.gunRecoil;
}

void SetRightHand(IKHandler& ik, Ref<Object> target, Vec3 position, Vec3 rotation) {
    ik.rightHandIkTarget = target;
    ik.rightHandPosX = position.x;
    ik.rightHandPosY = position.y;
    ik.rightHandPosZ = position.z;
    ik.rightHandRotX = rotation.x;
    ik.rightHandRotY = rotation.y;
    ik.rightHandRotZ = rotation.z;
}

}  // namespace

void Item_SetIk::onEnable() {
    // Has no effect if the item is not yet marked as held; EventSetHandIk or the first frame
    // repeats the call.
    SetHandIkTarget();
    listen(itemMaster->EventObjectPickup, &Item_SetIk::SetHandIkTarget);
    listen(itemMaster->EventSetHandIk, &Item_SetIk::SetHandIkTarget);
    listen(itemMaster->EventResetHandIk, &Item_SetIk::ResetHandIk);
    listen(itemMaster->EventObjectThrow, &Item_SetIk::ResetIfHeld);
    listen(itemMaster->EventObjectMove, &Item_SetIk::MoveHandIkSet);
}

void Item_SetIk::SetHandIkTarget() {
    if (!itemMaster->isWeaponUpdate) return;
    OnPlayer<InputHandler>()->isCanAim = object().hasTag(tags::Gun) || object().hasTag(tags::Grenade);

    StateManager& states = *OnPlayer<StateManager>();
    states.isMelee = object().hasTag(tags::Melee);
    states.targetHanded = setHanded;
    states.targetAimType = setAimType;
    // The enum's position is the number handed over: A_Punchi_L, the seventh name, becomes 6.
    states.meleeAtkA = static_cast<int>(setMeleeAtkA);
    states.meleeAtkB = static_cast<int>(setMeleeAtkB);
    states.finishAtkA = static_cast<int>(setFinishAtkA);
    states.finishAtkB = static_cast<int>(setFinishAtkB);

    FillEmptyTargets();
    PublishCanvas(true);
}

void Item_SetIk::FillEmptyTargets() const {
    IKHandler& ik = *OnPlayer<IKHandler>();
    // With weaponName "Axe" and the default names, the look target is sought at
    // WeaponHolder/Axe/LookTarget under the player, not under the item.
    const auto anchored = [this](std::string_view target) {
        return Player()->find(concat(weaponHolderName, "/", weaponName, "/", target));
    };
    if (!ik.leftHandIkTarget) {
        ik.leftHandIkTarget = object().find(leftHandTargetName);
        if (CheckLeftHandIk) ik.leftHandIkUse = true;
    }
    if (!ik.rightHandIkTarget) {
        SetRightHand(ik, anchored(rightHandTargetName), {setRightPosX, setRightPosY, setRightPosZ},
                     {setRightRotX, setRightRotY, setRightRotZ});
    }
    if (!ik.overrideLookTarget) {
        // An item that gets this far needs an Item_Info, which supplies the wiggle and the gun
        // recoil.
        const Item_Info& itemInfo = *get<Item_Info>();
        SetLook(anchored(lookTargetName),
                {.handKick = {setShootingPosPowX, setShootingPosPowY, setShootingPosPowZ},
                 .handTurn = setShootingRotPow,
                 .fovShake = setFovShake,
                 .crosshairWiggle = itemInfo.GetItemWiggle(),
                 .shakeRecoil = setShakeRecoil,
                 .aimingFov = setAimFov,
                 .gunRecoil = itemInfo.GetItemGunRecoil()});
    }
}

void Item_SetIk::ResetHandIk() {
    // isOnPlayer still holds the state before a throw or move, so an item that has just been
    // detached gets past this check and lets go.
    if (!itemMaster->isOnPlayer) return;
    InputHandler& inputHandler = *OnPlayer<InputHandler>();
    inputHandler.mouse2 = 0.0f;
    inputHandler.isCanAim = false;

    StateManager& states = *OnPlayer<StateManager>();
    states.targetHanded = 0.0f;
    states.meleeAtkA = static_cast<int>(MeleeAtkATypeEnum::A_Punchi_L);
    states.meleeAtkB = static_cast<int>(MeleeAtkBTypeEnum::B_Punchi_R);
    states.aiming = states.isMelee = states.meleeHitBox = states.actualShooting = states.actualAttack = false;

    ClearTargets();
    PublishCanvas(false);
}

void Item_SetIk::ClearTargets() const {
    IKHandler& ik = *OnPlayer<IKHandler>();
    if (ik.leftHandIkTarget) {
        ik.leftHandIkTarget = nullptr;
        // Matches the flag set in FillEmptyTargets; an item without CheckLeftHandIk leaves
        // leftHandIkUse as it is.
        if (CheckLeftHandIk) ik.leftHandIkUse = false;
    }
    if (ik.rightHandIkTarget) SetRightHand(ik, nullptr, kZero, kZero);
    if (ik.overrideLookTarget) SetLook(nullptr, {});
}

// Losing some other carried item is no reason to let go of the one in the hands.
void Item_SetIk::ResetIfHeld() {
    if (itemMaster->isWeaponUpdate) ResetHandIk();
}

void Item_SetIk::MoveHandIkSet() {
    // isOnPlayer would give the place the item came from; the destination has to be read from its
    // present root.
    if (itemMaster->IsUnderPlayer()) {
        SetHandIkTarget();
    } else {
        ResetIfHeld();
    }
}

void Item_SetIk::PublishCanvas(bool held) const {
    // An item with no Item_UI leaves the published canvas alone.
    if (const auto itemUI = get<Item_UI>()) {
        OnGameManager<GameManager_TogglePlayerMove>()->currentItemCanvasUI = held ? itemUI->myUI : nullptr;
    }
}

}  // namespace Tolvane
