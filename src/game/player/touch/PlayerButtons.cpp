/*
 * Passes taps on the HUD's action buttons to the player's components and keeps state of its own
 * for sprinting and escaping. A sprint goes from Press(), which counts taps, to onUpdate(), which
 * judges the count and the stick and raises the event that starts the stamina drain. EndSprint()
 * raises the opposite event, and Player_CanvasHpBar answers it by clearing isSprint.
 */
#include "game/player/touch/PlayerButtons.h"

#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "game/player/combat/Player_DetectStealth.h"
#include "game/player/combat/Player_PunchInput.h"
#include "game/player/controller/InputHandler.h"
#include "game/player/senses/Player_DetectVaulting.h"
#include "game/ui/PanelToggles.h"

using namespace engine;
using Kestrune::InputHandler;
using Kestrune::StateManager;

namespace Tolvane {

REGISTER_COMPONENT(VirtualPunchAttack);
REGISTER_COMPONENT(VirtualChoke);
REGISTER_COMPONENT(VirtualDownAttack);
REGISTER_COMPONENT(VirtualDodge);
REGISTER_COMPONENT(VirtualVaulting);
REGISTER_COMPONENT(VirtualChangeInventory, MobileCheckForinventoryWeaponUIToggleRequest);
REGISTER_COMPONENT(VirtualSprint);
REGISTER_COMPONENT(VirtualSprintOff);
REGISTER_COMPONENT(VirtualStrangledEscape);

namespace {
constexpr int kTapsToSprint = 2;
constexpr float kSprintTilt = 0.5f;  // of the stick, forwards
}  // namespace

void VirtualPunchAttack::Press() {
    OnPlayer<Player_PunchInput>()->isPunchTouch = true;
}

void VirtualPunchAttack::Release() {
    if (const auto playerPunchInput = OnPlayer<Player_PunchInput>()) playerPunchInput->isPunchTouch = false;
}

void VirtualChoke::Press() {
    OnPlayer<Player_DetectStealth>()->MobileCheckForEnemyStealthAttempt();
}

void VirtualDownAttack::Press() {
    OnPlayer<Player_DetectStealth>()->MobileCheckForEnemyDownAttackAttempt();
}

void VirtualDodge::Press() {
    OnPlayer<Player_DetectVaulting>()->MobileCheckForDodgeAttempt();
}

void VirtualVaulting::Press() {
    OnPlayer<Player_DetectVaulting>()->MobileCheckForVaultingAttempt();
}

void VirtualChangeInventory::MobileCheckForinventoryWeaponUIToggleRequest() {
    OnGameManager<GameManager_ToggleInventoryWeaponUI>()->Request();
}

// --- Sprint ---

bool VirtualSprint::CanStart() const {
    const StateManager& states = *OnPlayer<StateManager>();
    return states.canAction && !states.isSprint && OnPlayer<InputHandler>()->vertical > kSprintTilt;
}

void VirtualSprint::Press() {
    if (!CanStart()) return;
    checkSprint = true;
    nextCheck = time().now + checkRate;
    // The cap keeps further taps from counting past two. With checkRate at 0.2, a tap at 10.0 s
    // waits until 10.2 s; a second by then makes the count 2, and the next update may start the
    // sprint.
    if (checkRate > 0.0f) sprintCounter = std::min(sprintCounter + 1, kTapsToSprint);
}

void VirtualSprint::onUpdate() {
    if (!Player()) return;
    if (IsDesktop()) FollowKey();
    if (checkSprint && OnPlayer<StateManager>()->canHealthPower) CheckSprintTime();
}

void VirtualSprint::FollowKey() {
    if (input().buttonReleased("Sprint")) EndSprint();
    if (input().buttonHeld("Sprint") && CanStart()) {
        checkSprint = true;
        // A held key counts as a finished double tap, so the sprint needs no second press and no
        // wait for nextCheck.
        sprintCounter = kTapsToSprint;
    }
}

void VirtualSprint::CheckSprintTime() {
    // CanStart() asks for more than 0.5 and this for less, so a stick at exactly 0.5 keeps a
    // sprint going but cannot start one.
    if (OnPlayer<InputHandler>()->vertical < kSprintTilt) return EndSprint();

    StateManager& states = *OnPlayer<StateManager>();
    if (sprintCounter < kTapsToSprint) {
        if (time().now > nextCheck) sprintCounter = 0;
        return;
    }
    states.crouching = false;
    // A sprint that a blow or a grab has broken off resumes only once the player is free again.
    if (!states.isSprint && states.canAction) {
        // Set before the event, since the drain that the event starts lasts only as long as this
        // flag.
        states.isSprint = true;
        OnPlayer<Player_Master>()->CallEventActivateHpBarSprint();
    }
}

void VirtualSprint::EndSprint() {
    sprintCounter = 0;
    checkSprint = false;
    if (Player() && OnPlayer<StateManager>()->isSprint)
        OnPlayer<Player_Master>()->CallEventDeactivateHpBarSprint();
}

void VirtualSprintOff::Press() {
    FindUI<VirtualSprint>("CanvasVirtualJoystick/PanelSprint")->checkSprint = false;
}

// --- Escape ---

void VirtualStrangledEscape::onFirstFrame() {
    DisableCanvasStrangledEnd();
}

void VirtualStrangledEscape::Press() {
    const StateManager& states = *OnPlayer<StateManager>();
    // The count moves only while strangled. Three taps left over from one grip mean that two more
    // break the next.
    if (states.strangledLoop && ++escapeCounter >= kTapsToEscape) {
        escapeCounter = 0;
        OnPlayer<Player_Master>()->CallEventStrangledEscape();
    }
    if (states.chokeLoop) {
        escapeCounter = 0;
        OnPlayer<Player_Master>()->CallEventChokeEscape();
    }
}

}  // namespace Tolvane
