#pragma once

#include <string_view>

#include "game/player/PlayerComponent.h"

namespace engine {
class Animator;
}

namespace Kestrune {

/// Feeds the board to the player's animator, starts the one-shot actions and takes their clip events.
/// On the player's root object, beside the animator.
class HandleAnimations : public Tolvane::PlayerComponent {
public:
    engine::Ref<engine::Animator> anim;
    int finishNum = 0;  ///< the variant chosen last, like the next
    int downAttackNum = 0;
    FIELDS(anim, finishNum, downAttackNum)

    /// The first and the second swing of the combo; nothing unless the player can act.
    void StartMeleeAttack();
    void StartNextMeleeAttack();
    /// Whichever of the two is due.
    void StartComboSwing();
    void StartPlayerThrowing();
    /// `openDoorStep`: 0 out of the elevator, 1 out of the stairwell, 2 an ordinary door.
    void StartOpenDoor(engine::Ref<engine::Object> tempDoorTrans, float openDoorStep);

    // --- Clip events ---

    /// Ends whatever action runs. Nothing else ends a dodge, a vault or a finisher.
    void OnRootMotionOut();
    void OnMeleeHitBoxStart();
    void OnMeleeHitBoxComplete();
    void OnAttackComplete();
    void CheckRebinde();

private:
    void onEnable() override;

    engine::Sequence CoruHandleAnimations();
    void FeedFlags();
    void FeedBlends();
    void FeedLocomotion();
    bool HasMostlyPlayed(int layer, std::string_view state) const;

    bool CanStartAttack() const;
    void StartSwing(std::string_view trigger);
    engine::Sequence StartRootMotion();
    void StartFinished(engine::Ref<engine::Object> enemyTransform);
    void StartDownAttack(engine::Ref<engine::Object> enemyTransform);
    void ForceAttack(std::string_view trigger);
    void StartDoneItemBroken();

    void StartHitUpper(float hitType);
    void StartHitBody(float hitType);
    void StartHit(bool& flag, std::string_view trigger, float hitType);
    engine::Sequence CoruOnHitComplete();
    void HitComplete();

    void StartVaulting();
    void StartDodge();
    engine::Sequence CoruEndOpenDoor();

    void StartPlayerChokeLoop(engine::Ref<engine::Object> enemyTransform);
    void StartPlayerChokeEnd();
    void StartPlayerStrangledLoop(engine::Ref<engine::Object> enemyTransform);
    void StartPlayerStrangledEnd();
    void ForgetHeldBones();

    engine::SequenceHandle feed;
    engine::SequenceHandle hitWatch;
};

}  // namespace Kestrune
