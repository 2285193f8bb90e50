/*
 * Turns the damage and healing events of a zombie's hub into changes of its health and its bar.
 * Each accepted change ends in CheckHealthFraction, which tells the hub when health is low or has
 * recovered. Setting isNpcDead closes the way to further changes, so a death is counted once.
 */
#include "game/enemies/NPC_Health.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/player/Player_Master.h"
#include "game/progress/GameManager_QuestInfo.h"
#include "game/progress/GameManager_ToggleScoreUI.h"

namespace Tolvane {

REGISTER_COMPONENT(NPC_Health);

namespace {
constexpr int kHealthPerDay = 2;  ///< added when it is enabled, and once more at its first frame
constexpr int kDizzyFactor = 10;
}  // namespace

void NPC_Health::onEnable() {
    npcHpSlider = object().find<engine::Slider>("CanvasSliderNpcHealth/SliderNpcHealth");
    AddTodayHealth();
    listen(npcMaster->EventNpcDeductHealth, &NPC_Health::DeductHealth);
    listen(npcMaster->EventNpcIncreaseHealth, &NPC_Health::IncreaseHealth);
}

// With a base of 100 on day 3, enabling gives 106 and the first frame 112, and the maximum and the
// bar follow.
void NPC_Health::AddTodayHealth() {
    if (!GameManager_TodayDate::_instance || npcMaster->isNpcDead) return;
    npcHealth += kHealthPerDay * GameManager_TodayDate::_instance->todayDate;
    tempMaxHealth = npcHealth;
    npcHpSlider->setMaxValue(static_cast<float>(npcHealth));
    npcHpSlider->setValue(static_cast<float>(npcHealth));
}

void NPC_Health::DeductHealth(int healthChange, std::string_view atkType) {
    if (npcMaster->isNpcDead) return;
    // A blow of 5 takes 50 from a dizzy zombie.
    npcHealth -= npcMaster->isDizzy ? healthChange * kDizzyFactor : healthChange;
    if (npcHealth <= 0) Die(atkType);
    CheckHealthFraction();
}

void NPC_Health::IncreaseHealth(int healthChange, std::string_view /*atkType*/) {
    if (npcMaster->isNpcDead) return;
    // With a maximum of 112, healing 20 at 100 stops at 112.
    npcHealth = std::min(tempMaxHealth, npcHealth + healthChange);
    CheckHealthFraction();
}

void NPC_Health::Die(std::string_view atkType) {
    // Set before anything is raised, so a handler that deals more damage cannot cause a second
    // death.
    npcMaster->isNpcDead = true;
    CheckNpcDeadScoreType(atkType);
    npcHealth = 0;
    if (npcMaster->isStrangling) npcMaster->playerMaster->CallEventPlayerChokeEnd();
    npcMaster->CallEventNpcDie();
}

void NPC_Health::CheckNpcDeadScoreType(std::string_view atkType) const {
    OnGameManager<GameManager_ToggleScoreUI>()->CountKill(npcMaster->npcName);
    OnGameManager<GameManager_QuestInfo>()->CountKill(atkType);
    GameMaster()->CallEventCheckQuestChange();
}

void NPC_Health::CheckHealthFraction() {
    const auto health = static_cast<float>(npcHealth);
    npcHpSlider->setValue(health);
    // Low health is not reported during these conditions; the next change of health after them
    // asks again.
    if (npcMaster->isNpcDead || npcMaster->isBurning || npcMaster->isStrangling || npcMaster->isFreezed)
        return;

    if (health <= healthLow) {
        npcMaster->CallEventNpcLowHealth();
        npcMaster->isHealthLow = true;
    } else if (npcMaster->isHealthLow) {
        npcMaster->CallEventNpcHealthRecovered();
        npcMaster->isHealthLow = false;
    }
}

}  // namespace Tolvane
