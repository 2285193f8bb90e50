#pragma once

#include <optional>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// The state of being dead: its panels inside the in-game menu, and the revives. It must wake before
/// GameManager_ToggleBackToMainUI, which looks at `isGameOver` when it opens that menu.
///
/// The hub's `isGameOver` and `revive` take a game over, a revive, a new game or a load a frame or two after
/// it, with the panels. A save in between stores where the change leads: a game that was dying as over, and
/// one that was reviving as revived, with its revive spent.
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

    void NewGameOver();
    engine::Sequence CorNewGameOver();
    void SaveGameOver() const;
    void LoadGameOver();
    engine::Sequence CorLoadGameOver();

    /// Forgets a value on its way to the hub once the hub holds it.
    template <class T>
    static void Arrived(std::optional<T>& ahead, const T& reached) {
        if (ahead == reached) ahead.reset();
    }

    engine::Ref<engine::Object> panelGameOver;
    engine::Ref<engine::Object> panelRespawn;
    bool isDead = false;  ///< `isGameOver` without its frame of delay; one game over for many lethal hits
    std::optional<bool> isGameOverAhead;  ///< on its way to the hub: what a save stores meanwhile
    std::optional<int> reviveAhead;
};

}  // namespace Tolvane
