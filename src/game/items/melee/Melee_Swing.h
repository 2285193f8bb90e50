#pragma once

#include "game/items/melee/Melee_Master.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

namespace Tolvane {

/// Makes the weapon a live body for as long as the player's attack animation holds its hit box open.
class Melee_Swing : public MeleeComponent {
public:
    /// The collider while it strikes, in metres: roomier than the weapon, which crosses a zombie in a frame
    /// or two. Meanwhile these hold its own measures.
    engine::Vec3 strikeCenter = engine::kZero;
    engine::Vec3 strikeSize = engine::kOne;
    FIELDS(strikeCenter, strikeSize)

private:
    void onCreate() override;
    void onEnable() override;
    void onStep() override;
    void onUpdate() override;
    void onDisable() override { MeleeAttackComplete(); }

    void MeleeAttackActions();
    void FollowPosition();
    void MeleeAttackStart();
    void MeleeAttackComplete();
    void SetLive(bool live);

    engine::Ref<engine::BoxCollider> myCollider;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Object> weaponPosition;  ///< the hand
    bool isLive = false;
};

/// Keeps a weapon that changes hands from carrying a half-finished attack with it.
class Melee_Reset : public MeleeComponent {
    void onEnable() override;
    void ResetMelee() { meleeMaster->isInUse = false; }
};

}  // namespace Tolvane
