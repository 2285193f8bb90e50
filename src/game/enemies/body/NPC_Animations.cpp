/*
 * Turns events from the hub into changes to the animator: loops are bools that stay on until a
 * handler clears them, one-shot moves are triggers, and blend values are copied afresh each frame
 * while the zombie lives. Many handlers first switch off the loops that would compete with the new
 * motion and only then ask for it. Some also write flags back to the hub or a variant to
 * NPC_StatePattern. During a choke or a stranglehold the player's StateManager holds references to
 * the zombie's bones, which the matching end event takes back.
 */
#include "game/enemies/body/NPC_Animations.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Register.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NpcNames.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

REGISTER_COMPONENT(NPC_Animations);

namespace {

constexpr std::string_view animationBoolWalk = "isWalk";
constexpr std::string_view animationBoolRuning = "isRuning";
constexpr std::string_view animationBoolEmotion = "isEmotion";
constexpr std::string_view animationBoolStrangledLoop = "isStrangledLoop";
constexpr std::string_view animationBoolBurnLoop = "isBurnLoop";
constexpr std::string_view animationBoolDashStart = "isDashStart";
constexpr std::string_view animationBoolDashLoop = "isDashLoop";
constexpr std::string_view animationBoolChokeStart = "isChokeStart";
constexpr std::string_view animationBoolChokeLoop = "isChokeLoop";

constexpr std::string_view animationTriggerStruckUpper = "StruckUpper";
constexpr std::string_view animationTriggerStruckBody = "StruckBody";
constexpr std::string_view animationTriggerMelee = "isMelee";
// Fired with setTrigger(), so it needs no clearing, unlike the bools above.
constexpr std::string_view animationBoolGrenadeAttackStart = "isGrenade";
constexpr std::string_view animationTriggerDone = "isDoneLoop";
constexpr std::string_view animationTriggerSense = "isSense";
constexpr std::string_view animationTriggerDizzy = "isDizzy";
constexpr std::string_view animationTriggerKnockUp = "KnockUp";
constexpr std::string_view animationTriggerSelfExplode = "isSelfExplode";
constexpr std::string_view animationTriggerSpawn = "isSpawn";

// These three are written with setFloat() and carry blend values, whatever their names say.
constexpr std::string_view animationBoolDustStep = "DustStep";
constexpr std::string_view animationBoolAlertStep = "AlertStep";
constexpr std::string_view animationBoolDmgStep = "DmgStep";
constexpr std::string_view animationFloatKnockDownStep = "KnockDownStep";
constexpr std::string_view animationFloatIdleStep = "IdleStep";
constexpr std::string_view animationFloatNpcMeleeStep = "NpcMeleeStep";
constexpr std::string_view animationFloatNpcSpawnStep = "SpawnStep";
constexpr std::string_view animationFloatEmotionStep = "EmotionStep";
constexpr std::string_view animationFloatBurnStep = "BurnStep";
constexpr std::string_view animationFloatSpeed = "Speed";

constexpr float kSpeedDamping = 0.1f;  ///< seconds
constexpr float kMoodDamping = 0.25f;
// The upper bound of the draw is exclusive, so three variants are the steps 0, 1 and 2.
constexpr int kBurnVariants = 3;
constexpr int kEmotionVariants = 3;

}  // namespace

