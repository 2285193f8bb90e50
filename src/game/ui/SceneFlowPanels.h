#pragma once

#include "game/core/GameComponent.h"

// The panels that carry the player between scenes and through the end of a life, on the game-manager object.

namespace Tolvane {

/// Covers a scene change with one of the children of "CanvasLoading". The next scene replaces it.
class GameManager_ToggleLoadingUI : public GameComponent {
public:
    void ToggleLoadingUI() const;
};

/// Swaps the main menu for the question whether to start a new game, and back.
class GameManager_ToggleNewGameUI : public GameComponent {
public:
    void ToggleNewGameUI() const;

private:
    void onFirstFrame() override;
};

/// The in-game menu, which is also the frame of the game-over screen. It follows a request one frame later.
class GameManager_ToggleBackToMainUI : public GameComponent {
private:
    void onEnable() override;
    void onUpdate() override;

    void MobileCheckForBackToMainUIToggleRequest();
    void ToggleCloseMenuUI();
    void OpenForGameOver();
    void CloseAfterRevive();
    bool MayOpen() const;
    void SetMenuOpen(bool open) const;

    engine::Ref<engine::Object> backToMainUI;
    bool isGameOverScreen = false;  ///< only a revive closes it
};

/// The revive button. GameManager_GameOver shows it and counts the revives.
class GameManager_ToggleRespawnUI : public GameComponent {
public:
    engine::Ref<engine::Object> respawnButton;
    FIELDS(respawnButton)

private:
    void onEnable() override;
    void MobileChargeResourceRespawnButton() const;
    void ClickPlayerRespawn() const;
};

}  // namespace Tolvane
