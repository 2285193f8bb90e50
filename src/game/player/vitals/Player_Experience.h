#pragma once

#include <array>

#include "game/player/PlayerComponent.h"

namespace Tolvane {

/// Turns experience into levels and upgrade points, and points into upgrades. The level, the points and the
/// upgrades' values live in Player_Master; this component shows and saves them.
class Player_Experience : public PlayerComponent {
public:
    float isCurrentExp = 0.0f;  ///< collected towards the next level
    float isMaxExp = 0.0f;      ///< what a level takes
    FIELDS(isCurrentExp, isMaxExp)

    /// Whatever is left over at a new level is dropped.
    void CurrentExperienceIncrease(float currentExp);
    void MaxExperienceIncrease(float maxExp);

    /// At their caps these two buy a refill instead.
    void UpgradeMaxHealth();
    void UpgradeMaxMind();
    void UpgradeMaxInventory();
    void UpgradeMaxRecoveryValue();
    void UpgradeMaxRecoverySpeed();
    void UpgradeMakingSpeed();

    void SetExperienceUI();

private:
    struct Upgrade;
    static const Upgrade kHealth, kMind, kInventory, kRecoveryValue, kRecoverySpeed, kMakingSpeed;
    static const std::array<const Upgrade*, 6> kUpgrades;

    void onEnable() override;
    void onFirstFrame() override { SetExperienceUI(); }
    void GetUpgradeOnClick();

    void LevelUp();
    template <class Effect>
    void Buy(const Upgrade& upgrade, Effect effect);
    void ShowRow(const Upgrade& upgrade) const;

    void NewExperience();
    void SaveCurrentExperience() const;
    void LoadCurrentExperience();
};

}  // namespace Tolvane
