#pragma once

#include "game/ui/PanelToggle.h"

namespace Tolvane {

/// The panel with the floor buttons, which both the elevator and the stairs open.
class GameManager_ToggleElevatorUI : public PanelToggle {
public:
    GameManager_ToggleElevatorUI();

    /// The on-screen button, which the floors keep hidden: it would open the panel even in a battle.
    void ToggleElevatorUIEnable() const { Show(FindUI("CanvasElevatorToggle"), true); }
    void ToggleElevatorUIDisable() const { Show(FindUI("CanvasElevatorToggle"), false); }

private:
    void OnToggled(bool open) override;
};

/// The page of a chosen floor: it notes how the trip will go, and its Yes starts it.
class GameManager_PanelFloor : public GameComponent {
private:
    void onEnable() override;

    void TurnOnFloorPanel(std::string_view floor) const;
    void CheckhasUseElevator() const;
};

/// Covers the screen while the player is on the stairs.
class GameManager_ToggleExitingUI : public GameComponent {
private:
    void onEnable() override;

    void EnableExitingUI() const { ShowExitingUI(true); }
    void DisableExitingUI() const { ShowExitingUI(false); }
    void ShowExitingUI(bool shown) const;
};

}  // namespace Tolvane
