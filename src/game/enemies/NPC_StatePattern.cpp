// The brain's set-up and its tick. Its attacks and its reactions to hits are in NPC_StatePatternCombat.cpp.

#include "game/enemies/NPC_StatePattern.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/enemies/NpcNames.h"
#include "game/enemies/body/NPC_Appearance.h"
#include "game/enemies/states/AttackStates.h"
#include "game/enemies/states/FlightStates.h"
#include "game/enemies/states/HoldStates.h"
#include "game/enemies/states/QuietStates.h"
#include "game/enemies/states/ReactionStates.h"
#include "game/enemies/states/RoamingStates.h"
#include "game/floors/Hall_Master.h"
#include "game/items/guns/Gun_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

REGISTER_COMPONENT(NPC_StatePattern, StartNPCMeleeAttack, StartGrenadeThrow, StartSelfExplodeThrow,
                   StartNPCChoke, ActivateDoneState);

namespace {

constexpr float kRageWalkFactor = 2.0f;
constexpr float kRageRunFactor = 8.0f;
constexpr float kRageDamageFactor = 2.0f;

// Compared with timeToBurn, which counts checks and not seconds.
constexpr float kChecksToCatchFire = 10.0f;
constexpr float kFireZoneBurnSeconds = 8.0f;
constexpr float kSteadyDrag = 100.0f;  ///< nothing shoves it off its way
constexpr float kHealthBarBelowFlag = 0.2f;
constexpr int kIdleVariants = 3;

constexpr float kAttackOverAt = 0.8f;
constexpr std::string_view kAttackMotions[] = {npcMotions::Melee, npcMotions::Grenade,
                                               npcMotions::SelfExplode, npcMotions::ChokeStart,
                                               npcMotions::DashEnd};

}  // namespace

// Each state is built once and keeps a reference to this zombie. The unique_ptr members own the
// states, so currentState and capturedState are plain pointers that must not be deleted.
NPC_StatePattern::NPC_StatePattern()
    : spawnState(std::make_unique<NPCState_Spawn>(*this)),
      patrolState(std::make_unique<NPCState_Patrol>(*this)),
      alertState(std::make_unique<NPCState_Alert>(*this)),
      senseState(std::make_unique<NPCState_Sense>(*this)),
      pursueState(std::make_unique<NPCState_Pursue>(*this)),
      meleeAttackState(std::make_unique<NPCState_MeleeAttack>(*this)),
      rangeAttackState(std::make_unique<NPCState_RangeAttack>(*this)),
      grenadeAttackState(std::make_unique<NPCState_GrenadeAttack>(*this)),
      dashState(std::make_unique<NPCState_Dash>(*this)),
      selfExplodeState(std::make_unique<NPCState_SelfExplode>(*this)),
      struckState(std::make_unique<NPCState_Struck>(*this)),
      knockDownState(std::make_unique<NPCState_KnockDown>(*this)),
      burnState(std::make_unique<NPCState_Burn>(*this)),
      freezeState(std::make_unique<NPCState_Freeze>(*this)),
      npcMoveStopState(std::make_unique<NPCState_NpcMoveStop>(*this)),
      done(std::make_unique<NPCState_Done>(*this)),
      coverFindState(std::make_unique<NPCState_CoverFind>(*this)),
      coveringState(std::make_unique<NPCState_Covering>(*this)),
      fleeState(std::make_unique<NPCState_Flee>(*this)),
      chokeOnState(std::make_unique<NPCState_Choke>(*this)),
      strangled(std::make_unique<NPCState_Strangled>(*this)),
      emotionState(std::make_unique<NPCState_Emotion>(*this)),
      followState(std::make_unique<NPCState_Follow>(*this)),
      investigateHarmState(std::make_unique<NPCState_InvestigateHarm>(*this)) {
    // The members are initialised before this body runs, so the states already exist here.
    ActivateNpcSpawnState();
}

// Defined in this file because unique_ptr needs the complete type to delete what it owns, and the
// headers of the states are included here.
NPC_StatePattern::~NPC_StatePattern() = default;

