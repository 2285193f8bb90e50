/*
 * Finds a zombie in the camera's line of view and turns a button press into a choke or a down
 * attack on it. A poll every 0.2 seconds measures the free view, casts for a hit box within it and
 * stores the result, which also sets the reach and radius for the next poll. Presses are read
 * every frame and act on that stored result, so Victim checks the conditions again before either
 * attack goes ahead.
 */
#include "game/player/combat/Player_DetectStealth.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "game/enemies/NPC_Master.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/items/Hits.h"
#include "game/player/PlayerSounds.h"

using namespace engine;

namespace Tolvane {

REGISTER_COMPONENT(Player_DetectStealth);

namespace {
constexpr float kPollSeconds = 0.2f;
constexpr float kDownAttackButtonAlpha = 0.5f;
constexpr int kDownAttackDamage = 5;
constexpr float kDownAttackQuakeSpeed = 40.0f;
constexpr float kDownAttackQuakeSeconds = 0.4f;
constexpr float kDownAttackEffortSeconds = 0.5f;
}  // namespace

void Player_DetectStealth::onEnable() {
    if (!rayTransformPivot) rayTransformPivot = findTagged(tags::MainCamera);
    detectStealthToggle = FindUI("CanvasVirtualJoystick/PanelChoke/ButtonChoke");
    detectDownAttackToggle = FindUI("CanvasVirtualJoystick/PanelDownAttack/ButtonDownAttack");
    detectDownAttackToggle->get<Image>()->color = detectAlpha.withAlpha(kDownAttackButtonAlpha);
    ShowButtons(false, false);
}

void Player_DetectStealth::onFirstFrame() {
    start(Poll(seconds(kPollSeconds), &Player_DetectStealth::Detect));
}

void Player_DetectStealth::onUpdate() {
    if (!KeyPressed(buttonPickup)) return;
    // One press tries both attacks; they ask for opposite values of isKnockDowning, so the
    // zombie's state picks between them.
    MobileCheckForEnemyStealthAttempt();
    MobileCheckForEnemyDownAttackAttempt();
}

// --- Detection ---

void Player_DetectStealth::Detect() {
    // Nothing is cast while the player aims, so what was found before goes stale.
    if (states->aiming) enemyInRange = false;
    if (!states->canAction || states->aiming) return ShowButtons(false, downAttackUIShow);
    CastRayForIgnore();
    CastRayForDetectingEnemys();
}

void Player_DetectStealth::CastRayForIgnore() {
    // A wall shortens the enemy cast to its own distance. With a zombie last found at 2.5 metres
    // the ray stops there: a wall at 3 isn't seen and the view stays at normalRange, 4 by default,
    // but one at 1.5 cuts it to 1.5 and hides the zombie.
    const auto wall = physics().raycast(rayTransformPivot->position(), rayTransformPivot->forward(),
                                        ignoreRange, layerToIgnore);
    stealthRange = wall ? wall->distance : normalRange;
}

void Player_DetectStealth::CastRayForDetectingEnemys() {
    const auto hit =
        physics().sphereCast(rayTransformPivot->position(), stealtRadius, rayTransformPivot->forward(),
                             stealthRange, layerToEnemy, Triggers::Hit);
    const Ref<NPC_Master> zombie = hit ? ZombieOf(hit->object()) : nullptr;
    enemyInRange = zombie && !zombie->isNpcDead;
    // A find widens the next cast, by default from a bare ray to a radius of 0.5, so a small turn
    // of the camera doesn't lose the zombie; a miss narrows it again.
    stealtRadius = enemyInRange ? normalRadius : ignoreRadius;
    ignoreRange = enemyInRange ? hit->distance : normalRange;
    if (!enemyInRange) return ShowButtons(false, false);

    enemyAvailableForStealth = hit->object();
    if (zombie->isKnockDowning) {
        ShowButtons(false, true);
    } else if (zombie->isCanStrangled) {
        ShowButtons(true, false);
    }
}

void Player_DetectStealth::ShowButtons(bool choke, bool downAttack) {
    chokeUIShow = choke;
    downAttackUIShow = downAttack;
    Show(detectStealthToggle, choke);
    Show(detectDownAttackToggle, downAttack);
}

// --- Attacks ---

Ref<NPC_Master> Player_DetectStealth::Victim() const {
    // RequireStamina stands last, so it is asked only when the other conditions here allow the
    // attack.
    if (!IsTimeRunning() || !enemyInRange || !states->canAction || states->aiming || !RequireStamina())
        return nullptr;
    // The hit box dates from an earlier poll, so by now it may be gone or its root may have lost
    // the tag.
    if (!enemyAvailableForStealth || !enemyAvailableForStealth->root().hasTag(tags::Enemy)) return nullptr;
    const Ref<NPC_Master> zombie = ZombieOf(*enemyAvailableForStealth);
    return zombie->isNpcDead ? nullptr : zombie;
}

void Player_DetectStealth::MobileCheckForEnemyStealthAttempt() {
    const Ref<NPC_Master> zombie = Victim();
    if (!zombie || zombie->isKnockDowning || zombie->get<NPC_StatePattern>()->pursueTarget) return;
    enemyAvailableForStealth->get<NPC_TakeDamage>()->ProcessStrangled(object());
}

void Player_DetectStealth::MobileCheckForEnemyDownAttackAttempt() {
    const Ref<NPC_Master> zombie = Victim();
    if (!zombie || !zombie->isKnockDowning) return;

    Object& hitBox = *enemyAvailableForStealth;
    FaceAlong(object(), hitBox.position() - position());
    playerMaster->CallEventDownAttackOn(hitBox);
    playerMaster->CallEventPunchHitApplyForce(hitBox);
    playerMaster->CallEventPlayerOnceSound(IsArmoured(hitBox) ? playerSounds::EnemyDustyHitSound
                                                              : playerSounds::EnemyGunHitSound);
    hitBox.get<NPC_TakeDamage>()->ProcessStruckDamage(knockTypes::KnockDown, kDownAttackDamage,
                                                      attackTypes::PunchType);
    GameMaster()->CallEventCamShakeFX(kDownAttackQuakeSpeed, kDownAttackQuakeSeconds);
    start(CoruCheckHpUse());
}

Sequence Player_DetectStealth::CoruCheckHpUse() {
    // The activate event goes out only if isHpUse was down, so a blow that lands while it is up
    // doesn't repeat it. The deactivate event follows only if the flag is still up after the wait.
    if (!std::exchange(states->isHpUse, true)) playerMaster->CallEventActivateHpBarOnce();
    co_await seconds(kDownAttackEffortSeconds);
    if (states->isHpUse) playerMaster->CallEventDeactivateHpBarOnce();
}

}  // namespace Tolvane
