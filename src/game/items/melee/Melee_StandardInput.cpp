/*
 * Turns the held attack control into attacks while the weapon is in the hands. The player's target
 * decides between a normal swing and a finishing move, and both end in BeginAttack. The event
 * raised there makes Melee_Swing start the animation and Melee_Strike forget whom it has hit.
 */
#include "game/items/melee/Melee_StandardInput.h"

#include "engine/scene/Register.h"
#include "game/enemies/NPC_Health.h"
#include "game/enemies/NPC_Master.h"
#include "game/items/Hits.h"
#include "game/items/Item_Info.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/HandleAnimations.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Melee_StandardInput);

namespace {
constexpr float kFinishingReach = 2.0f;  ///< metres
}

void Melee_StandardInput::onEnable() {
    listen(itemMaster->EventItemRespawn, &Melee_StandardInput::RespawnMeleeTouch);
    start(WhileInHands([this] { PollControl(); }));
}

void Melee_StandardInput::onDisable() {
    stopAllSequences();
    // Otherwise a control held at this moment would still count as held after the next enable.
    isMeleeTouch = false;
}

void Melee_StandardInput::PollControl() {
    // A stopped clock releases the control, so play does not resume with an attack.
    if (time().scale <= 0.0f) isMeleeTouch = false;
    if (isMeleeTouch) CheckIfWeaponShouldAttack();
}

void Melee_StandardInput::CheckIfWeaponShouldAttack() {
    // While the control stays held, this flag alone keeps a new attack from starting on each pass.
    if (!OnPlayer<Kestrune::StateManager>()->canAction) return;
    const Ref<Object> target = OnPlayer<Player_Master>()->attackTarget;
    if (!target) {
        NormalMeleeAttack();
        return;
    }
    const auto zombie = ZombieOf(*target);
    // A target that is not a zombie means no attack, whereas no target at all gives a normal
    // swing.
    if (!zombie) return;
    start(CoruMeleeLookForce());

    // Damage equal to the health left is enough: 40 against 40 counts as helpless, 40 against 41
    // only if the zombie is dizzy.
    const bool isHelpless =
        zombie->isDizzy || itemInfo->GetItemDamage() >= zombie->get<NPC_Health>()->npcHealth;
    if (isHelpless && !zombie->isKnockDowning &&
        distance(Player()->position(), target->position()) <= kFinishingReach) {
        FinishingMeleeAttack();
    } else {
        NormalMeleeAttack();
    }
}

Sequence Melee_StandardInput::CoruMeleeLookForce() {
    co_await nextFrame();
    const auto playerMaster = OnPlayer<Player_Master>();
    // Read again because the target may have gone during the frame's wait.
    if (playerMaster->attackTarget) playerMaster->CallEventPlayerMeleeAttack(playerMaster->attackTarget);
}

void Melee_StandardInput::NormalMeleeAttack() {
    OnPlayer<Kestrune::HandleAnimations>()->StartComboSwing();
    BeginAttack(false);
}

void Melee_StandardInput::FinishingMeleeAttack() {
    const auto playerMaster = OnPlayer<Player_Master>();
    playerMaster->CallEventFinishedOn(playerMaster->attackTarget);
    BeginAttack(true);
}

void Melee_StandardInput::BeginAttack(bool isFinishing) {
    // Set before the event, since Melee_Swing opens no hit window without it. Closing that window
    // clears this flag and isFinishing.
    meleeMaster->isInUse = true;
    OnPlayer<Player_Master>()->isFinishing = isFinishing;
    meleeMaster->CallEventPlayerInput();
}

}  // namespace Tolvane
