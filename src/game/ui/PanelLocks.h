#pragma once

#include <vector>

#include "game/core/GameComponent.h"

// Three flip-flops on the game-manager object. Each inverts on every raise of its panel events (the table
// in PanelLocks.cpp); nothing counts the open panels.

namespace Tolvane {

/// Stops the player and the camera while a panel is open, and swaps the HUD for the close button.
class GameManager_TogglePlayerMove : public GameComponent {
public:
    engine::Ref<engine::Object> closeCanvasUI;
    engine::Ref<engine::Object> currentItemCanvasUI;  ///< the controls of the item in the hands, if any
    FIELDS(closeCanvasUI, currentItemCanvasUI)

private:
    void onEnable() override;

    void AddHideCanvasUI();
    void TogglePlayerController();
    void CheckHideCanvas() const;

    std::vector<engine::Ref<engine::Object>> listHideCanvas;
};

/// Stops time.
class GameManager_TogglePause : public GameComponent {
private:
    void onEnable() override;
    void onFirstFrame() override;

    void TogglePause();
    void CheckPauseStart();
    void CheckPauseEnd();
    void SetPaused(bool paused) const;
};

/// Frees the mouse cursor, on the desktop.
class GameManager_ToggleCursor : public GameComponent {
public:
    bool isCursorLocked = true;
    FIELDS(isCursorLocked)

private:
    void onEnable() override;
    void onUpdate() override;

    void ToggleCursorState() { isCursorLocked = !isCursorLocked; }
    void CheckIfCursorShouldBeLocked() const;
};

}  // namespace Tolvane
