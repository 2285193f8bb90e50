/*
 * Carries a contact of the swung weapon through to its results. Melee_Strike checks that the hit
 * window is open, deals the damage and raises the hub's two hit events, which drive the push, the
 * effect and the sound in the other components. Zombies already struck are remembered until the
 * next attack begins. Camera shake and hit-stop are written to the player's shared state, so each
 * weapon tracks what it has set there.
 */
#include "game/items/melee/MeleeHits.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/enemies/NPC_Master.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/items/Hits.h"
#include "game/items/ItemState.h"
#include "game/items/Item_Info.h"
#include "game/items/destructibles/Destructible_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/PlayerSounds.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/HandleAnimations.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using namespace engine;
using Kestrune::StateManager;

REGISTER_COMPONENT(Melee_Strike);
REGISTER_COMPONENT(Melee_ApplyForce);
REGISTER_COMPONENT(Melee_HitEffects);
REGISTER_COMPONENT(Melee_Sound);

namespace {
constexpr float kBurnSeconds = 6.0f;
constexpr float kFreezeSeconds = 8.0f;
constexpr float kPushPerForce = 0.1f;
constexpr float kImpulsePerForce = 10.0f;
constexpr float kFlinchSpeed = 10.0f;
constexpr float kFlinchBlend = 0.1f;
constexpr float kFinishingGain = 4.0f;
}  // namespace

void Melee_Strike::onEnable() {
    listen(meleeMaster->EventPlayerInput, [this] { struck.clear(); });
}

void Melee_Strike::onCollisionEnter(const Collision& collision) {
    // Contacts outside the hit window are dropped, so merely brushing something with the weapon
    // does nothing.
    if (!itemMaster->isWeaponUpdate || !OnPlayer<StateManager>()->meleeHitBox) return;
    const Object& body = collision.object();
    if (body.hasTag(tags::HitBox)) {
        StrikeZombie(collision);
    } else if (body.get<Destructible_Master>()) {
        // A destructible brings no wear, shake or hit-stop, and the struck list does not limit it:
        // each new contact counts.
        Announce(collision);
        DamageDestructible(body, itemInfo->GetItemInfoDamage());
    }
}

// A fire weapon can land twice in one attack: the first contact sets the zombie alight and leaves
// it off the list, the second is a plain blow that lists it, and a third is ignored. If the flames
// do not take hold, the first contact already lists it.
void Melee_Strike::StrikeZombie(const Collision& collision) {
    Object& part = collision.object();
    // A reference, not a copy, because the flags are read again after the damage to see whether
    // flames or frost took hold.
    const NPC_Master& zombie = *ZombieOf(part);
    const bool burns = meleeMaster->isFireMelee && !zombie.isBurning;
    // With both kinds set on the weapon this stays false, even against a zombie that is already
    // burning.
    const bool freezes = meleeMaster->isFreezeMelee && !meleeMaster->isFireMelee && !zombie.isFreezed;
    const Ref<Object> victim = part.root();
    if (zombie.isNpcDead || std::ranges::find(struck, victim) != struck.end()) return;
    // A reeling zombie ignores plain blows, but flames or frost that it does not yet have still
    // get through.
    if (!burns && !freezes && zombie.isStrucking) return;

    OnPlayer<Player_Master>()->CallEventEnemySetPosition(part);
    BlameFor(part, object());
    // A part without this component takes no damage, yet the blow still counts and has its
    // after-effects.
    if (const auto hitBox = part.get<NPC_TakeDamage>()) {
        if (burns) {
            hitBox->ProcessBurnDamage(itemInfo->GetItemDamage(), attackTypes::MeleeType, kBurnSeconds);
        } else if (freezes) {
            hitBox->ProcessFreezeDamage(itemInfo->GetItemDamage(), attackTypes::MeleeType, kFreezeSeconds);
        } else {
            MeleeNormalStrike(part);
        }
    }
    // A blow may follow flames or frost that took hold. Anything else is this swing's one strike on the
    // zombie.
    if (!(burns && zombie.isBurning) && !(freezes && zombie.isFreezed)) struck.push_back(victim);
    AddAfterStrike(collision);
}

void Melee_Strike::MeleeNormalStrike(const Object& part) {
    // Not checked here, since StrikeZombie has already found the component.
    NPC_TakeDamage& hitBox = *part.get<NPC_TakeDamage>();
    hitBox.ProcessStruckDamage(itemMaster->KnockType, itemInfo->GetItemDamage(), attackTypes::MeleeType);
    // A dusty part is charged the same figure again through a call of its own, after the ordinary
    // strike.
    if (hitBox.isDusty) hitBox.ProcessDustyDamage(itemInfo->GetItemDamage());
}

