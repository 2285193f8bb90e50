#pragma once

#include <vector>

#include "game/items/destructibles/Destructible_Master.h"

// How a breakable object is worn down. Once it has blown up, its pool hands it out whole again.

namespace Tolvane {

class Destructible_Health : public DestructibleComponent {
public:
    int health = 0;
    int startingHealth = 0;  ///< when it was last switched on
    bool isExploding = false;
    FIELDS(health, startingHealth, isExploding)

private:
    void onCreate() override;
    void onEnable() override;
    void DeductHealth(int healthToDeduct);
    void CheckIfHealthLow();

    int fullHealth = 0;
};

/// A second way in for hitters.
class Destructible_TakeDamage : public DestructibleComponent {
public:
    void ProcessDamage(int damage) { destructibleMaster->CallEventDeductHealth(damage); }
};

/// A crash costs as much health as the fast body weighs.
class Destructible_CollisionDetection : public DestructibleComponent {
public:
    float thresholdMass = 50.0f;  ///< kilograms above which another body does harm
    float thresholdSpeed = 6.0f;  ///< metres a second
    FIELDS(thresholdMass, thresholdSpeed)

    void onCollisionEnter(const engine::Collision& collision) override;
};

class Destructible_LowHealthEffect : public DestructibleComponent {
public:
    std::vector<engine::Ref<engine::Object>> lowHealthEffectGO;
    FIELDS(lowHealthEffectGO)

private:
    void onEnable() override;
    void ShowEffects(bool shown);
};

/// From half health on, the object burns down by itself.
class Destructible_Degenerate : public DestructibleComponent {
public:
    bool isHealthLow = false;
    float degenRate = 1.0f;  ///< seconds between losses
    int healthLoss = 5;
    FIELDS(isHealthLow, degenRate, healthLoss)

private:
    void onEnable() override;
    void onUpdate() override { CheckIfHealthShouldDegenerate(); }
    void CheckIfHealthShouldDegenerate();

    float nextDegenTime = 0.0f;
};

}  // namespace Tolvane
