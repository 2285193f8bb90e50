#pragma once

#include <string>

#include "game/player/PlayerComponent.h"

namespace Tolvane {

/// Throws a punch whenever the control is held and the player can act: a finishing blow if the target is
/// close and dizzy or about to die, otherwise the next swing of the combo.
class Player_PunchInput : public PlayerComponent {
public:
    std::string attackButtonName;  ///< the input button that punches on the desktop
    bool isPunchTouch = false;     ///< the punch button is held
    FIELDS(attackButtonName, isPunchTouch)

    void CheckIfPunchiShouldAttack();

private:
    void onEnable() override;
    void onDisable() override { stopAllSequences(); }

    void PollButton();
    bool CanFinish(engine::Object& target) const;
    engine::Sequence CoruMeleeLookForce();
    void NormalMeleeAttack();
    void FinishingMeleeAttack();

    bool isKeyDown = false;  ///< the key went down during play, not on a panel that has closed since
};

}  // namespace Tolvane
