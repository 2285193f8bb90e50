/*
 * Keeps the player's health between 0 and its maximum and ends the game when damage brings it to
 * 0. Damage, healing, upgrades and respawns arrive as events. An upgrade or a respawn does not
 * write the health itself but raises the healing event, so that IncreaseHealth does the clamping.
 * New, loaded, lowered and raised health alike go through SetHealthUI, which redraws the bar and
 * then works out the flags again.
 */
#include "game/player/vitals/Player_Health.h"

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "game/core/GameManager_Language.h"

namespace Tolvane {

REGISTER_COMPONENT(Player_Health);

namespace {
constexpr std::string_view kHealthKey = "health";
constexpr std::string_view kMaxHealthKey = "maxHealth";
constexpr float kFlashSeconds = 0.2f;
}  // namespace

void Player_Health::onEnable() {
    FindDisplay("CanvasState/PanelHealth/ButtonHealth/HealthText",
                "CanvasState/PanelHealth/ButtonHealth/ImageHealthBar");
    listen(playerMaster->EventPlayerHealthDeduction, &Player_Health::DeductHealth);
    listen(playerMaster->EventPlayerHealthIncrease, &Player_Health::IncreaseHealth);
    listen(playerMaster->EventUpgradeMaxHealth, &Player_Health::ChangeMaxHealth);
    listen(GameMaster()->EventPlayerRespawn, &Player_Health::RespawnHealth);
    ListenToState(&Player_Health::NewHealth, &Player_Health::SaveCurrentHealth,
                  &Player_Health::LoadCurrentHealth);
}

void Player_Health::onFirstFrame() {
    AllowWarnings();
    SetHealthUI();
}

void Player_Health::DeductHealth(float healthChange) {
    // The clamp stores exactly 0, which lets the test for a game over below compare with ==. With
    // 15 health, a hit of 20 leaves 0 and not -5.
    playerHealth = std::max(playerHealth - healthChange, 0.0f);
    playerMaster->isFullHealth = false;
    GameMaster()->isBeDamaged = true;
    // The menu stops movement only a frame after a game over, and a second one would close it again.
    if (playerHealth == 0.0f && !GameMaster()->isMoveStop && !GameMaster()->isGameOver)
        GameMaster()->CallEventGameOver();
    start(FlashBar(kFlashSeconds));
    SetHealthUI();
}

void Player_Health::IncreaseHealth(float healthChange) {
    playerHealth = std::min(playerHealth + healthChange, static_cast<float>(maxHealth));
    SetHealthUI();
}

// Asking for the whole maximum fills the health from any value: at 30 of 100, the sum of 130 is
// cut back to 100.
void Player_Health::RespawnHealth() {
    playerMaster->CallEventPlayerHealthIncrease(static_cast<float>(maxHealth));
}

// The maximum has to grow before the event is raised, because IncreaseHealth clamps to it. The
// other way round, the refill would stop at the old maximum.
void Player_Health::ChangeMaxHealth() {
    maxHealth = std::min(maxHealth + kUpgradeStep, kCap);
    playerMaster->CallEventPlayerHealthIncrease(kCap);
    engine::log::info("ChangeMaxHealth");
}

void Player_Health::CheckHealthFullMax() {
    // Brings a loaded maximum above the cap back down before the two flags are worked out from it.
    maxHealth = std::min(maxHealth, kCap);
    playerMaster->isFullHealth = playerHealth >= static_cast<float>(maxHealth);
    playerMaster->isMaxHealth = maxHealth == kCap;
}

void Player_Health::SetHealthUI() {
    Display(playerHealth, Texts().textWarningHealth);
    states->canHealthPower = playerHealth >= kLow;
    CheckHealthFullMax();
}

void Player_Health::NewHealth() {
    playerHealth = kStartingMaximum;
    maxHealth = kStartingMaximum;
    SetHealthUI();
}

void Player_Health::SaveCurrentHealth() const {
    store().setFloat(kHealthKey, playerHealth);
    store().setInt(kMaxHealthKey, maxHealth);
}

void Player_Health::LoadCurrentHealth() {
    playerHealth = LoadAmount(kHealthKey);
    maxHealth = std::max(LoadCount(kMaxHealthKey), kStartingMaximum);
    SetHealthUI();
}

}  // namespace Tolvane
