#pragma once

#include "game/items/melee/Melee_Master.h"

namespace Tolvane {

/// Starts an attack whenever the control is held and the player can act: a finishing move if the target is
/// close and dizzy or about to die, otherwise a normal swing.
class Melee_StandardInput : public MeleeComponent {
public:
    bool isMeleeTouch = false;  ///< the attack control is held
    FIELDS(isMeleeTouch)

    void CheckIfWeaponShouldAttack();
    void RespawnMeleeTouch() { isMeleeTouch = false; }

private:
    void onEnable() override;
    void onDisable() override;

    void PollControl();
    engine::Sequence CoruMeleeLookForce();
    void NormalMeleeAttack();
    void FinishingMeleeAttack();
    void BeginAttack(bool isFinishing);
};

}  // namespace Tolvane
