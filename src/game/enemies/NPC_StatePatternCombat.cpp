// The half of the brain that lands its attacks and recovers from hits.

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Highlight.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/enemies/NpcNames.h"
#include "game/enemies/body/NPC_Appearance.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/items/throwing/Throwing_Master.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

namespace {

constexpr float kBlowLeastAhead = 0.5f;  ///< metres; a blow passes over someone nearer than this
constexpr int kFlinchVariants = 3;       ///< the player's, numbered from 1
constexpr float kFlooredVariant = 0.0f;
constexpr float kKnockBackForce = 10.0f;
constexpr float kKnockDownForce = 20.0f;
constexpr float kThrowImpulse = 50.0f;
constexpr float kSelfBombHeight = 1.0f;
constexpr int kSelfBombDamage = 10000;

constexpr int kStruckVariants = 10;
constexpr float kDizzySeconds = 5.0f;
constexpr float kLyingSeconds = 3.0f;
constexpr float kGroundSearch = 2.0f;  ///< metres from the pelvis
constexpr float kFlashSeconds = 0.2f;
constexpr float kFlashIntensity = 0.2f;

}  // namespace

// --- Hit frames ---

bool NPC_StatePattern::IsPlayerInReach(float ahead) const {
    if (!pursueTarget || pursueTarget != Player()) return false;
    const engine::Vec3 offset = pursueTarget->position() - position();
    return length(offset) <= meleeAttackRange && dot(offset, object().forward()) > ahead;
}

void NPC_StatePattern::StartNPCMeleeAttack() {
    if (!IsPlayerInReach(kBlowLeastAhead)) return;
    npcMaster->CallEventNpcShowCenteredTracking();
    const auto hitAniNum = static_cast<float>(random().range(1, kFlinchVariants + 1));
    const Player_Master& player = *npcMaster->playerMaster;
    player.CallEventPlayerHealthDeduction(meleeAtkCurrentDmg);

    if (npcMaster->states->strangledLoop || !(hasNpcKnockBack || hasNpcKnockDown)) {
        player.CallEventPlayerStartHitUpper(hitAniNum);
    } else if (hasNpcKnockBack) {
        player.CallEventPlayerStartHitBody(hitAniNum);
        player.CallEventPlayerHitAddForce(object(), kKnockBackForce);
    } else {
        pursueTarget->lookAt({position().x, pursueTarget->position().y, position().z});
        player.CallEventPlayerStartHitBody(kFlooredVariant);
        player.CallEventPlayerHitAddForce(object(), kKnockDownForce);
    }
}

void NPC_StatePattern::StartNPCChoke() {
    if (!pursueTarget) pursueTarget = Player();
    if (!IsPlayerInReach(0.0f) || npcMaster->states->strangledLoop) return;
    npcMaster->playerMaster->CallEventPlayerStrangledLoop(npcChokePos);
    isChokeLoop = true;
    isNPCAttacking = false;  // the hold cuts the grab short
    npcMaster->CallEventNpcChokeLoopAnim();
}

void NPC_StatePattern::ActivateChokeLoopEnd() {
    isChokeLoop = false;
    SwitchTo(pursueState);
}

engine::Ref<engine::Object> NPC_StatePattern::ReleaseBomb(engine::Vec3 point) {
    const engine::Ref<engine::Object> bomb =
        ObjectPooling_Item::instance->GetItemAllQueue(grenadeWeapon.name());
    bomb->setPose(point, engine::kNoRotation);
    if (const auto collider = bomb->get<engine::Collider>()) {
        collider->setEnabled(true);
        collider->isTrigger = false;
    }
    if (const auto body = bomb->get<engine::Rigidbody>()) {
        body->setKinematic(false);
        body->useGravity = true;
    }
    bomb->get<Throwing_Master>()->CallEventGrenadeExplode();
    return bomb;
}

/// The flag faces the camera, so the bomb flies toward the player.
void NPC_StatePattern::StartGrenadeThrow() {
    if (const auto body = ReleaseBomb(stateFlag->position())->get<engine::Rigidbody>()) {
        body->addForce(stateFlag->forward() * kThrowImpulse, engine::ForceMode::Impulse);
    }
}

void NPC_StatePattern::StartSelfExplodeThrow() {
    ReleaseBomb(position() + kSelfBombHeight * engine::kUp);
    get<NPC_TakeDamage>()->ProcessStruckDamage(knockTypes::KnockDown, kSelfBombDamage,
                                               attackTypes::SelfBombType);
    object().destroy();
}

// --- Being hit ---

void NPC_StatePattern::ActivateStruckState() {
    if (!IsIn(struckState)) capturedState = currentState;
    SwitchTo(struckState);
    isNPCAttacking = false;
    npcMaster->isStrucking = true;
    npcMaster->isKnockUping = false;
    if (npcMaster->isDizzy) EndDizzy();
    after(seconds(strukingTime), [this] { npcMaster->isStrucking = false; });
    CheckNpcStruckFxOn();
}

void NPC_StatePattern::CheckNpcStruckFxOn() {
    if (npcMaster->isNpcDead || npcMaster->states->isSprint) return;
    if (npcMaster->isDizzy) {
        highlightEffect->highlighted = true;
    } else {
        highlightEffect->flash(engine::colors::red, kFlashSeconds, kFlashIntensity);
    }
}

