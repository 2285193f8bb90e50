/*
 * Picks the target for close combat and knocks zombies about when the player sprints into them or
 * respawns. A poll runs CarryOutDetection() while the player's states allow it, which sets or
 * clears playerMaster->attackTarget; an event can overwrite the same field through
 * SetAttackTarget(). The detect button flips states->detect, and CheckDetectBar() passes the new
 * state on. Both kinds of knock go through NPC_TakeDamage.
 */
#include "game/player/senses/Player_DetectEnemy.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/enemies/NPC_Master.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/items/Hits.h"
#include "game/player/PlayerSounds.h"

using namespace engine;

namespace Tolvane {

REGISTER_COMPONENT(Player_DetectEnemy);

namespace {
constexpr float kPollSeconds = 0.1f;
constexpr float kTackleForce = 5.0f;
constexpr float kTackleQuakeSpeed = 40.0f;
constexpr float kTackleQuakeSeconds = 0.2f;
constexpr float kReviveRadius = 10.0f;  // metres
constexpr int kReviveDamage = 1000;
}  // namespace

void Player_DetectEnemy::onEnable() {
    detectEnemyToggle = FindUI("CanvasVirtualJoystick/PanelDetectEnemy/ButtonDetectEnemy");
    OnClick(detectEnemyToggle, &Player_DetectEnemy::MobileDetectEnemyButton);
    listen(playerMaster->EventEnemySetPosition, &Player_DetectEnemy::SetAttackTarget);
    listen(GameMaster()->EventPlayerRespawn, &Player_DetectEnemy::PlayerRespawnEnemyKnockDown);
}

void Player_DetectEnemy::onFirstFrame() {
    // Brings the bar in line with the state the player starts in, before the button is pressed for
    // the first time.
    CheckDetectBar();
    start(Poll(seconds(kPollSeconds), &Player_DetectEnemy::KeepUp));
}

void Player_DetectEnemy::KeepUp() {
    if ((states->isMelee || states->isFist) && !states->finished) CarryOutDetection();
    Show(detectEnemyToggle, states->canDetect);
}

// A target is kept for as long as any zombie is near, so that a combo does not hop between them.
void Player_DetectEnemy::CarryOutDetection() {
    const auto nearby = physics().overlap(position(), detectRadius, enemyLayer);
    if (nearby.empty()) {
        playerMaster->attackTarget = nullptr;
    } else if (!playerMaster->attackTarget) {
        // The collider may belong to a part of the body, so the tag is looked for on the root, and
        // the root becomes the target.
        Object& root = nearby.front()->object().root();
        if (root.hasTag(tags::Enemy)) playerMaster->attackTarget = root;
    }
}

void Player_DetectEnemy::SetAttackTarget(Ref<Object> targetTransform) {
    playerMaster->attackTarget = targetTransform;
}

void Player_DetectEnemy::MobileDetectEnemyButton() {
    if (!states->canDetect) return;
    states->detect = !states->detect;
    playerMaster->CallEventPlayerOnceSound(playerSounds::DetectSound);
    CheckDetectBar();
}

void Player_DetectEnemy::CheckDetectBar() const {
    if (states->detect) {
        playerMaster->CallEventActivateDetectBar();
    } else {
        playerMaster->CallEventDeactivateDetectBar();
    }
}

void Player_DetectEnemy::onCollisionEnter(const Collision& collision) {
    if (!states->isSprint) return;
    Object& part = collision.object();
    if (!part.hasTag(tags::HitBox) && !part.hasTag(tags::Enemy)) return;
    // The result is dereferenced at once, so whatever carries one of the two tags must belong to a
    // zombie.
    const NPC_Master& zombie = *ZombieOf(part);
    // A zombie that is dead, or whose flags say that a knock is still going on, gets no second one
    // from further contact.
    if (zombie.isNpcDead || zombie.isStrucking || zombie.isKnockDowning) return;

    // The player's position minus the zombie's points from the zombie to the player, so it is
    // turned towards whoever ran into it.
    FaceAlong(zombie.object(), position() - zombie.position());
    if (const auto takeDamage = part.get<NPC_TakeDamage>()) {
        // The damage is 0: the collision knocks the zombie back and takes no health by itself.
        takeDamage->ProcessStruckDamage(knockTypes::KnockBack, 0, attackTypes::NoneType);
    }
    if (const auto brain = zombie.get<NPC_StatePattern>()) brain->StartNpcAddForce(object(), kTackleForce);
    GameMaster()->CallEventCamShakeFX(kTackleQuakeSpeed, kTackleQuakeSeconds);
}

void Player_DetectEnemy::PlayerRespawnEnemyKnockDown() {
    for (const Ref<Collider>& collider : physics().overlap(position(), kReviveRadius, enemyLayer)) {
        const Ref<NPC_Master> zombie = ZombieOf(collider->object());
        // A zombie with several colliders in range can turn up more than once, so the flag is read
        // afresh on each pass.
        if (!zombie || zombie->isNpcDead) continue;
        // The blame is set first, so that it already stands when the damage is processed.
        BlameFor(zombie->object(), object());
        if (const auto takeDamage = zombie->get<NPC_TakeDamage>()) {
            takeDamage->ProcessStruckDamage(knockTypes::KnockDown, kReviveDamage, attackTypes::NoneType);
        }
    }
}

}  // namespace Tolvane