void NPC_StatePattern::onCreate() {
    // Must come first: it finds npcMaster, which the rest of the class uses without a test.
    NpcComponent::onCreate();
    SetInitialReferences();
    // CheckNpcDusterChange overwrites walkSpeed and runSpeed at every tick, so the original values
    // are kept here. A walk of 1 becomes 2 in rage, and a run of 1 becomes 8.
    normalWalkSpeed = walkSpeed;
    normalRunSpeed = runSpeed;
    dusterWalkSpeed = kRageWalkFactor * walkSpeed;
    dusterRunSpeed = kRageRunFactor * runSpeed;
    nearRange = sightRange + meleeAttackRange;
}

// Recovered health and the end of a burn or a freeze all lead back to patrol, while the start and
// end of a dash and a dizzy spell all stop the zombie's movement.
void NPC_StatePattern::onEnable() {
    NPC_Master& hub = *npcMaster;
    listen(hub.EventNpcSpawnOn, &NPC_StatePattern::ActivateNpcSpawnState);
    listen(hub.EventNpcLowHealth, &NPC_StatePattern::ActivateFleeState);
    listen(hub.EventNpcHealthRecovered, &NPC_StatePattern::ActivatePatrolState);
    listen(hub.EventNpcStruckOn, &NPC_StatePattern::ActivateStruckState);
    listen(hub.EventNpcStrangledLoopAnim, &NPC_StatePattern::ActivateStrangledState);
    listen(hub.EventNpcStrangledEnd, &NPC_StatePattern::StarangledEndBackToPosition);
    listen(hub.EventNpcBurnOn, &NPC_StatePattern::ActivateBurnState);
    listen(hub.EventNpcBurnEnd, &NPC_StatePattern::ActivatePatrolState);
    listen(hub.EventNpcFreezeOn, &NPC_StatePattern::ActivateFreezeState);
    listen(hub.EventNpcFreezeEnd, &NPC_StatePattern::ActivatePatrolState);
    listen(hub.EventNpcChokeEnd, &NPC_StatePattern::ActivateChokeLoopEnd);
    listen(hub.EventNpcKnockDownAnim, &NPC_StatePattern::ActivateKnockDownState);
    listen(hub.EventNpcKnockUpAnim, &NPC_StatePattern::ActivateKnockUpState);
    listen(hub.EventNpcDashStartAnim, &NPC_StatePattern::ActivateNpcMoveStopState);
    listen(hub.EventNpcDashEndAnim, &NPC_StatePattern::ActivateNpcMoveStopState);
    listen(hub.EventNpcDizzyAnim, &NPC_StatePattern::ActivateNpcMoveStopState);
    // NPC_Health sets isNpcDead before this event, so CheckIsMyPursue finds the pursuit over and
    // takes the zombie out of the game's count. The tick cannot do it, since it returns early for
    // a dead zombie.
    listen(hub.EventNpcDie, &NPC_StatePattern::CheckIsMyPursue);
    listen(hub.EventNpcDie, &NPC_StatePattern::HideNpcHealthBarCanvas);
}

void NPC_StatePattern::onFirstFrame() {
    if (hasRangeAttack) TakeRangeWeapon();
    idleStep = static_cast<float>(random().range(0, kIdleVariants));
}

void NPC_StatePattern::SetInitialReferences() {
    const engine::Object& root = object();
    myNavMeshAgent = get<engine::NavMeshAgent>();
    npcAnimator = get<engine::Animator>();
    myRigidbody = get<engine::Rigidbody>();
    myCollider = get<engine::Collider>();

    headLook = root.find("HeadLook");
    npcStrangledPos = root.find("NpcStrangledPosition");
    npcChokePos = root.find("NpcChokePosition");
    pelvis = root.findDescendant(npcBones::Pelvis);
    headTrans = root.findDescendant(npcBones::Head);
    shoulderLeft = root.findDescendant(npcBones::RightUpperArm);
    shoulderRight = root.findDescendant(npcBones::LeftUpperArm);
    highlightEffect = root.find<engine::Highlight>("Geo");
    bodyBurn = root.find<NPC_BodyEffect>("BodyEffects/BodyBurn/Flames");
    bodyFreeze = root.find<NPC_BodyEffect>("BodyEffects/BodyFreeze/Ice");

    stateFlag = root.find("StateFlag");
    meshRendererFlag = stateFlag->get<engine::MeshRenderer>();
    npcStatus = stateFlag->find<engine::Label>("CanvasNpcStatus/TextNpcStatus");
    npcHealthSliderCanvas = root.find("CanvasSliderNpcHealth");
    // Measured once: a flag at height 2.0 puts the bar at 1.8, and CheckNpcHealthBarLook uses that
    // height from then on.
    npcHealthSliderPosY = stateFlag->position().y - kHealthBarBelowFlag;
}

