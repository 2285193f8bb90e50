#pragma once

#include <string_view>

#include "game/enemies/NPC_Master.h"

namespace engine {
class Slider;
}

namespace Tolvane {

/// A zombie's health, its bar, and the counting of its death for the score card and the quests.
class NPC_Health : public NpcComponent {
public:
    int npcHealth = 100;      ///< a template gives the base; each day of the game adds 4
    float healthLow = 10.0f;  ///< at or below this it flees
    int tempMaxHealth = 0;    ///< what it rose with
    FIELDS(npcHealth, healthLow, tempMaxHealth)

private:
    void onEnable() override;
    void onFirstFrame() override { AddTodayHealth(); }

    void AddTodayHealth();
    void DeductHealth(int healthChange, std::string_view atkType);
    void IncreaseHealth(int healthChange, std::string_view atkType);
    void Die(std::string_view atkType);
    void CheckNpcDeadScoreType(std::string_view atkType) const;
    void CheckHealthFraction();

    engine::Ref<engine::Slider> npcHpSlider;
};

}  // namespace Tolvane
