/*
 * Polls with a short ray for an obstacle ahead and turns key presses into vaults or dodges. The
 * poll stores its result in vaultingInRange and objectAvailableForVaulting; onUpdate() reads the
 * first to choose the move, and the vault attempt tests the second. Both attempts check the
 * player's state themselves, so they can also be called directly.
 */
#include "game/player/senses/Player_DetectVaulting.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/player/PlayerSounds.h"

using namespace engine;

namespace Tolvane {

REGISTER_COMPONENT(Player_DetectVaulting);

namespace {
constexpr float kPollSeconds = 0.2f;
constexpr float kRayLift = 0.1f;  // metres; a ray along the floor would graze the obstacle's underside
}  // namespace

void Player_DetectVaulting::onFirstFrame() {
    detectVaultingToggle = FindUI("CanvasVirtualJoystick/PanelVaulting/ButtonVaulting");
    Show(detectVaultingToggle, false);
    start(Poll(seconds(kPollSeconds), &Player_DetectVaulting::CastRayForDetectingVaulting));
}

void Player_DetectVaulting::onUpdate() {
    const bool pressed = KeyPressed(buttonPickup);
    // The shared key prefers the vault. The Dodge key alone dodges even with an obstacle in range.
    if (pressed && vaultingInRange) {
        MobileCheckForVaultingAttempt();
    } else if (pressed || KeyPressed("Dodge")) {
        MobileCheckForDodgeAttempt();
    }
}

void Player_DetectVaulting::CastRayForDetectingVaulting() {
    const auto hit = physics().raycast(position() + kUp * kRayLift, object().forward(), vaultingRange,
                                       layerToVaulting, Triggers::Hit);
    vaultingInRange = hit.has_value();
    objectAvailableForVaulting = hit ? &hit->object() : nullptr;
    Show(detectVaultingToggle, vaultingInRange);
}

void Player_DetectVaulting::MobileCheckForVaultingAttempt() {
    if (!IsTimeRunning() || states->vaulting) return;
    // The layer only finds the object; its tag decides whether it can be vaulted. It may also have
    // gone since the last poll.
    if (!objectAvailableForVaulting || !objectAvailableForVaulting->hasTag(tags::Vaulting)) return;
    playerMaster->CallEventVaultOn();
    playerMaster->CallEventPlayerOnceSound(playerSounds::VaultSound);
}

void Player_DetectVaulting::MobileCheckForDodgeAttempt() {
    if (!RequireStamina() || !IsTimeRunning() || !states->canAction || states->aiming) return;
    // Reached only when every condition above holds, so a refused dodge does not start the
    // spending.
    ChangeHpBar();
    playerMaster->CallEventDodgeOn();
    playerMaster->CallEventPlayerOnceSound(playerSounds::DodgeSound);
}

}  // namespace Tolvane