// Takes a gun from the pool under the name of the template and turns it from a loose object into a
// part of the hand.
void NPC_StatePattern::TakeRangeWeapon() {
    rangeWeapon = ObjectPooling_Item::instance->GetItemAllQueue(myNpcWeaponGo.name());
    const engine::Ref<engine::Rigidbody> body = rangeWeapon->get<engine::Rigidbody>();
    // A kinematic body is not moved by forces, so the gun goes where the hand goes, and as a
    // trigger its collider does not push against the zombie.
    body->setKinematic(true);
    body->useGravity = false;
    rangeWeapon->get<engine::Collider>()->isTrigger = true;
    rangeWeapon->setParent(object().findDescendant("NpcWeapon"));
    rangeWeapon->setLayer(layers::Carried);  // not to be picked out of its hand
    // Comes after setParent, because the zero pose is meant relative to the hand.
    rangeWeapon->setLocalPose(engine::kZero, engine::kNoRotation);
    npcGunMaster = rangeWeapon->get<Gun_Master>();
}

void NPC_StatePattern::onUpdate() {
    // In a hold the two stand so close that solid bodies would shove each other across the room.
    myCollider->isTrigger = npcMaster->isStrangling || isChokeLoop;

    // The rest runs once per checkRate and not at every frame: at a rate of 0.1 that is at most
    // ten times a second. A delta of zero means that time stands still, and then nothing is
    // decided.
    if (time().now <= nextCheck || time().delta == 0.0f) return;
    nextCheck = time().now + checkRate;

    CheckLostAttack();
    CarryOutUpdateState();
    if (npcMaster->isNpcDead) return;  // fire and the player's hold kill within a state's step
    CheckPlayerNear();
    // The order counts here: CheckNpcDusterChange below reads the isDusted set by this call, and
    // CheckIsMyPursue must follow the state's step, which may have gained or lost the target.
    CheckDusterd();
    CheckStrangled();
    CheckNpcDusterChange();
    CheckBurnCount();
    CheckFlashedCount();
    CheckIsMyPursue();
    CheckNpcPursueDrag();
    CheckNpcHighlightEffectOutLine();
    CheckNpcNPCAttackingState();
    PaintStateFlag();
}

/// An attack whose clip was displaced, as by a reaction that waited out a freeze, never reaches its end.
void NPC_StatePattern::CheckLostAttack() {
    if (npcAnimator->state(npcMotions::BaseLayer).is(npcMotions::Move)) isNPCAttacking = false;
}

void NPC_StatePattern::CarryOutUpdateState() {
    // While both flags of the player's StateManager are set, each tick returns to patrol and the
    // current state takes no step.
    if (npcMaster->states->finished && npcMaster->states->strangledLoop) {
        ActivatePatrolState();
        return;
    }
    CheckPursueTarget();
    CheckFallen();
    // Read only now, because either check above may have switched the state.
    currentState->UpdateState();
}

/// A thrown bottle can be the attacker, and so the target, and then go back to its pool.
void NPC_StatePattern::CheckPursueTarget() {
    if (pursueTarget && !pursueTarget->isActive()) pursueTarget = nullptr;
    // States that can do without a target carry on; the others would be left with an empty
    // pursueTarget in their step.
    if (!pursueTarget && currentState->NeedsTarget()) ActivatePatrolState();
}

/// Flight, a bottle or the end of a hold can take a lying zombie out of the states that would get it up.
void NPC_StatePattern::CheckFallen() {
    // These two states are left to deal with a fallen zombie themselves.
    if (!isFallen || IsIn(knockDownState) || IsIn(struckState)) return;
    // While isKnockDowning is still set, a burn or a freeze may run on. The question comes up
    // again at the next tick.
    if (npcMaster->isKnockDowning && (IsIn(burnState) || IsIn(freezeState))) return;
    npcMaster->isKnockDowning = false;
    SwitchTo(knockDownState);
}

