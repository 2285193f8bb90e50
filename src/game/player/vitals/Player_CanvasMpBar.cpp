/*
 * Spends the detect reserve while states->detect is set, refills it afterwards, and switches the
 * half-sight effect with it. EventActivateDetectBar starts the drain, and EventDeactivateDetectBar
 * ends the mode in DisableCanvasMpDetect(). A poll started in onEnable() keeps the aiming dot up
 * to date beside this.
 */
#include "game/player/vitals/Player_CanvasMpBar.h"

#include "engine/scene/Register.h"
#include "game/player/vitals/Player_Mind.h"

namespace Tolvane {

REGISTER_COMPONENT(Player_CanvasMpBar);

namespace {
constexpr float kDrainStep = 1.0f;
}

void Player_CanvasMpBar::onEnable() {
    FindBar("CanvasState/PanelMind/ButtonMind/ImageMpBar");
    pointCrosshair = FindUI("CanvasVirtualJoystick/ImagePointCrosshair");
    listen(playerMaster->EventActivateDetectBar, &Player_CanvasMpBar::EnableCanvasMpDetect);
    listen(playerMaster->EventDeactivateDetectBar, &Player_CanvasMpBar::DisableCanvasMpDetect);
    restart(aimingDot, Poll(nextFrame(), &Player_CanvasMpBar::ShowAimingDot));
}

void Player_CanvasMpBar::onFirstFrame() {
    changeTime = Limit();
    DisableCanvasMpDetect();
    // So a scene's first refill runs at twice the pace.
    StartSecondRefill(&states->canDetect, PlayerVital::kLow);
}

float Player_CanvasMpBar::Limit() const {
    return get<Player_Mind>()->playerMind;
}

void Player_CanvasMpBar::EnableCanvasMpDetect() {
    StartDrain(DeductMpDetect());
    GameMaster()->CallEventHalfSightCanvasEffectOn();
}

engine::Sequence Player_CanvasMpBar::DeductMpDetect() {
    co_await DrainWhile(&states->detect, kDrainStep);
    // Still set when the reserve ran out, so the mode must be ended here; the event's listener
    // clears the flag and starts the refill.
    if (states->detect) playerMaster->CallEventDeactivateDetectBar();
}

void Player_CanvasMpBar::DisableCanvasMpDetect() {
    // canDetect is withdrawn even with plenty left: for a standing player, a reserve of 18 gets it
    // back after the first refill step, one of 4 after six.
    states->canDetect = states->detect = false;
    StartRefill(&states->canDetect, PlayerVital::kLow);
    GameMaster()->CallEventHalfSightCanvasEffectOff();
}

void Player_CanvasMpBar::ShowAimingDot() {
    Show(pointCrosshair, states->canAction && !states->meleePivot);
}

}  // namespace Tolvane
