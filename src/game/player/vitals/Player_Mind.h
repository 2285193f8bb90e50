#pragma once

#include "game/player/vitals/PlayerVital.h"

namespace Tolvane {

/// The player's mental power, which the days and the fog wear down. The day clock ends the game when it
/// finds it at 0.
class Player_Mind : public PlayerVital {
public:
    float playerMind = 0.0f;
    int maxMind = 0;
    FIELDS_EXTENDING(PlayerVital, playerMind, maxMind)

    /// Takes nothing while the player rests.
    void DeductMind(float mindChange);
    void IncreaseMind(float mindChange);
    /// A deduction that also flashes the bar.
    void DamagetMind(float mpDmg);

private:
    void onEnable() override;
    void onFirstFrame() override;

    void RespawnMind();
    void ChangeMaxMind();
    void CheckMindFullMax();
    void SetMindUI();

    void NewMind();
    void SaveCurrentMind() const;
    void LoadCurrentMind();
};

}  // namespace Tolvane
