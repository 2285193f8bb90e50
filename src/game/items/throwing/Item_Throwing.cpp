/*
 * Shows where a throw would land and turns the button press into a launch. onUpdate switches the
 * aiming line, and the line's state then decides whether a press counts and whether onLateUpdate
 * predicts a landing point. The press travels through EventThrowingThrow back to
 * CheckForThrowItem, which releases, arms and launches the item. Prediction and launch share the
 * same start point and LaunchVelocity(), and must go on doing so for the arc to match the flight.
 */
#include "game/items/throwing/Item_Throwing.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Register.h"
#include "game/items/throwing/Throwing_Master.h"
#include "game/player/PlayerRig.h"
#include "game/player/controller/HandleAnimations.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Item_Throwing);

void Item_Throwing::onEnable() {
    throwingMaster = get<Throwing_Master>();
    throwingHitEffect = object().find("EffectInfo/ThrowingHitEffect");
    tp = get<TrajectoryLine>();
    tp->setEnabled(false);
    listen(throwingMaster->EventThrowingThrow, &Item_Throwing::CheckForThrowItem);
    listen(itemMaster->EventItemRespawn, &Item_Throwing::RespawnCanThrow);
}

void Item_Throwing::onUpdate() {
    if (time().scale <= 0.0f) return;
    tp->setEnabled(itemMaster->isWeaponUpdate && canBeThrown && OnPlayer<Kestrune::StateManager>()->aiming);
    if (tp->isEnabled() && input().buttonPressed("Throw")) throwingMaster->CallEventThrowingThrow();
}

void Item_Throwing::onLateUpdate() {
    Show(throwingHitEffect, tp->isEnabled());
    if (!tp->isEnabled()) return;
    const Vec3 landing =
        tp->predict(Player()->find(playerRig::PunchiPosition)->position(), LaunchVelocity(), kGravity);
    if (throwingHitEffect) throwingHitEffect->setPose(landing, kNoRotation);
}

// The camera alone gives the direction; the hand's rotation affects just the pose of the item.
Vec3 Item_Throwing::LaunchVelocity() const {
    return findTagged(tags::MainCamera)->forward() * normalForce;
}

void Item_Throwing::CheckForThrowItem() {
    // The event is public and can be raised without the test in onUpdate, so the item checks again
    // that it is in use.
    if (!itemMaster->isWeaponUpdate) return;
    tp->setEnabled(false);
    canBeThrown = false;
    itemMaster->Release();
    CheckThrowingType();
    Launch();
    OnPlayer<Kestrune::HandleAnimations>()->StartPlayerThrowing();
}

void Item_Throwing::CheckThrowingType() {
    if (object().name() == itemNames::Grenade) {
        throwingMaster->CallEventGrenadeExplode();
    } else if (object().name() == itemNames::FireBomb) {
        throwingMaster->CallEventFireBombExplode();
    } else {
        // Any name other than the two above is treated as a bottle.
        throwingMaster->CallEventBrokenExplode();
    }
    // Set for all kinds, not just bottles, because Throwing_OnGround needs it to report the
    // bounces of a grenade.
    throwingMaster->isCanBroken = true;
}

void Item_Throwing::Launch() {
    const Object& rayStartTransform = *Player()->find(playerRig::PunchiPosition);
    object().setPose(rayStartTransform.position(), rayStartTransform.rotation());
    get<Rigidbody>()->setVelocity(LaunchVelocity());
}

}  // namespace Tolvane
