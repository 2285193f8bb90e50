/*
 * Keeps the player's mind between 0 and its maximum, and with it the flag isNomalMind, which drops
 * when a deduction finds the mind at 0 and returns with the first gain above 0. Events drive the
 * changes, and upgrades and respawns refill by raising the increase event, so that IncreaseMind
 * applies the limit. SetMindUI closes each change by redrawing the bar and refreshing canDetect
 * and the full and maximum flags.
 */
#include "game/player/vitals/Player_Mind.h"

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "game/core/GameManager_Language.h"

namespace Tolvane {

REGISTER_COMPONENT(Player_Mind);

namespace {
constexpr std::string_view kMindKey = "mind";
constexpr std::string_view kMaxMindKey = "maxMind";
constexpr float kStartingMind = 20.0f;
constexpr float kFlashSeconds = 0.4f;
}  // namespace

void Player_Mind::onEnable() {
    playerMaster->isNomalMind = true;
    FindDisplay("CanvasState/PanelMind/ButtonMind/MindText", "CanvasState/PanelMind/ButtonMind/ImageMindBar");
    listen(playerMaster->EventPlayerMindDeduction, &Player_Mind::DeductMind);
    listen(playerMaster->EventPlayerMindIncrease, &Player_Mind::IncreaseMind);
    listen(playerMaster->EventPlayerMindDamage, &Player_Mind::DamagetMind);
    listen(playerMaster->EventUpgradeMaxMind, &Player_Mind::ChangeMaxMind);
    listen(GameMaster()->EventPlayerRespawn, &Player_Mind::RespawnMind);
    ListenToState(&Player_Mind::NewMind, &Player_Mind::SaveCurrentMind, &Player_Mind::LoadCurrentMind);
}

void Player_Mind::onFirstFrame() {
    AllowWarnings();
    SetMindUI();
}

void Player_Mind::DeductMind(float mindChange) {
    // Rest skips only the subtraction. The flag and the display are still brought up to date.
    if (!states->isRest) playerMind = std::max(playerMind - mindChange, 0.0f);
    if (playerMind <= 0.0f) playerMaster->isNomalMind = false;
    SetMindUI();
}

void Player_Mind::IncreaseMind(float mindChange) {
    playerMind = std::min(playerMind + mindChange, static_cast<float>(maxMind));
    // A gain that leaves the mind at 0 does not touch the flag.
    if (playerMind > 0.0f) playerMaster->isNomalMind = true;
    SetMindUI();
}

void Player_Mind::DamagetMind(float mpDmg) {
    DeductMind(mpDmg);
    start(FlashBar(kFlashSeconds));
}

void Player_Mind::RespawnMind() {
    playerMaster->CallEventPlayerMindIncrease(static_cast<float>(maxMind));
}

// The maximum is raised first so that the refill is clamped to the new one. Adding the whole cap
// is enough to fill the bar from any value, since the maximum cannot exceed the cap here.
void Player_Mind::ChangeMaxMind() {
    maxMind = std::min(maxMind + kUpgradeStep, kCap);
    playerMaster->CallEventPlayerMindIncrease(kCap);
    engine::log::info("ChngaeMaxMind");
}

void Player_Mind::CheckMindFullMax() {
    maxMind = std::min(maxMind, kCap);
    playerMaster->isFullMind = playerMind >= static_cast<float>(maxMind);
    playerMaster->isMaxMind = maxMind == kCap;
}

void Player_Mind::SetMindUI() {
    Display(playerMind, Texts().textWarningMind);
    states->canDetect = playerMind >= kLow;
    CheckMindFullMax();
}

void Player_Mind::NewMind() {
    // A new game starts with 20 mind whatever the maximum is, whereas health starts at its
    // maximum.
    playerMind = kStartingMind;
    maxMind = kStartingMaximum;
    SetMindUI();
}

void Player_Mind::SaveCurrentMind() const {
    store().setFloat(kMindKey, playerMind);
    store().setInt(kMaxMindKey, maxMind);
}

void Player_Mind::LoadCurrentMind() {
    playerMind = LoadAmount(kMindKey);
    // The starting maximum is the lower limit for a loaded one. CheckMindFullMax then applies the
    // upper one.
    maxMind = std::max(LoadCount(kMaxMindKey), kStartingMaximum);
    SetMindUI();
}

}  // namespace Tolvane
