#pragma once

#include <string>
#include <vector>

#include "game/ui/PanelToggle.h"

namespace Tolvane {

/// The panel of a won game: the quests, their score and its rank. On a floor its only way out is the main
/// menu, where Resume shows it again. On the game-manager object.
class GameManager_GameEndUI : public PanelToggle {
public:
    struct Rank {
        std::string label;
        int from = 0;  ///< the least score that earns it
        FIELDS(label, from)
    };

    float slowTime = 0.0f;      ///< the time scale of the floor behind the panel; above 0
    engine::Template uiButton;  ///< a row of the list
    std::vector<Rank> ranks;    ///< rising; the last is an achievement
    int endTotalScore = 0;
    FIELDS(slowTime, uiButton, ranks, endTotalScore)

    GameManager_GameEndUI();

private:
    void onEnable() override;
    void OnToggled(bool open) override;

    engine::Sequence CorScoreUIEnable();
    void UpdateScoreListAndUI();
    void ShowScoreAndRank() const;

    void NewGameEnd() const;
    void SaveGameEnd() const;
    void LoadGameEnd() const;
};

}  // namespace Tolvane
