/*
 * Switches an item's physics, colliders, layer, pose, material and animator between lying free in
 * the world and being carried, and handles its settling, glow and sounds. The events of the item's
 * hub drive all of this: pickup and move mean carried, throw means free. Classes derived from
 * ItemStateComponent receive that as a single SetCarried call, while the others listen for
 * themselves. An item needs its new parent before pickup or move is raised, because the hand pose
 * is applied only under the player.
 */
#include "game/items/ItemState.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Item_Colliders);
REGISTER_COMPONENT(Item_Rigidbodies);
REGISTER_COMPONENT(Item_SetLayer);
REGISTER_COMPONENT(Item_SetPosition);
REGISTER_COMPONENT(Item_SetRotation);
REGISTER_COMPONENT(Item_Transparency);
REGISTER_COMPONENT(Item_Animator);
REGISTER_COMPONENT(Item_ConvexMeshManagement);
REGISTER_COMPONENT(Item_DetectingFx);
REGISTER_COMPONENT(Item_Sounds);

namespace {
constexpr float kHandlingVolume = 0.5f;
constexpr float kTippingLever = 0.8f;  ///< metres
}  // namespace

void ItemStateComponent::onEnable() {
    listen(itemMaster->EventObjectThrow, [this] { SetCarried(false); });
    listen(itemMaster->EventObjectPickup, [this] { SetCarried(true); });
    listen(itemMaster->EventObjectMove, [this] { SetCarried(true); });
}

// An item that starts in the world gets no call here, so it keeps the state it was set up with
// until its first event.
void ItemStateComponent::onFirstFrame() {
    if (itemMaster->IsUnderPlayer()) SetCarried(true);
}

void Item_Colliders::SetCarried(bool carried) {
    for (const auto& collider : object().getAllInChildren<Collider>()) {
        // Release makes each of these colliders solid, even one that was set up as a trigger.
        // Pickup leaves the flag and the material alone, since the collider is disabled anyway.
        if (!carried) {
            collider->isTrigger = false;
            if (myPhysicMaterial) collider->material = *myPhysicMaterial;
        }
        collider->setEnabled(!carried);
    }
}

void Item_Rigidbodies::SetCarried(bool carried) {
    for (const auto& body : object().getAllInChildren<Rigidbody>()) body->setKinematic(carried);
    // The bodies must already be non-kinematic here, because a kinematic body does not respond to
    // an impulse.
    if (carried || tipOver == 0.0f) return;
    const Vec3 above = position() + kUp * kTippingLever;
    // The sideways push acts above the origin, so it turns the item as well as moving it. On an
    // upright item, a `tipOver` of 2 gives 2 * 0.8 = 1.6 newton metre seconds about the origin.
    get<Rigidbody>()->addForceAt(object().right() * tipOver, above, ForceMode::Impulse);
}

void Item_SetLayer::SetCarried(bool carried) {
    object().setLayer(carried ? itemPickupLayer : itemThrowLayer);
}

// An item moved into the storage counts as carried too, but is not under the player and keeps its
// local position.
void Item_SetPosition::SetCarried(bool carried) {
    if (carried && itemMaster->IsUnderPlayer()) object().setLocalPosition(itemLocalPosition);
}

void Item_SetRotation::SetCarried(bool carried) {
    if (carried && itemMaster->IsUnderPlayer()) object().setLocalRotation(itemLocalRotation);
}

void Item_Transparency::onCreate() {
    ItemComponent::onCreate();
    // The original material has to be saved before the first SetCarried(true) replaces it, or
    // there would be nothing to go back to on release.
    if (const auto renderer = get<MeshRenderer>()) primaryMat = renderer->material;
}

void Item_Transparency::SetCarried(bool carried) {
    if (const auto renderer = get<MeshRenderer>()) renderer->material = carried ? transparentMat : primaryMat;
}

void Item_Animator::SetCarried(bool carried) {
    if (const auto myAnimator = get<Animator>()) myAnimator->setEnabled(carried);
}

// Pickup and move clear `isSettled`, so by default an item that was never carried is not checked
// at all. A throw only puts off the next check: at 10.0 s with a rate of 0.2, none happens until
// after 10.2 s.
void Item_ConvexMeshManagement::onEnable() {
    const auto unsettle = [this] { isSettled = false; };
    listen(itemMaster->EventObjectPickup, unsettle);
    listen(itemMaster->EventObjectMove, unsettle);
    // A body that has just been let go has no speed yet, and would freeze in mid-air.
    listen(itemMaster->EventObjectThrow, [this] { nextCheck = time().now + checkRate; });
}

void Item_ConvexMeshManagement::CheckIfIHaveSettled() {
    // A swung weapon is a live body too, but it is not lying anywhere.
    if (isSettled || itemMaster->isOnPlayer || time().now <= nextCheck) return;
    nextCheck = time().now + checkRate;
    const auto myRigidbody = get<Rigidbody>();
    // A body that is already kinematic is left unsettled, so the checks go on until it has been
    // let go and has stopped. The speed must be exactly zero; a slow roll does not count.
    if (myRigidbody->isKinematic || myRigidbody->velocity() != kZero) return;
    isSettled = true;
    myRigidbody->setKinematic(true);
}

void Item_DetectingFx::onEnable() {
    // A reference set in the fields wins over the child "Effect". The effect is then hidden each
    // time the item is switched on.
    if (!effectGo) effectGo = object().find("Effect");
    CheckEffectOff();
    listen(itemMaster->EventObjectPickup, &Item_DetectingFx::CheckDetectingFxOff);
    listen(itemMaster->EventSetHandIk, &Item_DetectingFx::CheckEffectOn);
    listen(itemMaster->EventResetHandIk, &Item_DetectingFx::CheckEffectOff);
    listen(itemMaster->EventObjectThrow, &Item_DetectingFx::CheckEffectOff);
}

// Nothing in this class turns the highlight on again, not even a throw.
void Item_DetectingFx::CheckDetectingFxOff() {
    if (const auto highlightEffect = object().find<Highlight>("Mesh_Item")) {
        highlightEffect->highlighted = false;
        highlightEffect->setEnabled(false);
    }
}

void Item_DetectingFx::CheckEffectOn() {
    // Taking the item in hand shows the effect only if the hub has `isWeaponUpdate` set.
    if (itemMaster->isWeaponUpdate) Show(effectGo, true);
}

void Item_DetectingFx::CheckEffectOff() {
    Show(effectGo, false);
}

void Item_Sounds::onEnable() {
    listen(itemMaster->EventObjectThrow, &Item_Sounds::PlayThrowSound);
    listen(itemMaster->EventObjectPickup, &Item_Sounds::PlayItemSoundAction);
    listen(itemMaster->EventObjectMove, &Item_Sounds::PlayItemSoundAction);
    listen(itemMaster->EventPlayItemSound, &Item_Sounds::PlayItemSoundAction);
    listen(itemMaster->EventItemSell, &Item_Sounds::PlayItemSoundSell);
}

void Item_Sounds::PlayThrowSound() {
    audio().playAt(throwSound, position(), defaultVolume);
}

void Item_Sounds::PlayItemSoundAction() {
    PlayOneOf(*this, pickupAudioClips, kHandlingVolume);
}

void Item_Sounds::PlayItemSoundSell() {
    PlayOneOf(*this, sellAudioClips, kHandlingVolume);
}

// An empty list is silent; the test also keeps `pick` from being asked to choose from nothing.
void PlayOneOf(const Component& source, const std::vector<Clip>& clips, float volume) {
    if (!clips.empty()) source.audio().playAt(source.random().pick(clips), source.position(), volume);
}

}  // namespace Tolvane
