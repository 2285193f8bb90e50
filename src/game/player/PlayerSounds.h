/*
 * Names the player's one-shot sounds as constants, so that a misspelt name fails to compile
 * instead of travelling on as an unknown key. Each text equals the name of its constant. The views
 * point at string literals, so they stay valid for the whole run.
 */
#pragma once

#include <string_view>

/// What Player_Master::CallEventPlayerOnceSound() can play.
namespace playerSounds {
inline constexpr std::string_view VaultSound = "VaultSound";
inline constexpr std::string_view DodgeSound = "DodgeSound";
inline constexpr std::string_view PunchingSound = "PunchingSound";
inline constexpr std::string_view EnemyGunHitSound = "EnemyGunHitSound";
inline constexpr std::string_view EnemyDustyHitSound = "EnemyDustyHitSound";
inline constexpr std::string_view EnemyHeadShotSound = "EnemyHeadShotSound";
inline constexpr std::string_view FlashLightSound = "FlashLightSound";
inline constexpr std::string_view PlayerHitUpperSound = "PlayerHitUpperSound";
inline constexpr std::string_view PlayerHitBodySound = "PlayerHitBodySound";
inline constexpr std::string_view FinishStrikeSound = "FinishStrikeSound";
inline constexpr std::string_view CrouchSound = "CrouchSound";
inline constexpr std::string_view DetectSound = "DetectSound";
inline constexpr std::string_view PlayerChokeSound = "PlayerChokeSound";
}  // namespace playerSounds
