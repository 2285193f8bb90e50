/*
 * Answers events of the player and the hub by fading full-screen images in and out and by closing
 * and opening the eyelids on the main camera. Flash() runs a rise and then a fall, while Veil()
 * runs one of them and keeps its handle, so that the opposite request can replace it. Both work on
 * an Overlay, whose alpha refers to one of the component's public fields; that field is the fade's
 * whole progress.
 */
#include "game/core/presentation/GameManager_CanvasScreenEffect.h"

#include "engine/render/CameraEffects.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "game/player/Player_Master.h"

namespace Tolvane {
namespace {

using Self = GameManager_CanvasScreenEffect;

// Closing or opening the eyelids takes about 20 frames.
constexpr float kBlinkStep = 0.05f;

}  // namespace

REGISTER_COMPONENT(GameManager_CanvasScreenEffect);

// The level is stored unclamped, since the ramps count on from it: it may pass 1 or end slightly
// below 0. At 0 or less the image's object is switched off.
void GameManager_CanvasScreenEffect::Overlay::SetAlpha(float level) {
    alpha = level;
    image->color = engine::colors::white.withAlpha(alpha);
    image->object().setActive(alpha > 0.0f);
}

void GameManager_CanvasScreenEffect::onEnable() {
    hurt.image = FindUI<engine::Image>("CanvasScreenEffect/Image_Hurt");
    recovery.image = FindUI<engine::Image>("CanvasScreenEffect/Image_Recovery");
    pause.image = FindUI<engine::Image>("CanvasScreenEffect/Image_Pause");
    dissolve.image = FindUI<engine::Image>("CanvasScreenEffect/Image_Dissolve");
    halfSight.image = FindUI<engine::Image>("CanvasScreenEffect/Image_Detect");

    if (const auto playerMaster = OnPlayer<Player_Master>())
        listen(playerMaster->EventPlayerHealthDeduction, &Self::TurnOnHurtEffect);
    GameManager_Master& master = *GameMaster();
    listen(master.EventOnceCanvasEffect, &Self::TurnOnOnceEffect);
    listen(master.EventPauseScreenEffect, &Self::TurnOnPauseEffect);
    listen(master.EventDissolveCanvasEffectOn, &Self::TurnOnDissolveEffect);
    listen(master.EventDissolveCanvasEffectOff, &Self::ResetDissolveCanvas);
    listen(master.EventHalfSightCanvasEffectOn, &Self::EnableHalfSightCanvas);
    listen(master.EventHalfSightCanvasEffectOff, &Self::DisableHalfSightCanvas);
    listen(master.EventBlinkEffectOn, &Self::BlinkEffectOn);
    listen(master.EventBlinkEffectOff, &Self::BlinkEffectOff);
}

void GameManager_CanvasScreenEffect::Flash(Overlay& overlay) {
    if (overlay.image) start(CoruFlash(&overlay));
}

void GameManager_CanvasScreenEffect::Veil(Overlay& overlay, bool on) {
    if (overlay.image) restart(overlay.running, on ? CoruRise(&overlay) : CoruFall(&overlay));
}

// Starts at the top whatever the level was, so the first frame of a scene is covered. From 2.0 at
// 0.02 a frame, about 50 frames stay black and about 50 more clear the view.
void GameManager_CanvasScreenEffect::ResetDissolveCanvas() {
    dissolve.alpha = dissolve.ramp.top;
    Veil(dissolve, false);
}

engine::Sequence GameManager_CanvasScreenEffect::CoruFlash(Overlay* overlay) {
    co_await CoruRise(overlay);
    co_await CoruFall(overlay);
}

// Begins at one step and not at the present alpha. The top is tested before each further step, so
// the last one may pass it: pause goes straight to 0.5 although its top is 0.4.
engine::Sequence GameManager_CanvasScreenEffect::CoruRise(Overlay* overlay) {
    overlay->SetAlpha(overlay->ramp.rise);
    while (overlay->alpha < overlay->ramp.top) {
        co_await nextFrame();
        overlay->SetAlpha(overlay->alpha + overlay->ramp.rise);
    }
}

// Goes on from the present alpha, so a veil that is lifted halfway up does not jump. An overlay
// already at 0 takes one step and is hidden.
engine::Sequence GameManager_CanvasScreenEffect::CoruFall(Overlay* overlay) {
    overlay->SetAlpha(overlay->alpha - overlay->ramp.fall);
    while (overlay->alpha > 0.0f) {
        co_await nextFrame();
        overlay->SetAlpha(overlay->alpha - overlay->ramp.fall);
    }
}

engine::Sequence GameManager_CanvasScreenEffect::CoruBlink(float from, float to) {
    const auto postEffect = findTagged<engine::PostEffect>(tags::MainCamera);
    if (!postEffect) co_return;
    postEffect->blink = from;
    // The exact comparison ends because moveTowards stops at the target and does not overshoot.
    while (postEffect->blink != to) {
        postEffect->blink = engine::moveTowards(postEffect->blink, to, kBlinkStep);
        co_await nextFrame();
    }
}

}  // namespace Tolvane
