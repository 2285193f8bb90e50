#pragma once

#include "engine/audio/Sound.h"
#include "game/enemies/NPC_Master.h"

// What a zombie's head and hands aim at, on top of its animation.

namespace engine {
class ParticleSystem;
}

namespace Tolvane {

/// Turns the head to the player it pursues, and puts hands and feet to the one it chokes.
class NPC_HeadLook : public NpcComponent {
private:
    void onAnimatorIK() override;
    void ReachForPlayer();
};

/// Keeps a gunman's hands on its gun, and lets its shots be seen and heard.
class NPC_HoldRangeWeapon : public NpcComponent {
public:
    engine::Ref<engine::Object> rightHandTarget;  ///< either may be empty
    engine::Ref<engine::Object> leftHandTarget;
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    engine::Clip shotSound;
    float raiseSeconds = 0.25f;  ///< to bring the gun back up after a blow, a throw or a hit
    FIELDS(rightHandTarget, leftHandTarget, muzzleFlash, shotSound, raiseSeconds)

private:
    void onEnable() override;
    void onAnimatorIK() override;
    void ShowShot();

    float grip = 0.0f;  ///< 0..1
};

}  // namespace Tolvane
