/*
 * Holds the agreed spellings of floors, scenes, resources, languages, attacks, sounds and items as
 * compile-time constants. Where a set has an All list, IndexOf turns a name into its position, so
 * the order of that list matters as much as its contents. Scene names are found this way: a
 * floor's position in floors::All picks the entry of scenes::Floors.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The fixed sets of names that the subsystems pass to each other and keep in the store.

/// Where `name` stands in one of the `All` lists below, or -1.
template <std::size_t Size>
constexpr int IndexOf(const std::array<std::string_view, Size>& names, std::string_view name) {
    // Compares whole strings, case included, and stops at the first match: in floors::All,
    // "OneFloor" gives 2 and "onefloor" gives -1.
    for (std::size_t i = 0; i < Size; ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    // Test for this before casting to an unsigned index, where it would become a huge number.
    return -1;
}

namespace floors {
// Positions are not the floor numbers of GameManager_Master, which skip zero: floor -2 stands at
// 0, -1 at 1, but floor 1 at 2 and floor 5 at 6.
inline constexpr std::string_view ParkingFloor = "ParkingFloor";
inline constexpr std::string_view StorageFloor = "StorageFloor";
inline constexpr std::string_view OneFloor = "OneFloor";
inline constexpr std::string_view TwoFloor = "TwoFloor";
inline constexpr std::string_view ThreeFloor = "ThreeFloor";
inline constexpr std::string_view FourFloor = "FourFloor";
inline constexpr std::string_view FiveFloor = "FiveFloor";
/// From the bottom up: the order of every per-floor array.
inline constexpr std::array All{ParkingFloor, StorageFloor, OneFloor, TwoFloor,
                                ThreeFloor,   FourFloor,    FiveFloor};
// Sizes the per-floor arrays, so they grow with All. A floor added there without a scene below
// still compiles and gets an empty scene name.
inline constexpr std::size_t Count = All.size();
}  // namespace floors

namespace scenes {
// Kept out of Floors, so no floor name can lead to the menu.
inline constexpr std::string_view MainMenu = "Main Menu Scene";
/// In the order of floors::All.
inline constexpr std::array<std::string_view, floors::Count> Floors{
    "Parking Floor Scene", "Storage Floor Scene", "One Floor Scene", "Two Floor Scene",
    "Three Floor Scene",   "Four Floor Scene",    "Five Floor Scene"};

/// An unknown floor gives the storage floor's scene.
constexpr std::string_view OfFloor(std::string_view floor) {
    const int index = IndexOf(floors::All, floor);
    // The recursion is one step deep, because the storage floor is in floors::All: "Roof" gives
    // -1, the second call gives 1, and the result is "Storage Floor Scene". Removing StorageFloor
    // from All would make it endless.
    return index < 0 ? OfFloor(floors::StorageFloor) : Floors[static_cast<std::size_t>(index)];
}
}  // namespace scenes

namespace resources {
inline constexpr std::string_view Metal = "Metal";
inline constexpr std::string_view Cloth = "Cloth";
inline constexpr std::string_view Alcohol = "Alcohol";
inline constexpr std::string_view Parts = "Parts";
inline constexpr std::string_view Explosive = "Explosive";
inline constexpr std::string_view Coins = "Coins";
// Coins share this list with the materials, so a loop over All handles them as well.
inline constexpr std::array All{Metal, Cloth, Alcohol, Parts, Explosive, Coins};
}  // namespace resources

namespace languages {
inline constexpr std::string_view Korean = "Korean";
inline constexpr std::string_view English = "English";
inline constexpr std::string_view Indonesian = "Indonesian";
inline constexpr std::string_view Japanese = "Japanese";
inline constexpr std::string_view Spanish = "Spanish";
inline constexpr std::string_view Chinese = "Chinese";
// The same order as the fields of Translation.
inline constexpr std::array All{Korean, English, Indonesian, Japanese, Spanish, Chinese};
}  // namespace languages

namespace attackTypes {
// The attack and knock types have no All list, so they are compared by name and have no position.
inline constexpr std::string_view GunType = "GunType";
inline constexpr std::string_view MeleeType = "MeleeType";
inline constexpr std::string_view GrenadeType = "GrenadeType";
inline constexpr std::string_view FireType = "FireType";
inline constexpr std::string_view FreezeType = "FreezeType";
inline constexpr std::string_view StrangledType = "StrangledType";
inline constexpr std::string_view PunchType = "PunchType";
inline constexpr std::string_view SelfBombType = "SelfBombType";
// The absence of a type has a name of its own and is not an empty string.
inline constexpr std::string_view NoneType = "NoneType";
}  // namespace attackTypes

namespace knockTypes {
inline constexpr std::string_view KnockUpper = "KnockUpper";
inline constexpr std::string_view KnockBack = "KnockBack";
inline constexpr std::string_view KnockDown = "KnockDown";
}  // namespace knockTypes

/// What GameManager_Master::EventGameManagerOnceSound can ask for.
namespace gameSounds {
// The event takes a plain string_view, so a misspelt literal would compile; a misspelt constant
// does not.
inline constexpr std::string_view ErrorSound = "ErrorSound";
inline constexpr std::string_view ClickSound = "ClickSound";
inline constexpr std::string_view CloseSound = "CloseSound";
inline constexpr std::string_view ExperienceMax = "ExperienceMax";
inline constexpr std::string_view PlayerLevelUp = "PlayerLevelUp";
inline constexpr std::string_view PlayerRest = "PlayerRest";
inline constexpr std::string_view MakeKit = "MakeKit";
inline constexpr std::string_view MakeItem = "MakeItem";
inline constexpr std::string_view AutoShot = "AutoShot";
inline constexpr std::string_view BattleEnd = "BattleEnd";
inline constexpr std::string_view BattlePursueStart = "BattlePursueStart";
inline constexpr std::string_view BattlePursueEnd = "BattlePursueEnd";
inline constexpr std::string_view MainClickSound = "MainClickSound";
}  // namespace gameSounds

/// The player's throwables, which share the tag "Grenade", and the zombies' bombs.
namespace itemNames {
// ItemKindOf matches the first three as prefixes, so a new throwable called "BottleLarge" would
// count as a Bottle.
inline constexpr std::string_view Grenade = "Grenade";
inline constexpr std::string_view FireBomb = "FireBomb";
inline constexpr std::string_view Bottle = "Bottle";
// These two have no rule in ItemKindOf.
inline constexpr std::string_view BombDust = "BombDust";
inline constexpr std::string_view BombSelf = "BombSelf";
}  // namespace itemNames
