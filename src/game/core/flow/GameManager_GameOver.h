#pragma once

#include "game/core/GameComponent.h"

namespace Tolvane {

/// The state of being dead: its panels inside the in-game menu, and the revives. It must wake before
/// GameManager_ToggleBackToMainUI, which looks at `isGameOver` when it opens that menu.
class GameManager_GameOver : public GameComponent {
public:
    int revivesOfNewGame = 0;
    FIELDS(revivesOfNewGame)

private:
    void onEnable() override;

    void TurnOnGameOverPanel();
    engine::Sequence CoruTurnOnGameOverPanel();
    void OfferRevive() const;
    void TurnOffGameOverPanel();
    engine::Sequence CoruTurnOffGameOverPanel();

    void NewGameOver() { start(CorNewGameOver()); }
    engine::Sequence CorNewGameOver();
    void SaveGameOver() const;
    void LoadGameOver() { start(CorLoadGameOver()); }
    engine::Sequence CorLoadGameOver();

    engine::Ref<engine::Object> panelGameOver;
    engine::Ref<engine::Object> panelRespawn;
    bool isDead = false;  ///< `isGameOver` without its frame of delay
};

}  // namespace Tolvane