// The range is sight plus melee reach, so 20 and 2 give 22. Besides showing the health bar, the
// result decides whether NPC_Master lets the zombie's voice be heard.
void NPC_StatePattern::CheckPlayerNear() {
    isPlayerNear = physics().anyOverlap(position(), nearRange, myEnemyLayers);
    npcHealthSliderCanvas->setActive(isPlayerNear);
}

// Called at death. The tick no longer reaches the checks that would show the bar or the outline
// again, so both stay off.
void NPC_StatePattern::HideNpcHealthBarCanvas() {
    npcHealthSliderCanvas->setActive(false);
    highlightEffect->highlighted = false;
}

void NPC_StatePattern::CheckDusterd() {
    // Any one of the three causes is enough for rage, but a zombie with a self-bomb is left out
    // even if hasDuster is set.
    npcMaster->isDusted = !hasSelfBomb && (npcMaster->hasDuster || Hall_Master::_instance->isFogFull ||
                                           GameManager_TodayDate::_instance->IsEscapeDay());
}

// The player can take hold only of a zombie that has no target and is not already held, knocked
// down, burning or frozen.
void NPC_StatePattern::CheckStrangled() {
    NPC_Master& hub = *npcMaster;
    hub.isCanStrangled =
        !pursueTarget && !hub.isStrangling && !hub.isKnockDowning && !hub.isBurning && !hub.isFreezed;
}

// Each value is chosen afresh from the stored ones and not multiplied in place, so rage does not
// build up from tick to tick and ends cleanly. A melee damage of 10 is 20 in rage and 10 again
// afterwards.
void NPC_StatePattern::CheckNpcDusterChange() {
    const bool enraged = npcMaster->isDusted;
    walkSpeed = enraged ? dusterWalkSpeed : normalWalkSpeed;
    runSpeed = enraged ? dusterRunSpeed : normalRunSpeed;
    attackGrenadeRate = enraged ? dusterGrenadeSpeed : normalGrenadeSpeed;
    meleeAtkCurrentDmg = enraged ? kRageDamageFactor * meleeAttackDamage : meleeAttackDamage;
}

void NPC_StatePattern::CheckBurnCount() {
    // Held at zero during a burn, so time spent in the zone while burning does not count towards
    // the next one. Otherwise a count of 10 sets the zombie alight for 8 seconds.
    if (IsIn(burnState)) {
        npcMaster->timeToBurn = 0.0f;
    } else if (npcMaster->isCanBurn && npcMaster->timeToBurn >= kChecksToCatchFire) {
        StartActivateBodyBurn(kFireZoneBurnSeconds);
    }
}

void NPC_StatePattern::CheckFlashedCount() {
    // A zombie with a target has nothing left to notice. Without one, enough checks in the beam
    // send its interest to where the player stands now.
    if (pursueTarget) {
        npcMaster->timeToFlashed = 0.0f;
    } else if (npcMaster->timeToFlashed >= static_cast<float>(requiredDetectionCount)) {
        NpcDistract(Player()->position());
    }
}

/// The music changes with the first pursuer and with the last.
void NPC_StatePattern::CheckIsMyPursue() {
    const bool pursues = pursueTarget && !npcMaster->isNpcDead;
    // isMyPursue remembers whether this zombie is in the count, so it adds or removes itself only
    // once for each change.
    if (pursues == npcMaster->isMyPursue) return;
    npcMaster->isMyPursue = pursues;
    GameManager_Master& game = *GameMaster();
    game.isNpcPursueCount += pursues ? 1 : -1;
    // The first pursuer takes the count from 0 to 1 and raises the event; a second makes it 2 and
    // does not. On the way back 2 to 1 is silent, and 1 to 0 raises it again.
    if (game.isNpcPursueCount == (pursues ? 1 : 0)) game.CallEventChangeBgmSound();
}

// The bar follows the pelvis over the ground but keeps its fixed height, so it does not sink when
// the zombie falls.
void NPC_StatePattern::CheckNpcHealthBarLook() {
    if (!npcMaster->camTrans) return;
    const engine::Vec3 camera = npcMaster->camTrans->position();
    const engine::Vec3 place = engine::flat(pelvis->position()) + npcHealthSliderPosY * engine::kUp;
    npcHealthSliderCanvas->setPose(place, engine::lookRotation(place - camera));
    stateFlag->lookAt(camera);
}

