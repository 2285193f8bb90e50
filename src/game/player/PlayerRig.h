#pragma once

#include <string_view>

/// Paths below the player's root object.
namespace playerRig {
inline constexpr std::string_view Spine1 = "Player_T_Pose/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1";
inline constexpr std::string_view Spine2 =
    "Player_T_Pose/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2";
inline constexpr std::string_view Head =
    "Player_T_Pose/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head";
/// The centre of a punch, and where a throw lets go.
inline constexpr std::string_view PunchiPosition = "PunchiPosition";
}  // namespace playerRig
