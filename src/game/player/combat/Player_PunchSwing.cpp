/*
 * Deals out what a punch causes: sound, damage, hit effect and push. While meleeHitBox is set,
 * each physics step looks for colliders around the fist and strikes zombies and destructible
 * objects. Damage is dealt directly, whereas the effect and the push travel as events on
 * playerMaster, to which the other two components here listen; that lets a down attack raise the
 * push event too. Once the window closes, the state of the swing is reset for the next one.
 */
#include "game/player/combat/Player_PunchSwing.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"
#include "game/enemies/NPC_Master.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/items/Hits.h"
#include "game/items/destructibles/Destructible_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/PlayerRig.h"
#include "game/player/PlayerSounds.h"

using namespace engine;

namespace Tolvane {

REGISTER_COMPONENT(Player_PunchSwing, MeleeAttackComplete);
REGISTER_COMPONENT(Player_PunchHitEffects);
REGISTER_COMPONENT(Player_ApplyForce);

namespace {
constexpr float kFistRadius = 0.5f;  // metres
constexpr float kShakeSeconds = 0.4f;

// Shares of `forceToApply`.
constexpr float kOnStandingZombie = 0.1f;
constexpr float kOnFreeBody = 20.0f;
}  // namespace

void Player_PunchSwing::onEnable() {
    punchiPosition = object().find(playerRig::PunchiPosition);
}

void Player_PunchSwing::onStep() {
    punchiPosition->setActive(states->isFist);
    if (!states->isFist) return;

    if (states->meleeHitBox) {
        MeleeAttackStart();
    } else if (states->finished) {
        // A finisher stays marked through its wind-up, or the lunge that brings it into reach never starts.
        isPuchSound = false;
    } else {
        MeleeAttackComplete();
    }
}

void Player_PunchSwing::MeleeAttackComplete() {
    isPuchSound = false;
    playerMaster->isFinishing = false;
}

void Player_PunchSwing::MeleeAttackStart() {
    // The window can span several physics steps; the flag lets the first one play the swing and
    // keeps the rest quiet until it is reset.
    if (!std::exchange(isPuchSound, true))
        playerMaster->CallEventPlayerOnceSound(playerSounds::PunchingSound);

    for (const Ref<Collider>& collider :
         physics().overlap(punchiPosition->position(), kFistRadius, enemyLayer)) {
        Object& struck = collider->object();
        if (struck.hasTag(tags::HitBox)) {
            if (ZombieOf(struck)->isNpcDead) return;
            StrikeZombie(struck);
        } else if (const auto destructible = struck.get<Destructible_Master>()) {
            AnnounceHit(struck);
            destructible->CallEventDeductHealth(playerMaster->punchiDamage);
        }
    }
}

void Player_PunchSwing::StrikeZombie(Object& hitBox) {
    playerMaster->CallEventEnemySetPosition(hitBox);
    // The position event and the blame come before the damage, and they also apply to a hit box
    // that has no NPC_TakeDamage.
    BlameFor(hitBox, object());
    const Ref<NPC_TakeDamage> takeDamage = hitBox.get<NPC_TakeDamage>();
    if (!takeDamage) return;

    if (takeDamage->isDusty) {
        takeDamage->ProcessDustyDamage(playerMaster->punchiDamage);
        // A dusty hit box gets its own sound and no AnnounceHit, so it has no hit effect and no
        // push.
        playerMaster->CallEventPlayerOnceSound(playerSounds::EnemyDustyHitSound);
    } else if (!ZombieOf(hitBox)->isStrucking) {
        // A zombie already marked isStrucking takes no further damage from steps that find it
        // again.
        takeDamage->ProcessStruckDamage(knockTypes::KnockBack, playerMaster->punchiDamage,
                                        attackTypes::PunchType);
        AnnounceHit(hitBox);
    }
    start(StartCamShake());
}

void Player_PunchSwing::AnnounceHit(Object& struck) const {
    playerMaster->CallEventPunchHit(struck);
    playerMaster->CallEventPunchHitApplyForce(struck);
}

Sequence Player_PunchSwing::StartCamShake() {
    states->camShake = true;
    co_await seconds(kShakeSeconds);
    states->camShake = false;
}

void Player_PunchHitEffects::onEnable() {
    listen(playerMaster->EventPunchHit, &Player_PunchHitEffects::SpawnHitEffect);
}

void Player_PunchHitEffects::SpawnHitEffect(Ref<Object> hitTransform) const {
    const Template& effect = hitTransform->get<NPC_TakeDamage>() ? enemyHitEffect : defaultHitEffect;
    ObjectPooling_Effect::Show(effect, hitTransform->position(), hitTransform->position());
}

void Player_ApplyForce::onEnable() {
    // Both shares are worked out on enabling, so a later change of forceToApply has no effect
    // until the next time. A forceToApply of 10 gives 1 for a standing zombie and 200 for a free
    // body.
    forceToDmg = forceToApply * kOnStandingZombie;
    forceToNpc = forceToApply * kOnFreeBody;
    listen(playerMaster->EventPunchHitApplyForce, &Player_ApplyForce::ApplyPunchiForce);
}

void Player_ApplyForce::ApplyPunchiForce(Ref<Object> hitTransform) const {
    const Ref<Rigidbody> body = hitTransform->get<Rigidbody>();
    if (!body) return;

    const Ref<Object> fist = object().find(playerRig::PunchiPosition);
    // An impulse doesn't move a kinematic body, so the zombie's brain does the pushing there; a
    // kinematic body without one is left alone.
    if (!body->isKinematic) {
        body->addForce(fist->forward() * forceToNpc, ForceMode::Impulse);
    } else if (const auto brain = hitTransform->root().get<NPC_StatePattern>()) {
        brain->StartNpcAddForce(fist, forceToDmg);
    }
}

}  // namespace Tolvane
