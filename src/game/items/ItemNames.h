#pragma once

#include <string_view>

/// The pool keys of the items that the game's rules single out.
namespace itemNames {
inline constexpr std::string_view Grenade = "Grenade";
inline constexpr std::string_view FireBomb = "FireBomb";
inline constexpr std::string_view Bottle = "Bottle";
inline constexpr std::string_view BombDust = "BombDust";
inline constexpr std::string_view BombSelf = "BombSelf";
inline constexpr std::string_view Hmg = "Hmg";
}  // namespace itemNames
