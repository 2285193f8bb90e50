/*
 * Spends and refills the player's stamina in answer to Player_Master's events. Sprints and chokes
 * drain it for as long as isSprint or chokeLoop is set, and a single effort takes onceHp at a
 * stroke. A reserve below zero clears canHealthPower, and the refill sets it again later. The end
 * events and the drains meet in the Disable methods, which clear the flags and start the refill.
 */
#include "game/player/vitals/Player_CanvasHpBar.h"

#include "engine/render/CameraEffects.h"
#include "engine/scene/Register.h"
#include "game/core/Tags.h"
#include "game/enemies/NPC_Master.h"
#include "game/player/controller/ShakeCamera.h"
#include "game/player/vitals/Player_Health.h"

using namespace engine;
using Kestrune::SetQuake;

namespace Tolvane {

REGISTER_COMPONENT(Player_CanvasHpBar);

namespace {
constexpr float kDrainStep = 1.0f;
constexpr float kEnragedChokeStep = 2.0f;
constexpr float kSprintQuakeSpeed = 20.0f;
}  // namespace

void Player_CanvasHpBar::onEnable() {
    FindBar("CanvasState/PanelHealth/ButtonHealth/ImageHpBar");
    fXEarthQuake = findTagged<CameraQuake>(tags::MainCamera);
    listen(playerMaster->EventActivateHpBarSprint, &Player_CanvasHpBar::EnableCanvasHpBarSprint);
    listen(playerMaster->EventActivateHpBarOnce, &Player_CanvasHpBar::EnableCanvasHpBarOnce);
    listen(playerMaster->EventPlayerChokeLoop, &Player_CanvasHpBar::EnableCanvasHpBarChoke);
    listen(playerMaster->EventDeactivateHpBarSprint, &Player_CanvasHpBar::DisableCanvasHpBar);
    listen(playerMaster->EventDeactivateHpBarOnce, &Player_CanvasHpBar::DisableCanvasHpBar);
    for (Event<>* holdEnds : {&playerMaster->EventPlayerChokeEnd, &playerMaster->EventChokeEscape,
                              &playerMaster->EventPlayerStrangledEnd, &playerMaster->EventStrangledEscape}) {
        listen(*holdEnds, &Player_CanvasHpBar::DisableChokeCanvasHpBar);
    }
}

void Player_CanvasHpBar::onFirstFrame() {
    changeTime = Limit();
    // Refilling a full reserve takes two steps and then hides the bar, so it does not stay on show
    // from the start.
    DisableCanvasHpBar();
}

float Player_CanvasHpBar::Limit() const {
    return get<Player_Health>()->playerHealth;
}

void Player_CanvasHpBar::EnableCanvasHpBarSprint() {
    StartDrain(DeductHpBarSprint());
    SetQuake(fXEarthQuake, kSprintQuakeSpeed);
}

void Player_CanvasHpBar::EnableCanvasHpBarOnce() {
    StartDrain(DeductHpBarOnce());
}

void Player_CanvasHpBar::EnableCanvasHpBarChoke(Ref<Object> enemyTrans) {
    // With deductTime at 0.1, a choke costs about 10 a second, or 20 when isDusted is set.
    const bool enraged = enemyTrans->root().get<NPC_Master>()->isDusted;
    StartDrain(DeductHpBarChoke(enraged ? kEnragedChokeStep : kDrainStep));
}

// A blow ends a sprint by clearing its flag, with no event, so the drain winds the sprint up itself.
Sequence Player_CanvasHpBar::DeductHpBarSprint() {
    co_await DrainWhile(&states->isSprint, kDrainStep);
    if (IsSpent()) states->canHealthPower = false;
    DisableCanvasHpBar();
}

Sequence Player_CanvasHpBar::DeductHpBarOnce() {
    co_await nextFrame();
    changeTime -= playerMaster->onceHp;
    ShowFill();
    // With some stamina left, the refill stays stopped until EventDeactivateHpBarOnce arrives.
    if (!IsSpent()) co_return;
    states->canHealthPower = false;
    DisableCanvasHpBar();
}

Sequence Player_CanvasHpBar::DeductHpBarChoke(float step) {
    co_await DrainWhile(&states->chokeLoop, step);
    if (IsSpent()) states->canHealthPower = false;
    // The flag is still set only when the reserve ran out first; the event then clears it through
    // DisableChokeCanvasHpBar(). A hold that ended otherwise raises no second event.
    if (states->chokeLoop) playerMaster->CallEventPlayerChokeEnd();
}

void Player_CanvasHpBar::DisableCanvasHpBar() {
    states->isSprint = false;
    IncreaseHpBar();
    SetQuake(fXEarthQuake, 0.0f);
}

void Player_CanvasHpBar::DisableChokeCanvasHpBar() {
    states->chokeLoop = false;
    IncreaseHpBar();
}

void Player_CanvasHpBar::IncreaseHpBar() {
    states->isHpUse = false;
    // onceHp is the threshold, so canHealthPower returns once another such effort can be paid.
    // From -1 with onceHp at 10, a standing player needs 11 steps of 0.2 s, about 2.2 s.
    StartRefill(&states->canHealthPower, playerMaster->onceHp);
}

}  // namespace Tolvane