void NPC_StatePattern::StartNpcAddForce(engine::Ref<engine::Object> meleetrans, float forceToDmg) {
    dmgStep = static_cast<float>(random().range(0, kStruckVariants));
    const engine::Vec3 impulse = (meleetrans->forward() + Player()->forward()) * forceToDmg;
    if (!isFallen && !npcMaster->isNpcDead) {
        myRigidbody->addForce(impulse, engine::ForceMode::Impulse);
        return;
    }
    // Moving the root would drag the ragdoll through walls, so its bones take the push themselves.
    for (const auto& bone : pelvis->getAllInChildren<engine::Rigidbody>()) {
        bone->addForce(impulse / myRigidbody->mass, engine::ForceMode::VelocityChange);
    }
}

void NPC_StatePattern::NpcDizzy() {
    if (npcMaster->isNpcDead) return;
    KeepDizzy();
    after(seconds(kDizzySeconds), &NPC_StatePattern::EndDizzy);
}

void NPC_StatePattern::KeepDizzy() {
    CheckNpcStruckFxOn();
    npcMaster->isDizzy = true;
    isNPCAttacking = false;
    nextCheck = time().now + checkRate;  // lest a tick take the end of the old motion for that of the new
    npcMaster->CallEventNpcDizzyAnim();
    npcMaster->CallEventNpcChangeSound(npcVoices::Sense);
}

void NPC_StatePattern::EndDizzy() {
    npcMaster->isDizzy = false;
    highlightEffect->highlighted = false;
}

void NPC_StatePattern::RecoverFromStruckState() {
    if (npcMaster->isNpcDead) return;
    // A knock-down hit that found it dashing, burning or held leaves it standing, in the struck state.
    const bool hasJustFallen = knockTypeStr == knockTypes::KnockDown && IsIn(knockDownState);
    start(hasJustFallen ? CoruKnockDownRecovery() : CoruStruckRecovery());
}

engine::Sequence NPC_StatePattern::CoruStruckRecovery() {
    npcMaster->isKnockDowning = false;
    co_await nextFrame();
    if (!IsIn(struckState)) co_return;  // something newer has taken over in that frame

    npcMaster->CallEventNpcRecoveredAnim();
    Show(rangeWeapon, true);
    ResumeAgent();
    currentState = capturedState;
    if (IsIn(senseState) || IsIn(emotionState) || IsIn(spawnState)) ActivatePatrolState();
}

engine::Sequence NPC_StatePattern::CoruKnockDownRecovery() {
    npcMaster->isKnockDowning = true;
    co_await seconds(kLyingSeconds);
    npcMaster->isKnockDowning = false;
}

void NPC_StatePattern::ResumeAgent() {
    // A lying body stays put until it is up again.
    if (!isFallen) myNavMeshAgent->isStopped = false;
}

// --- Falling and getting up ---

void NPC_StatePattern::ActivateKnockDownState() {
    SwitchTo(knockDownState);
    isFallen = true;
    myNavMeshAgent->isStopped = true;
    myRigidbody->setKinematic(true);
}

void NPC_StatePattern::ActivateKnockUpState() {
    ActivateNpcMoveStopState();
    isFallen = false;
    myRigidbody->setKinematic(false);
}

void NPC_StatePattern::KnockDownDirection() {
    const engine::Vec3 front = pelvis->up();
    const engine::Vec3 spine = -pelvis->right();
    const std::pair<engine::Vec3, bool> rays[] = {
        {-front, false}, {front, true}, {spine, false}, {-spine, true}};

    for (const auto& [direction, isFaceDown] : rays) {
        if (!physics().raycast(pelvis->position(), direction, kGroundSearch, groundLayers)) continue;
        knockDownStep = isFaceDown ? 1.0f : 0.0f;
        // Not to the point that was hit: from a body on its side, that is a wall or some floor metres away.
        const engine::Vec3 place = engine::flat(pelvis->position()) + position().y * engine::kUp;
        // It gets up toward its head from its front, and toward its feet from its back.
        MoveRootUnderBody(place, engine::lookRotation(engine::flat(isFaceDown ? spine : -spine)));
        return;
    }
}

/// The body stays where it lies, so that the animator eases out of the very pose the player sees.
void NPC_StatePattern::MoveRootUnderBody(engine::Vec3 place, engine::Quat heading) {
    const engine::Vec3 bodyPlace = pelvis->position();
    const engine::Quat bodyTurn = pelvis->rotation();
    object().setPose(place, heading);
    pelvis->setPose(bodyPlace, bodyTurn);
}

// --- Fire, frost and the player's hold ---

void NPC_StatePattern::ActivateBurnState() {
    SwitchTo(burnState);
    isNPCAttacking = false;
}

void NPC_StatePattern::StartActivateBodyBurn(float burnTime) {
    npcMaster->CallEventNpcBurnOn();
    if (bodyBurn) {
        npcMaster->isBurning = true;
        bodyBurn->Wear(pelvis, burnTime);
    }
    after(seconds(burnTime), [this] { npcMaster->CallEventNpcBurnEnd(); });
}

void NPC_StatePattern::StartActivateBodyFreeze(float freezeTime) {
    npcMaster->CallEventNpcFreezeOn();
    if (bodyFreeze) {
        npcMaster->isFreezed = true;
        bodyFreeze->Wear(pelvis, freezeTime);
    }
    after(seconds(freezeTime), [this] {
        npcMaster->CallEventNpcFreezeEnd();
        npcAnimator->held = false;
    });
}

void NPC_StatePattern::ActivateStrangledState() {
    SwitchTo(strangled);
    isNPCAttacking = false;
}

void NPC_StatePattern::StarangledEndBackToPosition() {
    object().setRotation(engine::lookRotation(-object().forward()));
    npcMaster->CallEventNpcStruckBodyAnim();
    ActivatePatrolState();
}

}  // namespace Tolvane