void NPC_Animations::onEnable() {
    myAnimator = get<engine::Animator>();
    NPC_Master& hub = *npcMaster;
    WhileAnimated(hub.EventNpcIdleAnim, &NPC_Animations::ActivateIdleAnimation);
    WhileAnimated(hub.EventNpcWalkAnim, &NPC_Animations::ActivateWalkingAnimation);
    WhileAnimated(hub.EventNpcRunAnim, &NPC_Animations::ActivateRuningAnimation);
    WhileAnimated(hub.EventNpcSenseAnim, &NPC_Animations::ActivateSenseAnimation);
    WhileAnimated(hub.EventNpcMeleeAttack, &NPC_Animations::ActivateMeleeAttackAnimation);
    WhileAnimated(hub.EventNpcGrenadeAttackAnim, &NPC_Animations::ActivateGrenadeAttackAnimation);
    WhileAnimated(hub.EventNpcDashStartAnim, &NPC_Animations::ActivateDashStartAnimation);
    WhileAnimated(hub.EventNpcDashLoopAnim, &NPC_Animations::ActivateDashLoopAnimation);
    WhileAnimated(hub.EventNpcDashEndAnim, &NPC_Animations::ActivateDashEndAnimation);
    WhileAnimated(hub.EventNpcChokeOn, &NPC_Animations::ActivateChokeStartAnimation);
    WhileAnimated(hub.EventNpcChokeLoopAnim, &NPC_Animations::ActivateChokeLoopAnimation);
    WhileAnimated(hub.EventNpcStruckUpperAnim, &NPC_Animations::ActivateStruckUpperAnimation);
    WhileAnimated(hub.EventNpcStruckBodyAnim, &NPC_Animations::ActivateStruckBodyAnimation);
    WhileAnimated(hub.EventNpcRecoveredAnim, &NPC_Animations::ActivateRecoveredAnimation);
    WhileAnimated(hub.EventNpcDizzyAnim, &NPC_Animations::ActivateDizzyAnimation);
    WhileAnimated(hub.EventNpcStrangledLoopAnim, &NPC_Animations::ActivateStrangledLoopAnimation);
    WhileAnimated(hub.EventNpcStrangledEnd, &NPC_Animations::ActivateStrangledEndAnimation);
    WhileAnimated(hub.EventNpcBurnLoopAnim, &NPC_Animations::ActivateBurnLoopAnimation);
    WhileAnimated(hub.EventNpcBurnEnd, &NPC_Animations::ActivateBurnEndAnimation);
    WhileAnimated(hub.EventNpcDoneLoopAnim, &NPC_Animations::ActivateDoneAnimation);
    // From here on the handlers run even with the animator off. The end of a choke has to free the
    // player's bones although the zombie has just been felled, and a rising zombie's animator may
    // still be off when its event arrives.
    listen(hub.EventNpcChokeEnd, &NPC_Animations::ActivateChokeEndAnimation);
    listen(hub.EventNpcKnockUpAnim, &NPC_Animations::ActivateKnockUpAnimation);
    listen(hub.EventNpcSelfExplodeAnim, &NPC_Animations::ActivateSelfExplodeAnimation);
    listen(hub.EventNpcSpawnOn, &NPC_Animations::ActivateSpawnAnimation);
    listen(hub.EventNpcEmotionAnim, &NPC_Animations::ActivateEmotionAnimation);
}

// The animator is checked when the event fires, not when the handler is subscribed. An event that
// comes while it is off is dropped, not kept for later.
void NPC_Animations::WhileAnimated(engine::Event<>& event, void (NPC_Animations::*handler)()) {
    listen(event, [this, handler] {
        if (myAnimator->isEnabled()) (this->*handler)();
    });
}

void NPC_Animations::onUpdate() {
    if (npcMaster->isNpcDead) return;
    CopySteps();

    // The grab and the dash play once: the request is withdrawn as soon as the animator has taken it up.
    const auto motion = myAnimator->state(npcMotions::BaseLayer);
    // Only the start requests are withdrawn here; the loop bools stay on until a handler clears
    // them.
    if (motion.is(npcMotions::ChokeStart)) Clear({animationBoolChokeStart});
    if (motion.is(npcMotions::DashStart)) Clear({animationBoolDashStart});
}

