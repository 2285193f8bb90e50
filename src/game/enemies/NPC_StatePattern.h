#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/enemies/NPC_Master.h"

namespace engine {
class Animator;
class FieldReader;
class Highlight;
class Label;
class MeshRenderer;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace Tolvane {

class Gun_Master;
class NPC_BodyEffect;
class NPCState_Interface;

/// A zombie's brain, on its root object. It owns the 24 states, lets the current one act every `checkRate`
/// seconds, and turns hits and the hit frames of attacks into their consequences. Lengths are metres, times
/// scaled seconds.
class NPC_StatePattern : public NpcComponent {
public:
    NPC_StatePattern();
    ~NPC_StatePattern() override;

    // --- Senses ---

    float checkRate = 0.2f;
    float sightRange = 10.0f;
    float nearRange = 0.0f;          ///< sight plus reach: within it the player hears it and sees its health
    int requiredDetectionCount = 1;  ///< sightings in a row before it gives chase; at least 1
    int ranSenseMin = 0;             ///< it stops to sniff when a draw between these two gives 0
    int ranSenseMax = 5;
    engine::LayerMask sightLayers;  ///< what a sight line can hit, the player included
    engine::LayerMask myEnemyLayers;
    engine::LayerMask myFriendlyLayers;
    engine::LayerMask myCoverLayers;
    engine::LayerMask groundLayers;
    std::vector<std::string> myEnemyTags;

    // --- Movement, in metres a second ---

    float walkSpeed = 0.0f;  ///< a template gives the calm speed; rage doubles it
    float runSpeed = 0.0f;   ///< a template gives the calm speed; rage makes it eightfold
    float dashSpeed = 0.0f;
    float rigDrag = 5.0f;                                ///< of its body, while a push may move it
    std::vector<engine::Ref<engine::Object>> waypoints;  ///< without any it wanders
    engine::Ref<engine::Object> myFollowTarget;

    // --- Attacks ---

    bool hasMeleeAttack = false;
    bool hasSelfBomb = false;
    bool hasDashAttack = false;  ///< only while enraged
    bool hasGrenadeAttack = false;
    bool hasRangeAttack = false;
    bool hasFleeState = false;
    bool hasCoverFindState = false;
    bool hasNpcKnockBack = false;  ///< its blow pushes, and it keeps its footing while it attacks
    bool hasNpcKnockDown = false;  ///< its blow floors the player
    bool hasNpcNotDown = false;    ///< it never falls
    float meleeAttackRange = 1.0f;
    float dashRange = 4.0f;
    float rangeAttackRange = 35.0f;
    float meleeAttackDamage = 10.0f;  ///< rage doubles it
    float rangeAttackDamage = 5.0f;   ///< picks the player's flinch; a shot costs no health
    float attackMeleeRate = 2.0f;
    float attackRangeRate = 0.5f;
    float strukingTime = 0.2f;
    int chokeCount = 0;    ///< one blow in this many is a grab: 0 is always, 100 never
    int grenadeCount = 0;  ///< one shot in this many is a grenade, likewise
    engine::Template grenadeWeapon;
    engine::Template myNpcWeaponGo;
    bool showStateFlag = false;  ///< for development: the current state's name and colour above its head

    // --- Its calm and its enraged pace ---

    float normalWalkSpeed = 0.0f;
    float normalRunSpeed = 0.0f;
    float dusterWalkSpeed = 0.0f;
    float dusterRunSpeed = 0.0f;
    float normalGrenadeSpeed = 4.0f;  ///< seconds between two grenades
    float dusterGrenadeSpeed = 2.0f;

    // --- What it is doing ---