// EventHit reaches the effect and the sound, EventHitApplyForce the push.
void Melee_Strike::Announce(const Collision& collision) {
    meleeMaster->CallEventHit(collision, collision.object());
    meleeMaster->CallEventHitApplyForce(collision.object());
}

// Runs after the damage, so listeners see the zombie as the blow left it: one that this blow has
// frozen is not pushed.
void Melee_Strike::AddAfterStrike(const Collision& collision) {
    start(StartCamShake());
    Announce(collision);
    itemMaster->CallEventDurabilityDeduction(itemInfo->GetDeductDurability());
    start(StopPlayerbackMeleeAttackAnim());
}

Sequence Melee_Strike::StartCamShake() {
    SetCamShake(true);
    co_await seconds(camShakeTime);
    SetCamShake(false);
}

Sequence Melee_Strike::StopPlayerbackMeleeAttackAnim() {
    SetHitStop(true);
    co_await seconds(meleeMaster->stopAnimTime);
    SetHitStop(false);
}

void Melee_Strike::SetCamShake(bool on) {
    // Writes to the player only when this weapon's own state changes, so disabling a weapon that
    // shook nothing leaves the flag alone.
    if (std::exchange(isShaking, on) != on) OnPlayer<StateManager>()->camShake = on;
}

void Melee_Strike::SetHitStop(bool on) {
    if (std::exchange(isHitStopped, on) != on) OnPlayer<Kestrune::HandleAnimations>()->anim->held = on;
}

void Melee_Strike::onDisable() {
    SetCamShake(false);
    SetHitStop(false);
}

void Melee_ApplyForce::onEnable() {
    listen(meleeMaster->EventHitApplyForce, &Melee_ApplyForce::ApplyForce);
}

void Melee_ApplyForce::ApplyForce(Ref<Object> hitTransform) {
    const auto body = hitTransform->get<Rigidbody>();
    const auto zombie = ZombieOf(*hitTransform);
    // A target without a body has nothing to push, and a frozen zombie stays put.
    if (!body || (zombie && zombie->isFreezed)) return;
    // Away from the player: the hand that holds the weapon points anywhere in the course of a swing.
    const Ref<Object> playerTrans = Player();
    // Impulses do not move a kinematic body, so the zombie's own code has to: with forceToApply at
    // 50 it is given 5. A part that is not kinematic is treated as a loose body and gets an
    // impulse of 500.
    if (zombie && body->isKinematic) {
        zombie->get<NPC_StatePattern>()->StartNpcAddForce(playerTrans, forceToApply * kPushPerForce);
        start(FlinchNextFrame(hitTransform, object().forward() * kFlinchSpeed, kFlinchBlend, forceToApply));
    } else {
        body->addForce(playerTrans->forward() * forceToApply * kImpulsePerForce, ForceMode::Impulse);
    }
}

void Melee_HitEffects::onEnable() {
    listen(meleeMaster->EventHit, &Melee_HitEffects::SpawnHitEffect);
}

void Melee_HitEffects::SpawnHitEffect(const Collision& hitCollision, Ref<Object> hitTransform) {
    ObjectPooling_Effect::Show(EffectOn(*hitTransform), hitCollision.point, hitCollision.normal);
}

const Template& Melee_HitEffects::EffectOn(const Object& body) const {
    // Tested before fire and frost, so that a burning weapon shows no flames on armour or on
    // things that are not zombies.
    if (!body.get<NPC_TakeDamage>() || IsArmoured(body)) return defaultHitEffect;
    if (meleeMaster->isFireMelee) return fireHitEffect;
    return meleeMaster->isFreezeMelee ? freezeHitEffect : enemyHitEffect;
}

void Melee_Sound::onEnable() {
    listen(meleeMaster->EventHit, &Melee_Sound::PlayStrikeSound);
}

void Melee_Sound::PlayStrikeSound(const Collision& /*collision*/, Ref<Object> hitTransform) {
    const auto playerMaster = OnPlayer<Player_Master>();
    // Added to the strike's own sound, not played in its place. Melee_Swing clears the flag when
    // the hit window closes.
    if (playerMaster->isFinishing) playerMaster->CallEventPlayerOnceSound(playerSounds::FinishStrikeSound);
    if (IsArmoured(*hitTransform)) {
        playerMaster->CallEventPlayerOnceSound(playerSounds::EnemyDustyHitSound);
    } else {
        Play(strikeSound, strikeSoundVolume);
    }
}

void Melee_Sound::Play(const std::vector<Clip>& clips, float volume) const {
    // While the finished flag is set, a volume of 0.5 becomes 2, for swings and strikes alike.
    PlayOneOf(*this, clips, OnPlayer<StateManager>()->finished ? volume * kFinishingGain : volume);
}

}  // namespace Tolvane
