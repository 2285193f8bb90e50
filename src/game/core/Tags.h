/*
 * Gives the project's tags and layers compile-time names, so a misspelling fails to build instead
 * of silently matching nothing. The text must equal the project settings character for character.
 * Tags and layers sit in separate namespaces because some words, such as "Player" and "Enemy",
 * occur in both.
 */
#pragma once

#include <string_view>

// The tags and layers of assets/settings/project.yaml.

namespace tags {
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view GameManager = "GameManager";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view PlayerCamera = "PlayerCamera";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view PlayerInventory = "PlayerInventory";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view HitBox = "HitBox";
// ItemKindOf maps the tags from here to Resource to item kinds; a new kind of item needs a rule
// there as well as a tag.
inline constexpr std::string_view Gun = "Gun";
inline constexpr std::string_view Melee = "Melee";
// Covers three kinds, which only the object's name tells apart.
inline constexpr std::string_view Grenade = "Grenade";
inline constexpr std::string_view Health = "Health";
inline constexpr std::string_view Mind = "Mind";
inline constexpr std::string_view Fuse = "Fuse";
inline constexpr std::string_view FlashLight = "FlashLight";
inline constexpr std::string_view Resource = "Resource";
inline constexpr std::string_view Farming = "Farming";
inline constexpr std::string_view Rest = "Rest";
inline constexpr std::string_view Bench = "Bench";
inline constexpr std::string_view Room = "Room";
inline constexpr std::string_view RoomStorage = "RoomStorage";
inline constexpr std::string_view Elevator = "Elevator";
inline constexpr std::string_view Stairs = "Stairs";
inline constexpr std::string_view Door = "Door";
inline constexpr std::string_view Stage = "Stage";
inline constexpr std::string_view Barricade = "Barricade";
inline constexpr std::string_view Vaulting = "Vaulting";
}  // namespace tags

namespace layers {
inline constexpr std::string_view Default = "Default";
// Same text and type as tags::Player, so the compiler cannot notice when one is passed for the
// other; the namespace is the only sign of which is meant.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Choke = "Choke";
inline constexpr std::string_view Item = "Item";
inline constexpr std::string_view Carried = "Carried";
inline constexpr std::string_view Prop = "Prop";
inline constexpr std::string_view Usable = "Usable";
inline constexpr std::string_view Projectile = "Projectile";
inline constexpr std::string_view Debris = "Debris";
inline constexpr std::string_view Vault = "Vault";
inline constexpr std::string_view Cover = "Cover";
inline constexpr std::string_view Zone = "Zone";
inline constexpr std::string_view MiniMap = "MiniMap";
}  // namespace layers
