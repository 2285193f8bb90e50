/*
 * Polls the punch control every frame and turns it into a finishing blow or an ordinary swing. The
 * guards in CheckIfPunchiShouldAttack decide which frames of a held control throw a punch, and
 * attackTarget then decides its kind. Both kinds set isFinishing before they raise the player
 * input event, so its listeners can tell them apart.
 */
#include "game/player/combat/Player_PunchInput.h"

#include "engine/scene/Register.h"
#include "game/enemies/NPC_Health.h"
#include "game/enemies/NPC_Master.h"
#include "game/items/Hits.h"
#include "game/player/controller/HandleAnimations.h"

using namespace engine;

namespace Tolvane {

REGISTER_COMPONENT(Player_PunchInput);

namespace {
constexpr float kFinisherReach = 2.0f;  // metres
}

void Player_PunchInput::onEnable() {
    start(Poll(nextFrame(), &Player_PunchInput::PollButton));
}

void Player_PunchInput::PollButton() {
    // A press raises the flag and holding keeps it up; a key that is merely held while the flag is
    // down doesn't count.
    isKeyDown = KeyPressed(attackButtonName) || (isKeyDown && KeyHeld(attackButtonName));
    if (!IsTimeRunning()) {
        isPunchTouch = false;
    } else if (isPunchTouch || isKeyDown) {
        CheckIfPunchiShouldAttack();
    }
}

void Player_PunchInput::CheckIfPunchiShouldAttack() {
    if (!states->isFist || !RequireStamina() || !states->canAction) return;
    start(CoruSpendStamina());

    const Ref<Object> target = playerMaster->attackTarget;
    if (!target) return NormalMeleeAttack();
    if (!ZombieOf(*target)) return;

    start(CoruMeleeLookForce());
    if (CanFinish(*target)) {
        FinishingMeleeAttack();
    } else {
        NormalMeleeAttack();
    }
}

// Needs a target that belongs to a zombie, which CheckIfPunchiShouldAttack makes sure of first.
bool Player_PunchInput::CanFinish(Object& target) const {
    const NPC_Master& zombie = *ZombieOf(target);
    // With npcHealth at 10, a punchiDamage of 10 is enough, while 9 needs the zombie to be dizzy.
    const bool isBeaten = zombie.isDizzy || playerMaster->punchiDamage >= zombie.get<NPC_Health>()->npcHealth;
    return isBeaten && !zombie.isKnockDowning && distance(position(), target.position()) <= kFinisherReach;
}

Sequence Player_PunchInput::CoruMeleeLookForce() {
    co_await nextFrame();
    // The target is read again, since it may have been cleared during the wait.
    if (playerMaster->attackTarget) playerMaster->CallEventPlayerMeleeAttack(playerMaster->attackTarget);
}

void Player_PunchInput::NormalMeleeAttack() {
    get<Kestrune::HandleAnimations>()->StartComboSwing();
    playerMaster->isFinishing = false;
    playerMaster->CallEventPlayerInput();
}

void Player_PunchInput::FinishingMeleeAttack() {
    playerMaster->CallEventFinishedOn(playerMaster->attackTarget);
    playerMaster->isFinishing = true;
    playerMaster->CallEventPlayerInput();
}

}  // namespace Tolvane