    NPCState_Interface* currentState = nullptr;
    NPCState_Interface* capturedState = nullptr;  ///< what it returns to after a hit
    engine::Ref<engine::Object> pursueTarget;     ///< empty while it is unaware
    engine::Ref<engine::Object> myAttacker;
    engine::Vec3 locationOfInterest = engine::kZero;  ///< zero is none
    engine::Vec3 wanderTarget = engine::kZero;
    bool isNPCAttacking = false;  ///< an attack animation roots it to the spot
    bool isChokeLoop = false;     ///< it holds the player
    bool isFallen = false;        ///< from its fall to the start of its getting up, its body is a ragdoll
    bool isPlayerNear = false;
    float meleeAtkCurrentDmg = 0.0f;
    float attackGrenadeRate = 0.0f;
    std::string knockTypeStr;  ///< of the last hit

    // --- Which variant of each animation it plays ---

    float alertStep = 0.0f;
    float dmgStep = 0.0f;
    float knockDownStep = 0.0f;
    float idleStep = 0.0f;
    float npcMeleeStep = 0.0f;
    float npcSpawnStep = 0.0f;
    float emotionStep = 0.0f;
    float burnStep = 0.0f;

    // --- Its states ---

    using State = const std::unique_ptr<NPCState_Interface>;
    State spawnState, patrolState, alertState, senseState, pursueState;
    State meleeAttackState, rangeAttackState, grenadeAttackState, dashState, selfExplodeState;
    State struckState, knockDownState, burnState, freezeState, npcMoveStopState, done;
    State coverFindState, coveringState, fleeState;
    State chokeOnState, strangled;
    State emotionState, followState, investigateHarmState;

    bool IsIn(const State& state) const { return currentState == state.get(); }
    void SwitchTo(const State& state) { currentState = state.get(); }

    // --- Its body ---

    engine::Ref<engine::NavMeshAgent> myNavMeshAgent;
    engine::Ref<engine::Animator> npcAnimator;
    engine::Ref<engine::Object> headLook;  ///< where its sight lines start
    engine::Ref<engine::Object> headTrans;
    engine::Ref<engine::Object> shoulderLeft;     ///< as the player sees it face to face: its right arm
    engine::Ref<engine::Object> shoulderRight;    ///< its left arm
    engine::Ref<engine::Object> npcStrangledPos;  ///< where the player stands to hold it
    engine::Ref<engine::Object> npcChokePos;      ///< where it holds the player
    engine::Ref<engine::Object> pelvis;
    engine::Ref<engine::Object> stateFlag;  ///< above its head: grenades and drops start here
    engine::Ref<engine::Object> rangeWeapon;
    engine::Ref<Gun_Master> npcGunMaster;
    engine::Ref<NPC_BodyEffect> bodyBurn;
    engine::Ref<NPC_BodyEffect> bodyFreeze;

    FIELDS(checkRate, sightRange, requiredDetectionCount, ranSenseMin, ranSenseMax, sightLayers,
           myEnemyLayers, myFriendlyLayers, myCoverLayers, groundLayers, myEnemyTags, walkSpeed, runSpeed,
           dashSpeed, rigDrag, waypoints, myFollowTarget, hasMeleeAttack, hasSelfBomb, hasDashAttack,
           hasGrenadeAttack, hasRangeAttack, hasFleeState, hasCoverFindState, hasNpcKnockBack,
           hasNpcKnockDown, hasNpcNotDown, meleeAttackRange, dashRange, rangeAttackRange, meleeAttackDamage,
           rangeAttackDamage, attackMeleeRate, attackRangeRate, strukingTime, chokeCount, grenadeCount,
           grenadeWeapon, myNpcWeaponGo, showStateFlag, normalWalkSpeed, normalRunSpeed, dusterWalkSpeed,
           dusterRunSpeed, normalGrenadeSpeed, dusterGrenadeSpeed, nearRange, currentState, capturedState,
           pursueTarget, myAttacker, locationOfInterest, wanderTarget, isNPCAttacking, isChokeLoop, isFallen,
           isPlayerNear, meleeAtkCurrentDmg, attackGrenadeRate, knockTypeStr, alertStep, dmgStep,
           knockDownStep, idleStep, npcMeleeStep, npcSpawnStep, emotionStep, burnStep, myNavMeshAgent,
           npcAnimator, headLook, headTrans, shoulderLeft, shoulderRight, npcStrangledPos, npcChokePos,
           pelvis, stateFlag, rangeWeapon, npcGunMaster, bodyBurn, bodyFreeze)

