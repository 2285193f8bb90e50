#pragma once

#include <string>

#include "game/ui/PanelToggle.h"

// The panels that the player opens during play. All of these sit on the game-manager object.

namespace Tolvane {

/// Spends a fuse to lower this floor's fog.
class GameManager_ToggleAirCleanerCheckUI : public PanelToggle {
public:
    engine::Template uiButton;  ///< the "Clear" row
    float fogValue = 0.0f;      ///< fog removed by one fuse
    FIELDS(uiButton, fogValue)

    GameManager_ToggleAirCleanerCheckUI();

private:
    void OnToggled(bool open) override;
    void OnAirCleanerFuseUI();
    void ClickAirCleanerOpen();
};

/// The upgrades.
class GameManager_ToggleExperienceUI : public PanelToggle {
public:
    GameManager_ToggleExperienceUI();
};

/// The exchange between the inventory and what lies around the player.
class GameManager_ToggleFarmingItemUI : public PanelToggle {
public:
    GameManager_ToggleFarmingItemUI();

private:
    bool CanOpen() const override;
    void OnToggled(bool open) override;
};

/// The choice of a weapon.
class GameManager_ToggleInventoryWeaponUI : public PanelToggle {
public:
    std::string toggleInventoryItemButton;  ///< the input button that opens it on the desktop
    FIELDS(toggleInventoryItemButton)

    GameManager_ToggleInventoryWeaponUI();

private:
    void onUpdate() override;
    bool CanOpen() const override;
};

/// The bench popup.
class GameManager_ToggleMakeItemUI : public PanelToggle {
public:
    GameManager_ToggleMakeItemUI();
};

/// The map, seen through the child "CameraMiniMap" from this object's height above the player.
class GameManager_ToggleMiniMapUI : public PanelToggle {
public:
    GameManager_ToggleMiniMapUI();

private:
    void OnToggled(bool open) override;
};

/// The carried items and the field kits.
class GameManager_TogglePlayerPopupUI : public PanelToggle {
public:
    GameManager_TogglePlayerPopupUI();

private:
    bool CanOpen() const override;
};

/// The call to escape, which opens by itself when that day begins.
class GameManager_ToggleRemainingDayUI : public PanelToggle {
public:
    GameManager_ToggleRemainingDayUI();

private:
    void onEnable() override;
    void CheckForRemainingDayToggleRequest(float remainingDay);
};

/// The settings, on top of the in-game menu.
class GameManager_ToggleSettingsUI : public PanelToggle {
public:
    GameManager_ToggleSettingsUI();
};

}  // namespace Tolvane