// Runs each frame for a living zombie, and once more after a rebind.
void NPC_Animations::CopySteps() {
    const NPC_StatePattern& npc = *npcMaster->npc;
    // These three blend loops, which would jump. The real speed keeps a zombie from marching on the spot.
    myAnimator->setFloat(animationFloatSpeed, length(npc.myNavMeshAgent->velocity()), kSpeedDamping,
                         deltaTime());
    // The flag becomes 1 or 0 and the animator glides towards it over about a quarter of a second.
    myAnimator->setFloat(animationBoolDustStep, npcMaster->isDusted ? 1.0f : 0.0f, kMoodDamping, deltaTime());
    myAnimator->setFloat(animationBoolAlertStep, npc.alertStep, kMoodDamping, deltaTime());
    // From here on the values are set without damping because they pick a variant: gliding from 0
    // to 2 would pass through the blend for 1.
    myAnimator->setFloat(animationBoolDmgStep, npc.dmgStep);
    myAnimator->setFloat(animationFloatKnockDownStep, npc.knockDownStep);
    myAnimator->setFloat(animationFloatIdleStep, npc.idleStep);
    myAnimator->setFloat(animationFloatNpcMeleeStep, npc.npcMeleeStep);
    myAnimator->setFloat(animationFloatNpcSpawnStep, npc.npcSpawnStep);
    myAnimator->setFloat(animationFloatEmotionStep, npc.emotionStep);
    myAnimator->setFloat(animationFloatBurnStep, npc.burnStep);
}

// For bools only; a trigger that is still pending is not withdrawn.
void NPC_Animations::Clear(std::initializer_list<std::string_view> parameters) {
    for (const std::string_view parameter : parameters) myAnimator->setBool(parameter, false);
}

// Ends just the loops of roaming. A handler that cuts into a dash, a hold or a fire has to clear
// those bools itself.
void NPC_Animations::StandStill() {
    Clear({animationBoolWalk, animationBoolRuning, animationBoolEmotion});
}

// Starts the animator over, so callers must set their trigger or bool afterwards. The steps are
// copied at once so that the next motion does not begin with the values the rebind left; the
// damped ones move only one frame's share of the way.
void NPC_Animations::Rebind() {
    myAnimator->rebind();
    CopySteps();
}

/// A zombie that gets going again has shaken off whatever held it, and so has its animator.
void NPC_Animations::OnResetNpcMotionOut() {
    NPC_Master& hub = *npcMaster;
    // isChoke is not among these flags: it goes with the gripped bones and is dropped in
    // ActivateChokeEndAnimation(). Clearing isFreezed also lets NPC_Appearance fade the frost from
    // the skin.
    hub.isBurning = hub.isStrangling = hub.isDashing = hub.isKnockDowning = false;
    hub.isFreezed = hub.isEmotion = false;
    Clear({animationBoolBurnLoop, animationBoolStrangledLoop, animationBoolDashLoop});
}

// Gives the bones to the player's StateManager, or nulls them on release so that it does not go on
// gripping a zombie that is free. It needs npcMaster->states to be set for the release as well as
// for the grip.
void NPC_Animations::HandOverBones(bool held) {
    const NPC_StatePattern& npc = *npcMaster->npc;
    Kestrune::StateManager& states = *npcMaster->states;
    states.npcHead = held ? npc.headTrans : nullptr;
    states.npcShoulderL = held ? npc.shoulderLeft : nullptr;
    states.npcShoulderR = held ? npc.shoulderRight : nullptr;
}

// --- Roaming ---

void NPC_Animations::ActivateIdleAnimation() {
    // Unlike walking or running, standing idle leaves the hub's condition flags as they are.
    StandStill();
}

void NPC_Animations::ActivateWalkingAnimation() {
    SetGait(false);
}

void NPC_Animations::ActivateRuningAnimation() {
    SetGait(true);
}

// Both gaits are cleared before one is set, so walking and running are never on together.
void NPC_Animations::SetGait(bool running) {
    OnResetNpcMotionOut();
    StandStill();
    myAnimator->setBool(running ? animationBoolRuning : animationBoolWalk, true);
}

void NPC_Animations::ActivateSenseAnimation() {
    StandStill();
    myAnimator->setTrigger(animationTriggerSense);
}

void NPC_Animations::ActivateEmotionAnimation() {
    // The draw goes to NPC_StatePattern, not to the animator; CopySteps() passes it on at the next
    // update.
    npcMaster->npc->emotionStep = static_cast<float>(random().range(0, kEmotionVariants));
    StandStill();
    myAnimator->setBool(animationBoolEmotion, true);
}

void NPC_Animations::ActivateSpawnAnimation() {
    // The rebind comes first, since one after the trigger could wipe the request.
    Rebind();
    myAnimator->setTrigger(animationTriggerSpawn);
}

// --- Attacks ---