    // --- From outside ---

    /// A noise. Ignored while it has a target.
    void NpcDistract(engine::Vec3 distractionPos);
    /// Stuns it for five seconds or until the next hit.
    void NpcDizzy();
    /// Pushes it along the sum of the forward axes of `meleetrans` and the player, by newton seconds.
    void StartNpcAddForce(engine::Ref<engine::Object> meleetrans, float forceToDmg);
    void SetMyAttacker(engine::Ref<engine::Object> attacker) { myAttacker = attacker; }

    // --- For the states and the hit boxes ---

    /// Turns at once, and stays upright.
    void Face(engine::Vec3 point);
    void FaceTarget();
    bool RandomSenseBool() const;
    void KeepSense();
    void RecoverFromStruckState();
    /// Brings the root to where the fallen body lies, and chooses the way to get up.
    void KnockDownDirection();
    void StartActivateBodyBurn(float burnTime);
    void StartActivateBodyFreeze(float freezeTime);
    void ActivateDoneState();

    // --- The hit frames of its attack clips ---

    void StartNPCMeleeAttack();
    void StartGrenadeThrow();
    void StartSelfExplodeThrow();
    void StartNPCChoke();

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onUpdate() override;
    void onLateUpdate() override { CheckNpcHealthBarLook(); }
    void onDisable() override { stopAllSequences(); }

    void SetInitialReferences();
    void TakeRangeWeapon();

    void CheckLostAttack();
    void CarryOutUpdateState();
    void CheckPursueTarget();
    void CheckFallen();
    void CheckPlayerNear();
    void CheckDusterd();
    void CheckStrangled();
    void CheckNpcDusterChange();
    void CheckBurnCount();
    void CheckFlashedCount();
    void CheckIsMyPursue();
    void CheckNpcHealthBarLook();
    void CheckNpcPursueDrag();
    void CheckNpcHighlightEffectOutLine();
    void CheckNpcNPCAttackingState();
    void PaintStateFlag();

    void ActivatePatrolState() { SwitchTo(patrolState); }
    void ActivateNpcSpawnState() { SwitchTo(spawnState); }
    void ActivateFreezeState() { SwitchTo(freezeState); }
    void ActivateNpcMoveStopState() { SwitchTo(npcMoveStopState); }
    void ActivateFleeState();
    void ActivateStruckState();
    void ActivateStrangledState();
    void ActivateBurnState();
    void ActivateKnockDownState();
    void ActivateKnockUpState();
    void ActivateChokeLoopEnd();
    void StarangledEndBackToPosition();
    void HideNpcHealthBarCanvas();
    /// Switches to `state` so that the end of a hit reaction does not undo it.
    void SwitchAndCapture(const State& state);

    void KeepDizzy();
    void EndDizzy();
    void CheckNpcStruckFxOn();
    engine::Sequence CoruStruckRecovery();
    engine::Sequence CoruKnockDownRecovery();
    void ResumeAgent();
    void MoveRootUnderBody(engine::Vec3 place, engine::Quat heading);

    /// Whether it is after the player, and they are within its arms' reach and further ahead than `ahead`.
    bool IsPlayerInReach(float ahead) const;
    engine::Ref<engine::Object> ReleaseBomb(engine::Vec3 point);

    float nextCheck = 0.0f;
    float npcHealthSliderPosY = 0.0f;  ///< the bar keeps this height, whatever the body does
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<engine::Highlight> highlightEffect;
    engine::Ref<engine::Object> npcHealthSliderCanvas;
    engine::Ref<engine::MeshRenderer> meshRendererFlag;
    engine::Ref<engine::Label> npcStatus;
};

/// Tools see a state as its name, and cannot set one.
engine::Node writeValue(NPCState_Interface* const& state, const engine::FieldReader& reader);
void readValue(const engine::Node& node, NPCState_Interface*& state, engine::FieldReader& reader);

}  // namespace Tolvane
