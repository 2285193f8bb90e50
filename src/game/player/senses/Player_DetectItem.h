#pragma once

#include <string>

#include "game/player/PlayerComponent.h"

namespace engine {
class Highlight;
}

namespace Tolvane {

/// Finds what the camera looks at within reach, offers it on the HUD, and uses it as its tag says.
class Player_DetectItem : public PlayerComponent {
public:
    float detectionsRadius = 2.0f;    ///< metres from the player within which anything usable must lie
    float normalRange = 4.0f;         ///< metres from the camera
    float rayRadius = 0.12f;          ///< metres; a thumb cannot put a hairline on a crowbar
    engine::LayerMask layerToIgnore;  ///< what blocks the view
    engine::LayerMask layerToDetect;
    std::string buttonPickup;  ///< the input button that stands for the use button on the desktop
    engine::Ref<engine::Object> rayTransformPivot;      ///< the main camera unless given
    engine::Ref<engine::Object> inventoryPlayerParent;  ///< the object tagged "PlayerInventory" unless given

    engine::Ref<engine::Object> itemAvailableForPickup;
    bool itemInRange = false;
    float ignoreRange = 0.0f;  ///< how far to look for a wall: up to what was found last
    float detectRange = 0.0f;  ///< how far the view reaches
    FIELDS(detectionsRadius, normalRange, rayRadius, layerToIgnore, layerToDetect, buttonPickup,
           rayTransformPivot, inventoryPlayerParent, itemAvailableForPickup, itemInRange, ignoreRange,
           detectRange)

    /// The use action.
    void CheckForDetectingAll();

private:
    void onEnable() override;
    void onFirstFrame() override;
    void onUpdate() override { CheckForItemPickupAttempt(); }
    void CheckForItemPickupAttempt();

    void CarryOutNearDetections();
    void CastRayForIgnore();
    void CastRayForDetectingItems();

    void ToggleDetectItemUIEnable();
    void ToggleDetectItemUIDisable();
    void ShowItemInfo(const engine::Object& item) const;
    void CheckDetectingFxEnable(const engine::Object& target);
    void CheckDetectingFxDisable();

    void Use(engine::Object& target);
    void Farm(const engine::Object& spot) const;
    void Travel(bool byStairs) const;
    void UseDoor(engine::Object& door) const;
    void OpenDoor(engine::Object& door) const;

    engine::Ref<engine::Object> detectItemToggle;
    engine::Ref<engine::Object> detectInfoToggle;
    engine::Ref<engine::Highlight> highlightEffect;  ///< the one that is lit
};

}  // namespace Tolvane
