/*
 * Fixes the strings by which zombie code asks for sounds, hit-box bones and animator states. The
 * compiler checks only the constant's name, so the text itself has to match the rig and the
 * animator letter for letter. Being inline, each constant is one object however many sources
 * include the header, and a view of a literal needs no allocation.
 */
#pragma once

#include <string_view>

/// What NPC_Master::CallEventNpcChangeSound() can ask for.
namespace npcVoices {
inline constexpr std::string_view Alert = "Alert";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view Burn = "Burn";
inline constexpr std::string_view ChokeStart = "ChokeStart";
inline constexpr std::string_view Cover = "Cover";
inline constexpr std::string_view Covering = "Covering";
inline constexpr std::string_view Dash = "Dash";
inline constexpr std::string_view DashStart = "DashStart";
inline constexpr std::string_view Dead = "Dead";
inline constexpr std::string_view Emotion = "Emotion";
inline constexpr std::string_view Flee = "Flee";
inline constexpr std::string_view Freeze = "Freeze";
inline constexpr std::string_view HitGround = "HitGround";
inline constexpr std::string_view Patrol = "Patrol";
inline constexpr std::string_view Pursue = "Pursue";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view Sense = "Sense";
inline constexpr std::string_view Strangled = "Strangled";
inline constexpr std::string_view Struck = "Struck";
inline constexpr std::string_view Walk = "Walk";
}  // namespace npcVoices

/// The bones with a hit box.
namespace npcBones {
// The spaces are part of the names, and the single L or R is all that tells one side from the
// other.
inline constexpr std::string_view Pelvis = "Bip001 Pelvis";
inline constexpr std::string_view Spine2 = "Bip001 Spine2";
inline constexpr std::string_view Head = "Bip001 Head";
inline constexpr std::string_view LeftUpperArm = "Bip001 L UpperArm";
inline constexpr std::string_view RightUpperArm = "Bip001 R UpperArm";
inline constexpr std::string_view LeftForearm = "Bip001 L Forearm";
inline constexpr std::string_view RightForearm = "Bip001 R Forearm";
inline constexpr std::string_view LeftThigh = "Bip001 L Thigh";
inline constexpr std::string_view RightThigh = "Bip001 R Thigh";
inline constexpr std::string_view LeftCalf = "Bip001 L Calf";
inline constexpr std::string_view RightCalf = "Bip001 R Calf";
}  // namespace npcBones

/// The states of the animator that the brain waits for. It looks only once a tick, so each of them lasts at
/// least a quarter of a second beyond the point it is waited to.
namespace npcMotions {
// Layers are asked for by index but states by full name, so the two must agree: a name that begins
// with "Base Layer." belongs with index 0.
inline constexpr int BaseLayer = 0;
inline constexpr int SpineLayer = 1;

inline constexpr std::string_view Move = "Base Layer.Move";
inline constexpr std::string_view Spawn = "Base Layer.Spawn";
inline constexpr std::string_view Sense = "Base Layer.Sense";
inline constexpr std::string_view Emotion = "Base Layer.Emotion";
inline constexpr std::string_view Melee = "Base Layer.Melee_A";
inline constexpr std::string_view Grenade = "Base Layer.Grenade Attack";
inline constexpr std::string_view SelfExplode = "Base Layer.SelfExplode";
inline constexpr std::string_view ChokeStart = "Base Layer.Choke Start";
inline constexpr std::string_view DashStart = "Base Layer.Dash Start";
// The state is called just End in the animator, so the constant's name is no guide to the text.
inline constexpr std::string_view DashEnd = "Base Layer.End";
inline constexpr std::string_view StruckBody = "Base Layer.Struck Body";
// The one state here on layer 1. Looked for on BaseLayer it would never match, and a zombie can be
// in it while layer 0 is still in Move.
inline constexpr std::string_view StruckUpper = "Spine Layer.Struck Upper";
}  // namespace npcMotions
