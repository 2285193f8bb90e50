#pragma once

#include "game/items/Item_Master.h"

namespace Tolvane {

/// The flashlight. It is never held: while lit, its beam sits on the camera, drains its durability and draws
/// the attention of the zombies it shines on.
class Item_FlashLighting : public ItemComponent {
public:
    bool isFlashing = false;
    float flashingRate = 0.1f;        ///< seconds between ticks, and the durability that each costs
    engine::LayerMask layerToIgnore;  ///< what stops the beam
    engine::LayerMask layerToEnemy;   ///< what it can light
    float normalRange = 10.0f;        ///< metres
    float normalRadius = 1.0f;        ///< of the beam once it has lit something
    float ignoreRadius = 0.0f;        ///< and while it searches
    float ignoreRange = 0.0f;         ///< how far the obstacle ray looks: up to the zombie last lit
    float flashingRange = 0.0f;       ///< the beam's present reach
    float flashingRadius = 0.0f;
    engine::Ref<engine::Object> enemyAvailableForFlashLight;  ///< what it lit last
    FIELDS(isFlashing, flashingRate, layerToIgnore, layerToEnemy, normalRange, normalRadius, ignoreRadius,
           ignoreRange, flashingRange, flashingRadius, enemyAvailableForFlashLight)

    void PlayerFlashLightOn() { SetBeam(true); }
    void PlayerFlashLightOff() { SetBeam(false); }
    /// Sets the gauge on the HUD's button.
    void ShowBattery() const;

private:
    void onEnable() override;

    void SetBeam(bool on);
    engine::Sequence CoruFlashLighting();
    void CastRayForIgnore();
    void CastRayForFlashLightEnemys();

    engine::Ref<engine::Object> playerFlashLight;
};

}  // namespace Tolvane
