/*
 * Turns a finger on a weapon's own canvas into values for the player's input and the item. A press
 * sets InputAimTouch, shootTrigger or isMeleeTouch, and the matching release clears it. Aiming and
 * shooting start only when IsItemInUse() agrees, but the releases skip that test, so a control let
 * go or hidden during a pause still clears what it set.
 */
#include "game/player/touch/ItemButtons.h"

#include "engine/scene/Register.h"
#include "game/items/guns/Gun_Master.h"
#include "game/items/melee/Melee_StandardInput.h"
#include "game/items/throwing/Throwing_Master.h"
#include "game/player/controller/InputHandler.h"

namespace Tolvane {

REGISTER_COMPONENT(VirtualAim, SetAim);
REGISTER_COMPONENT(VirtualThrowingAim, SetAim);
REGISTER_COMPONENT(VirtualShoot);
REGISTER_COMPONENT(VirtualMeleeAttack);

void VirtualAim::SetAim() const {
    if (const auto inputHandler = OnPlayer<Kestrune::InputHandler>()) inputHandler->mouse2 = InputAimTouch;
}

void VirtualAim::HoldAim() {
    if (!IsItemInUse()) return;
    InputAimTouch = 1.0f;
    SetAim();
}

void VirtualAim::Release() {
    // The aim may be held with another item's control.
    if (InputAimTouch == 0.0f) return;
    // Cleared first, because SetAim() copies this field into the player's mouse2.
    InputAimTouch = 0.0f;
    SetAim();
}

void VirtualThrowingAim::onEnable() {
    virtualThrowPanel = object().parent()->find("PanelVirtualThrow");
    OnClick(virtualThrowPanel->find("ButtonVirtualThrow"), &VirtualThrowingAim::VrThrowing);
}

void VirtualThrowingAim::Press() {
    VirtualAim::Press();
    Show(virtualThrowPanel, true);
}

void VirtualThrowingAim::Release() {
    VirtualAim::Release();
    Show(virtualThrowPanel, false);
}

void VirtualThrowingAim::VrThrowing() {
    // The panel's button throws only while this control still holds the aim; otherwise the tap
    // just hides the panel.
    if (InputAimTouch == 1.0f) OnItem<Throwing_Master>()->CallEventThrowingThrow();
    Show(virtualThrowPanel, false);
}

void VirtualShoot::Press() {
    if (IsItemInUse()) OnItem<Gun_Master>()->shootTrigger = true;
}

void VirtualShoot::Release() {
    if (const auto gunMaster = OnItem<Gun_Master>()) gunMaster->shootTrigger = false;
}

void VirtualMeleeAttack::Press() {
    OnItem<Melee_StandardInput>()->isMeleeTouch = true;
}

void VirtualMeleeAttack::Release() {
    if (const auto meleeStandardInput = OnItem<Melee_StandardInput>())
        meleeStandardInput->isMeleeTouch = false;
}

}  // namespace Tolvane
