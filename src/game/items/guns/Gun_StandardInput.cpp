/*
 * Decides on each pass whether the gun in the hands fires. A shot has to wait for two clocks, one
 * for raising the gun and one for the gap since the last shot. It then takes a round, raises the
 * hub's fire event for each ray and sets the player's shooting flag until the next frame.
 */
#include "game/items/guns/Gun_StandardInput.h"

#include "engine/scene/Register.h"
#include "game/items/Item_Info.h"
#include "game/items/guns/Gun_Ammo.h"
#include "game/player/controller/IKHandler.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using namespace engine;
using Kestrune::StateManager;

REGISTER_COMPONENT(Gun_StandardInput);

namespace {
constexpr int kRaysInABurst = 10;
}

void Gun_StandardInput::onEnable() {
    fireRate = itemInfo->GetItemFireRate();
    virtualShootGo = object().find("CanvasItemInfo/PanelVirtualShoot");
    start(CoruGunStandardInput());
}

void Gun_StandardInput::onDisable() {
    stopAllSequences();
    EndShot();
    ShowScope(false);
}

Sequence Gun_StandardInput::CoruGunStandardInput() {
    co_await WhileInHands([this] { CheckIfWeaponShouldAttack(); });
    Lower();
}

void Gun_StandardInput::CheckIfWeaponShouldAttack() {
    const StateManager& states = *OnPlayer<StateManager>();
    if (!states.aiming) {
        Lower();
        return;
    }
    // Unlike lowering, this leaves the raising clock and the screen as they are.
    if (!states.canAction) {
        gunMaster->CallEventGunOutput();
        return;
    }
    if (!states.autoShooting) Show(virtualShootGo, true);
    if (!states.autoShooting && !gunMaster->shootTrigger) {
        gunMaster->CallEventGunOutput();
    } else if (nextShoot < time().now) {
        AttemptAttack();
    }
    ShowScope(gunMaster->isSniper);
}

void Gun_StandardInput::Lower() {
    // Repeated on each pass without aim, so the moment keeps moving ahead: with a shootRate of 0.3
    // and the last such pass at 10.0, firing can start after 10.3.
    nextShoot = time().now + shootRate;
    gunMaster->CallEventGunOutput();
    Show(virtualShootGo, false);
    ShowScope(false);
}

void Gun_StandardInput::AttemptAttack() {
    if (!gunMaster->isGunLoaded || time().now <= nextAttack) return;
    // With a fireRate of 0.25, a shot at 10.0 rules out another up to and including 10.25.
    nextAttack = time().now + fireRate;
    OnPlayer<StateManager>()->actualShooting = isShooting = true;

    Gun_Ammo& gunAmmo = *get<Gun_Ammo>();
    // One deduction covers the whole burst of ten rays.
    gunAmmo.DeductAmmo();
    const int rays = gunMaster->isBurstShoot ? kRaysInABurst : 1;
    for (int ray = 0; ray < rays; ++ray) gunMaster->CallEventGunInput();
    // Only now, so that the last round still hits and sounds with every one of its rays.
    gunAmmo.CheckAmmoStatus();

    OnPlayer<Kestrune::IKHandler>()->HandleShootingWeapon();
    after(nextFrame(), &Gun_StandardInput::EndShot);
}

void Gun_StandardInput::EndShot() {
    // Clearing its own mark first makes a second call harmless, as when onDisable comes before the
    // delayed one.
    if (std::exchange(isShooting, false)) OnPlayer<StateManager>()->actualShooting = false;
}

void Gun_StandardInput::ShowScope(bool shown) {
    // Called on each pass, so the scope is looked up only when its state changes.
    if (std::exchange(isScopeShown, shown) != shown)
        Show(FindUI("CanvasScreenEffect/Image_SniperScope"), shown);
}

}  // namespace Tolvane