// Outside these three states the body gets its usual rigDrag back, so that a blow can move it.
void NPC_StatePattern::CheckNpcPursueDrag() {
    myRigidbody->drag = IsIn(patrolState) || IsIn(alertState) || IsIn(pursueState) ? kSteadyDrag : rigDrag;
}

void NPC_StatePattern::CheckNpcHighlightEffectOutLine() {
    highlightEffect->highlighted = npcMaster->states->detect;
}

void NPC_StatePattern::CheckNpcNPCAttackingState() {
    // During an attack the clip itself moves the body. The agent is stopped below so that the two
    // do not both steer it.
    npcAnimator->applyRootMotion = isNPCAttacking;
    if (!isNPCAttacking) return;
    myNavMeshAgent->isStopped = true;
    myNavMeshAgent->speed = 0.0f;

    const auto motion = npcAnimator->state(npcMotions::BaseLayer);
    const auto plays = [&motion](std::string_view name) { return motion.is(name); };
    // A clip of 2 seconds counts as over after 1.6. The name is checked too, because just after an
    // attack begins the layer may still be playing an earlier motion that is past 0.8, and that
    // would end the attack at once.
    if (motion.normalizedTime >= kAttackOverAt && std::ranges::any_of(kAttackMotions, plays)) {
        isNPCAttacking = false;
    }
}

void NPC_StatePattern::PaintStateFlag() {
    stateFlag->setActive(showStateFlag);
    if (!showStateFlag) return;
    meshRendererFlag->tint = currentState->flagColor;
    npcStatus->text = currentState->name;
}

void NPC_StatePattern::NpcDistract(engine::Vec3 distractionPos) {
    // A zombie with a target is not distracted. In other states the place is at least remembered,
    // but only patrol and emotion act on it at once.
    if (pursueTarget) return;
    locationOfInterest = distractionPos;
    if (!IsIn(patrolState) && !IsIn(emotionState)) return;
    if (RandomSenseBool()) {
        KeepSense();
    } else {
        SwitchTo(alertState);
    }
}

void NPC_StatePattern::Face(engine::Vec3 point) {
    const engine::Vec3 heading = engine::flat(point - position());
    // The height is dropped so that the body turns without tilting. A point straight above or
    // below leaves no heading, and the rotation stays as it is.
    if (heading != engine::kZero) object().setRotation(engine::lookRotation(heading));
}

void NPC_StatePattern::FaceTarget() {
    if (pursueTarget) Face(pursueTarget->position());
}

// Only a draw of 0 counts, so the limits have to include it: a ranSenseMin above 0 means that the
// zombie always goes to alertState instead.
bool NPC_StatePattern::RandomSenseBool() const {
    return random().range(ranSenseMin, ranSenseMax) == 0;
}

void NPC_StatePattern::KeepSense() {
    if (npcMaster->isKnockDowning || npcMaster->isKnockUping) return;
    SwitchTo(senseState);
    // Cleared so that the tick stops holding the agent still for an attack that has been given up.
    isNPCAttacking = false;
    npcMaster->CallEventNpcSenseAnim();
    npcMaster->CallEventNpcChangeSound(npcVoices::Sense);
}

void NPC_StatePattern::ActivateFleeState() {
    SwitchAndCapture(fleeState);
}

void NPC_StatePattern::ActivateDoneState() {
    SwitchAndCapture(done);
}

// On leaving struckState, capturedState is replaced as well, so it does not go on naming a state
// from before this switch.
void NPC_StatePattern::SwitchAndCapture(const State& state) {
    if (IsIn(struckState)) capturedState = state.get();
    SwitchTo(state);
}

// Writes a state as its name, for display only, and no state as an empty node.
engine::Node writeValue(NPCState_Interface* const& state, const engine::FieldReader& /*reader*/) {
    return state ? engine::Node::scalar(std::string(state->name), {}, true) : engine::Node();
}

// A name cannot be turned back into a pointer to one of this zombie's own states, so reading one
// is reported as an error.
void readValue(const engine::Node& node, NPCState_Interface*& /*state*/, engine::FieldReader& /*reader*/) {
    node.fail("only the zombie chooses its state");
}

}  // namespace Tolvane
