/*
 * Runs a flashlight that drains its battery and counts how often its beam catches a zombie. The
 * item's durability serves as the battery. While the player's `isFlashLighting` flag is set, a
 * sequence wakes every `flashingRate` seconds, deducts charge and casts two probes. The first
 * finds how far the beam reaches, the second looks for an enemy within that reach and sets limits
 * for the next round.
 */
#include "game/items/Item_FlashLighting.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "engine/ui/Slider.h"
#include "game/enemies/NPC_Master.h"
#include "game/items/Hits.h"
#include "game/items/Item_Info.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using namespace engine;
using Kestrune::StateManager;

REGISTER_COMPONENT(Item_FlashLighting);

namespace {
constexpr float kFullBattery = 100.0f;
}

void Item_FlashLighting::onEnable() {
    if (!Player()) return;
    playerFlashLight = findTagged(tags::PlayerCamera)->find("Pivot/FlashLight");
    listen(itemMaster->EventObjectThrow, &Item_FlashLighting::PlayerFlashLightOff);
    listen(itemMaster->EventObjectMove, &Item_FlashLighting::PlayerFlashLightOff);
    start(CoruFlashLighting());
}

void Item_FlashLighting::SetBeam(bool on) {
    // A flashlight that is already off leaves the player's flag alone when told to go off again,
    // since another one may have set it.
    if (isFlashing == on) return;
    OnPlayer<StateManager>()->isFlashLighting = isFlashing = on;
    object().find("Mesh_Item")->child(0)->setActive(!on);
    playerFlashLight->setActive(on);
}

void Item_FlashLighting::ShowBattery() const {
    const auto flashLightSlider =
        FindUI<Slider>("CanvasState/PanelFlashLight/ButtonFlashLight/SliderFlashLight");
    flashLightSlider->setMaxValue(kFullBattery);
    flashLightSlider->setValue(get<Item_Info>()->GetItemDurability());
}

Sequence Item_FlashLighting::CoruFlashLighting() {
    // The beam must be on by the next frame, or the loop ends before its first round.
    co_await nextFrame();
    while (OnPlayer<StateManager>()->isFlashLighting) {
        co_await seconds(flashingRate);
        if (!isFlashing) continue;
        if (get<Item_Info>()->GetItemDurability() > 0.0f) {
            // Each round costs as many points as it lasts seconds, so a full battery of 100 lasts
            // about 100 seconds at any rate. The slider is set afterwards to show the new value.
            itemMaster->CallEventDurabilityDeduction(flashingRate);
            ShowBattery();
        }
        // This must come first, because it sets the `flashingRange` that the search for enemies
        // uses.
        CastRayForIgnore();
        CastRayForFlashLightEnemys();
    }
}

void Item_FlashLighting::CastRayForIgnore() {
    const auto hit = physics().raycast(playerFlashLight->position(), playerFlashLight->forward(), ignoreRange,
                                       layerToIgnore);
    flashingRange = hit ? hit->distance : normalRange;
}

void Item_FlashLighting::CastRayForFlashLightEnemys() {
    const Vec3 origin = playerFlashLight->position();
    const auto hit = physics().sphereCast(origin, flashingRadius, playerFlashLight->forward(), flashingRange,
                                          layerToEnemy);
    flashingRadius = hit ? normalRadius : ignoreRadius;
    // With an enemy met at 4 m, the next obstacle probe ends there, and a wall at 6 m no longer
    // shortens the beam. Without a hit, the probe gets `normalRange` back.
    ignoreRange = hit ? distance(origin, hit->point) : normalRange;
    if (!hit) return;
    enemyAvailableForFlashLight = hit->object();
    if (!hit->object().hasTag(tags::HitBox) || !OnPlayer<StateManager>()->isFlashLighting) return;
    // This counts rounds, not seconds: at a rate of 0.5, two seconds in the beam add about 4.
    if (const auto zombie = ZombieOf(hit->object())) ++zombie->timeToFlashed;
}

}  // namespace Tolvane
