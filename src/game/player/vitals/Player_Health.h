/*
 * Declares the component that holds the current health and its ceiling, and the handlers that
 * change, show, save and load them.
 */
#pragma once

#include "game/player/vitals/PlayerVital.h"

namespace Tolvane {

/// The player's health. The game is over when it reaches 0.
class Player_Health : public PlayerVital {
public:
    // DeductHealth stops it at 0 and IncreaseHealth stops it at maxHealth.
    float playerHealth = 0.0f;
    int maxHealth = 0;
    FIELDS_EXTENDING(PlayerVital, playerHealth, maxHealth)

    void DeductHealth(float healthChange);
    void IncreaseHealth(float healthChange);

private:
    void onEnable() override;
    void onFirstFrame() override;

    void RespawnHealth();
    void ChangeMaxHealth();
    void CheckHealthFullMax();
    void SetHealthUI();

    void NewHealth();
    void SaveCurrentHealth() const;
    void LoadCurrentHealth();
};

}  // namespace Tolvane
