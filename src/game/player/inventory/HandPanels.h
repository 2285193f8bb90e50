#pragma once

#include "game/player/inventory/InventoryComponent.h"

// The parts of the HUD that follow what is in the hands.

namespace Tolvane {

/// The auto-shoot button, shown while a gun is held and dimmed while automatic fire is off.
class Player_CanvasQuickItem : public InventoryComponent {
public:
    void ToggleAutoShoot();
    void ShowAutoShootUI() { ShowPanel(true); }
    void HideAutoShootUI() { ShowPanel(false); }

private:
    void onEnable() override;
    void ShowPanel(bool shown) const;
    void ChangeColorAutoButton() const;
};

/// The bare fists: their controls, the flag that lets them punch, and their kick on the camera.
class Player_CanvasFist : public InventoryComponent {
private:
    void onEnable() override;
    void EnableCanvasFist() const;
    void DisableCanvasFist() const { SetFists(false); }
    void SetFists(bool on) const;
};

}  // namespace Tolvane
