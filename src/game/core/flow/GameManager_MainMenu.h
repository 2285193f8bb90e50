#pragma once

#include "game/core/GameComponent.h"

namespace Tolvane {

/// Wires the buttons of the main menu, and the one that leads back to it, and remembers whether there is a
/// game to resume.
class GameManager_MainMenu : public GameComponent {
private:
    void onEnable() override;
    void onFirstFrame() override;

    void BindResumeButton();

    void NewFirstGame() const;
    void SaveFirstGame() const;
    void LoadFirstGame() const;
};

}  // namespace Tolvane
