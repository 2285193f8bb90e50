#pragma once

#include <initializer_list>
#include <string_view>

#include "game/enemies/NPC_Master.h"

namespace engine {
class Animator;
}

namespace Tolvane {

/// Turns the hub's events into parameters of the zombie's animator, and hands the player the bones to grip
/// during a hold.
class NPC_Animations : public NpcComponent {
private:
    void onEnable() override;
    void onUpdate() override;

    /// Subscribes a handler that is skipped while the animator is off, as it is while the zombie lies.
    void WhileAnimated(engine::Event<>& event, void (NPC_Animations::*handler)());

    void ActivateIdleAnimation();
    void ActivateWalkingAnimation();
    void ActivateRuningAnimation();
    void ActivateSenseAnimation();
    void ActivateEmotionAnimation();
    void ActivateSpawnAnimation();
    void ActivateMeleeAttackAnimation();
    void ActivateGrenadeAttackAnimation();
    void ActivateSelfExplodeAnimation();
    void ActivateDashStartAnimation();
    void ActivateDashLoopAnimation();
    void ActivateDashEndAnimation();
    void ActivateChokeStartAnimation();
    void ActivateChokeLoopAnimation();
    void ActivateChokeEndAnimation();
    void ActivateStruckUpperAnimation();
    void ActivateStruckBodyAnimation();
    void ActivateRecoveredAnimation();
    void ActivateKnockUpAnimation();
    void ActivateDizzyAnimation();
    void ActivateStrangledLoopAnimation();
    void ActivateStrangledEndAnimation();
    void ActivateBurnLoopAnimation();
    void ActivateBurnEndAnimation();
    void ActivateDoneAnimation();

    void OnResetNpcMotionOut();
    void SetGait(bool running);
    void StandStill();
    void Clear(std::initializer_list<std::string_view> parameters);
    void Rebind();
    void CopySteps();
    void HandOverBones(bool held);

    engine::Ref<engine::Animator> myAnimator;
};

}  // namespace Tolvane