void NPC_Animations::ActivateMeleeAttackAnimation() {
    // Turned before the trigger, so that the blow starts out towards the target.
    npcMaster->npc->FaceTarget();
    StandStill();
    myAnimator->setTrigger(animationTriggerMelee);
}

void NPC_Animations::ActivateGrenadeAttackAnimation() {
    StandStill();
    myAnimator->setTrigger(animationBoolGrenadeAttackStart);
}

void NPC_Animations::ActivateSelfExplodeAnimation() {
    myAnimator->setTrigger(animationTriggerSelfExplode);
}

void NPC_Animations::ActivateDashStartAnimation() {
    StandStill();
    // A loop left on from an earlier dash would compete with the start; it comes on again with its
    // own event.
    Clear({animationBoolDashLoop});
    myAnimator->setBool(animationBoolDashStart, true);
}

void NPC_Animations::ActivateDashLoopAnimation() {
    myAnimator->setBool(animationBoolDashLoop, true);
}

void NPC_Animations::ActivateDashEndAnimation() {
    // Besides the dash loop this drops isDashing and the other conditions on the hub.
    OnResetNpcMotionOut();
}

void NPC_Animations::ActivateChokeStartAnimation() {
    StandStill();
    // The grab can come in the middle of a dash, so both dash requests have to go.
    Clear({animationBoolDashLoop, animationBoolDashStart});
    myAnimator->setBool(animationBoolChokeStart, true);
}

void NPC_Animations::ActivateChokeLoopAnimation() {
    StandStill();
    Clear({animationBoolDashLoop, animationBoolDashStart});
    myAnimator->setBool(animationBoolChokeLoop, true);
    // The bones are handed over and isChoke set only once the loop begins, so a grab that is
    // broken off before then has nothing to take back.
    HandOverBones(true);
    npcMaster->isChoke = true;
}

/// Also for one that was felled or killed while it held on.
void NPC_Animations::ActivateChokeEndAnimation() {
    StandStill();
    Clear({animationBoolDashLoop, animationBoolDashStart, animationBoolChokeLoop});
    HandOverBones(false);
    npcMaster->isChoke = false;
}

// --- Reactions ---

void NPC_Animations::ActivateStruckUpperAnimation() {
    // The gait stays on: the upper-body reaction plays on the spine layer, over legs that keep
    // walking.
    myAnimator->setTrigger(animationTriggerStruckUpper);
}

void NPC_Animations::ActivateStruckBodyAnimation() {
    myAnimator->setTrigger(animationTriggerStruckBody);
}

void NPC_Animations::ActivateRecoveredAnimation() {
    // From now on the clips no longer move the zombie's root.
    myAnimator->applyRootMotion = false;
}

void NPC_Animations::ActivateKnockUpAnimation() {
    // The animator was off while the body lay, so it starts over instead of going on from the pose
    // in which it stopped.
    Rebind();
    myAnimator->setTrigger(animationTriggerKnockUp);
}

void NPC_Animations::ActivateDizzyAnimation() {
    StandStill();
    myAnimator->setTrigger(animationTriggerDizzy);
}

void NPC_Animations::ActivateStrangledLoopAnimation() {
    Rebind();
    myAnimator->setBool(animationBoolStrangledLoop, true);
    HandOverBones(true);
}

void NPC_Animations::ActivateStrangledEndAnimation() {
    // This also clears the strangled loop, which StandStill() does not touch.
    OnResetNpcMotionOut();
    StandStill();
    Clear({animationBoolDashStart});
    HandOverBones(false);
}

void NPC_Animations::ActivateBurnLoopAnimation() {
    // Drawn anew for each fire: 0, 1 or 2. It reaches the animator through CopySteps().
    npcMaster->npc->burnStep = static_cast<float>(random().range(0, kBurnVariants));
    StandStill();
    Clear({animationBoolDashLoop});
    myAnimator->setBool(animationBoolBurnLoop, true);
}

void NPC_Animations::ActivateBurnEndAnimation() {
    OnResetNpcMotionOut();
}

void NPC_Animations::ActivateDoneAnimation() {
    myAnimator->setTrigger(animationTriggerDone);
}

}  // namespace Tolvane
