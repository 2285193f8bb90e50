/*
 * Turns player events into animated actions and keeps the animator in step with the shared state
 * flags. A sequence copies flags, blends and movement to the animator each frame, while the event
 * handlers change those flags and set triggers. Most handlers first call OnRootMotionOut, the
 * common reset, and then raise the flags of their own action, an order they depend on. Attacks,
 * dodges and vaults wait for a clip event to end them; hit reactions and the door are watched by
 * sequences that compare the playing time.
 */
#include "game/player/controller/HandleAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "game/player/PlayerSounds.h"

using namespace engine;

namespace Kestrune {

REGISTER_COMPONENT(HandleAnimations, OnRootMotionOut, OnMeleeHitBoxStart, OnMeleeHitBoxComplete,
                   OnAttackComplete, CheckRebinde);

namespace {
constexpr int kBaseLayer = 0;
constexpr int kSpineLayer = 1;
constexpr float kControlReturnsAt = 0.75f;  // of a hit reaction or the door animation
constexpr float kLocomotionDampSeconds = 0.1f;
constexpr float kWalkingPace = 0.5f;
constexpr float kBrokenItemSeconds = 0.5f;
constexpr std::array kFistFinishers{4, 13};
constexpr int kDownAttackVariants = 4;
}  // namespace

void HandleAnimations::onEnable() {
    anim = get<Animator>();
    listen(playerMaster->EventPlayerChokeLoop, &HandleAnimations::StartPlayerChokeLoop);
    listen(playerMaster->EventPlayerChokeEnd, &HandleAnimations::StartPlayerChokeEnd);
    listen(playerMaster->EventFinishedOn, &HandleAnimations::StartFinished);
    listen(playerMaster->EventPlayerStrangledLoop, &HandleAnimations::StartPlayerStrangledLoop);
    listen(playerMaster->EventPlayerStrangledEnd, &HandleAnimations::StartPlayerStrangledEnd);
    listen(playerMaster->EventPlayerStartHitUpper, &HandleAnimations::StartHitUpper);
    listen(playerMaster->EventPlayerStartHitBody, &HandleAnimations::StartHitBody);
    listen(playerMaster->EventDeactivateInventoryWeapon, &HandleAnimations::OnRootMotionOut);
    listen(playerMaster->EventDownAttackOn, &HandleAnimations::StartDownAttack);
    listen(playerMaster->EventVaultOn, &HandleAnimations::StartVaulting);
    listen(playerMaster->EventDodgeOn, &HandleAnimations::StartDodge);
    listen(playerMaster->EventOpenDoor, &HandleAnimations::StartOpenDoor);
    listen(playerMaster->EventDoneItemBroken, &HandleAnimations::StartDoneItemBroken);
    restart(feed, CoruHandleAnimations());
}

// --- The feed ---

Sequence HandleAnimations::CoruHandleAnimations() {
    co_await nextFrame();
    while (true) {
        co_await nextFrame();
        FeedFlags();
        FeedBlends();
        FeedLocomotion();
    }
}

void HandleAnimations::FeedFlags() {
    // Flags are written as they stand in each frame, so one cleared on the board reaches the
    // animator at the next feed. Attacks and hit reactions use triggers instead, set once where
    // they start.
    anim->setBool("Aim", states->aiming);
    anim->setBool("Sprint", states->isSprint);
    anim->setBool("ChokeLoop", states->chokeLoop);
    anim->setBool("StrangledLoop", states->strangledLoop);
    anim->setBool("Vaulting", states->vaulting);
    anim->setBool("Recovery", states->recovery);
    anim->setBool("Dodge", states->isDodge);
    anim->setBool("OpenDoor", states->isOpenDoor);
}

void HandleAnimations::FeedBlends() {
    anim->setFloat("Stance", states->stance);
    anim->setFloat("Handed", states->handed);
    anim->setFloat("AimType", states->aimType);
    anim->setFloat("MeleeAtkA", static_cast<float>(states->meleeAtkA));
    anim->setFloat("MeleeAtkB", static_cast<float>(states->meleeAtkB));
}

void HandleAnimations::FeedLocomotion() {
    const float stateVer = std::abs(states->vertical);
    const float stateHor = std::abs(states->horizontal);
    if (states->aiming || states->isSprint) {
        anim->setFloat("Forward", 0.0f);
        // The sign of the forward input is dropped, so moving back at -0.6 feeds 0.6, while the
        // sideways input keeps its sign to tell left from right.
        anim->setFloat("FrontWays", saturate(stateVer), kLocomotionDampSeconds, deltaTime());
        anim->setFloat("SideWays", states->horizontal, kLocomotionDampSeconds, deltaTime());
        return;
    }

    float pace = stateVer + stateHor;
    // The order decides: an attack while walking keeps a pace of up to 0.5 rather than 0. Diagonal
    // input of 0.7 and 0.7 adds up to 1.4 and is cut to 0.5 here.
    if (states->walk || states->recovery || states->hitUpper) {
        pace = std::min(pace, kWalkingPace);
    } else if (states->actualAttack || states->hitBody) {
        pace = 0.0f;
    }
    anim->setFloat("SideWays", 0.0f);
    anim->setFloat("Forward", pace, kLocomotionDampSeconds, deltaTime());
}

bool HandleAnimations::HasMostlyPlayed(int layer, std::string_view state) const {
    // The name is checked first, because the time of whatever clip ran before says nothing about
    // this one. A clip of 2 s counts as mostly played after 1.5 s.
    const auto current = anim->state(layer);
    return current.is(state) && current.normalizedTime >= kControlReturnsAt;
}

// --- The common reset and the clip events ---

void HandleAnimations::OnRootMotionOut() {
    // Leaves isOpenDoor and strangledLoop alone, and meleePivot too outside a choke, so callers
    // end those themselves. An action must set its own flags, trigger and root motion after this
    // call, or they are wiped here.
    states->NextAttack = states->finishedPivot = states->finished = false;
    states->isSprint = states->vaulting = states->isDodge = states->recovery = false;
    states->meleeHitBox = false;
    playerMaster->isPunch = false;
    HitComplete();
    OnAttackComplete();
    // Left pending, the ended action's trigger would cut off the next one, which could then never finish.
    anim->resetTriggers();

    if (states->chokeLoop) {
        // Cleared first: the end of a choke runs this reset again.
        states->chokeLoop = states->meleePivot = false;
        playerMaster->CallEventPlayerChokeEnd();
        playerMaster->CallEventChokeEscape();
    }
}

void HandleAnimations::OnMeleeHitBoxStart() {
    // A clip event that arrives after the attack was cut off must not arm the hit box again.
    if (states->actualAttack) states->meleeHitBox = true;
}

void HandleAnimations::OnMeleeHitBoxComplete() {
    states->meleeHitBox = false;
}

void HandleAnimations::OnAttackComplete() {
    states->actualAttack = false;
    playerMaster->isFinishing = false;
}

// Rebinding zeroes the blends, and one frame at a stance of 0 would show as a twitch into a crouch.
void HandleAnimations::CheckRebinde() {
    anim->rebind();
    FeedBlends();
}

// --- Attacks ---

void HandleAnimations::StartMeleeAttack() {
    StartSwing("MeleeAtttack_A");
}

void HandleAnimations::StartNextMeleeAttack() {
    StartSwing("MeleeAtttack_B");
}

void HandleAnimations::StartComboSwing() {
    // The flag flips a frame after each swing starts, so swings alternate A, B, A until
    // OnRootMotionOut clears it and the next is A again.
    if (states->NextAttack) {
        StartNextMeleeAttack();
    } else {
        StartMeleeAttack();
    }
}

// `canAction` lags a frame. An attack started in that frame would replace a hit reaction without ending it.
bool HandleAnimations::CanStartAttack() const {
    return states->canAction && !states->IsBusy();
}

void HandleAnimations::StartSwing(std::string_view trigger) {
    if (!CanStartAttack()) return;
    // A finisher whose weapon was dropped plays on. Displaced by this swing, it would never report its end.
    states->finishedPivot = states->finished = false;
    start(StartRootMotion());
    states->meleePivot = states->actualAttack = true;
    anim->setTrigger(trigger);
}

Sequence HandleAnimations::StartRootMotion() {
    co_await nextFrame();
    states->NextAttack = !states->NextAttack;
    anim->applyRootMotion = true;
}

void HandleAnimations::StartFinished(Ref<Object> /*enemyTransform*/) {
    if (!CanStartAttack()) return;
    finishNum =
        random().pick(states->isFist ? kFistFinishers : std::array{states->finishAtkA, states->finishAtkB});
    anim->setFloat("FinishNum", static_cast<float>(finishNum));
    states->actualAttack = states->finishedPivot = states->finished = true;
    anim->setTrigger("Finished");
}

void HandleAnimations::StartDownAttack(Ref<Object> enemyTransform) {
    downAttackNum = random().range(0, kDownAttackVariants);
    anim->setFloat("DownAttackNum", static_cast<float>(downAttackNum));
    // Only the horizontal distance counts. Both blends are set before the trigger, so that the
    // attack starts with them.
    anim->setFloat("DownAttackDistance", length(flat(enemyTransform->position() - position())));
    ForceAttack("DownAttack");
}

void HandleAnimations::StartPlayerThrowing() {
    ForceAttack("Throwing");
}

void HandleAnimations::ForceAttack(std::string_view trigger) {
    // Unlike a swing, this does not ask whether the player can act. It ends whatever runs, a choke
    // included, and must do so before actualAttack is raised, since the reset clears that flag.
    OnRootMotionOut();
    // The door's animation would take over again before the attack's could report its end.
    states->isOpenDoor = false;
    states->actualAttack = true;
    anim->setTrigger(trigger);
}

void HandleAnimations::StartDoneItemBroken() {
    CheckRebinde();
    OnRootMotionOut();
    states->isBrokenWeapon = true;
    anim->setTrigger("DoneItemBroken");
    after(seconds(kBrokenItemSeconds), [this] { states->isBrokenWeapon = false; });
}

// --- Being hit ---

void HandleAnimations::StartHitUpper(float hitType) {
    // An attack or a dodge shrugs off an upper hit, while a body hit breaks an attack and is
    // ignored only in a dodge. The sound plays either way.
    if (!states->actualAttack && !states->isDodge) StartHit(states->hitUpper, "HitUpper", hitType);
    playerMaster->CallEventPlayerOnceSound(playerSounds::PlayerHitUpperSound);
}

void HandleAnimations::StartHitBody(float hitType) {
    if (!states->isDodge) StartHit(states->hitBody, "HitBody", hitType);
    playerMaster->CallEventPlayerOnceSound(playerSounds::PlayerHitBodySound);
}

void HandleAnimations::StartHit(bool& flag, std::string_view trigger, float hitType) {
    OnRootMotionOut();
    // Raised after the reset, whose HitComplete clears both hit flags and the hit type.
    flag = true;
    anim->setFloat("HitTypeNum", hitType);
    anim->setTrigger(trigger);
    restart(hitWatch, CoruOnHitComplete());
}

Sequence HandleAnimations::CoruOnHitComplete() {
    // Ends by itself when a reset clears both flags early. Otherwise a reaction of 1 s gives
    // control back after 0.75 s.
    do {
        co_await nextFrame();
        if ((states->hitBody && HasMostlyPlayed(kBaseLayer, "Base Layer.Hit Body")) ||
            (states->hitUpper && HasMostlyPlayed(kSpineLayer, "Spine Layer.Hit Upper"))) {
            HitComplete();
        }
    } while (states->hitBody || states->hitUpper);
}

void HandleAnimations::HitComplete() {
    anim->setFloat("HitTypeNum", 0.0f);
    states->hitUpper = states->hitBody = false;
    anim->applyRootMotion = false;
}

// --- Getting about ---

void HandleAnimations::StartVaulting() {
    if (!states->canAction) return;
    if (states->isSprint) CheckRebinde();
    states->isSprint = false;
    states->vaulting = true;
}

void HandleAnimations::StartDodge() {
    if (!states->crouching) CheckRebinde();
    OnRootMotionOut();
    // meleePivot has to come after the reset, which clears it when the dodge breaks a choke.
    states->meleePivot = states->isDodge = true;
}

void HandleAnimations::StartOpenDoor(Ref<Object> /*tempDoorTrans*/, float openDoorStep) {
    states->crouching = false;
    OnRootMotionOut();
    anim->setFloat("OpenDoorStep", openDoorStep);
    // The reset has just turned root motion off, so it can be turned on only now.
    anim->applyRootMotion = true;
    states->isOpenDoor = true;
    start(CoruEndOpenDoor());
}

Sequence HandleAnimations::CoruEndOpenDoor() {
    do {
        co_await nextFrame();
        // A forced attack has lowered the flag and reset the root motion already, so the watcher
        // leaves without touching either.
        if (!states->isOpenDoor) co_return;
    } while (!HasMostlyPlayed(kBaseLayer, "Base Layer.OpenDoor"));
    anim->applyRootMotion = false;
    states->isOpenDoor = false;
}

// --- Holds ---

void HandleAnimations::StartPlayerChokeLoop(Ref<Object> /*enemyTransform*/) {
    if (!states->canAction) return;
    states->crouching = false;
    CheckRebinde();
    OnRootMotionOut();
    // Raised before the reset, chokeLoop would make it end the choke at once.
    states->chokeLoop = states->isHpUse = true;
}

void HandleAnimations::StartPlayerChokeEnd() {
    // If chokeLoop is still up, the reset lowers it and raises the choke end event again, so this
    // handler runs once inside itself. Its steps give the same result when repeated.
    OnRootMotionOut();
    ForgetHeldBones();
    states->isHpUse = false;
}

void HandleAnimations::StartPlayerStrangledLoop(Ref<Object> /*enemyTransform*/) {
    states->crouching = false;
    CheckRebinde();
    OnRootMotionOut();
    // The reset does not touch this flag, so the hold lasts until StartPlayerStrangledEnd, even
    // through a hit reaction.
    states->strangledLoop = true;
}

void HandleAnimations::StartPlayerStrangledEnd() {
    OnRootMotionOut();
    states->strangledLoop = false;
    ForgetHeldBones();
}

void HandleAnimations::ForgetHeldBones() {
    // IKHandler reaches for these bones during a hold, so clearing them keeps a later one from
    // reaching for the previous enemy.
    states->npcHead = states->npcShoulderL = states->npcShoulderR = nullptr;
}

}  // namespace Kestrune
