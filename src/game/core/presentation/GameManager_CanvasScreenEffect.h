#pragma once

#include "game/core/GameComponent.h"

namespace engine {
class Image;
}

namespace Tolvane {

/// The full-screen overlays and the eyelids. Their ramps take one step a frame, paused or not.
class GameManager_CanvasScreenEffect : public GameComponent {
public:
    /// The alpha of each overlay.
    float secondsHurtImgHide = 0.0f;
    float secondsOnceImgHide = 0.0f;  ///< recovery
    float secondsPauseImgHide = 0.0f;
    float halfSightHide = 0.0f;
    float dissolveLevel = 0.0f;  ///< the levels above 1 hold the screen black
    FIELDS(secondsHurtImgHide, secondsOnceImgHide, secondsPauseImgHide, halfSightHide, dissolveLevel)

private:
    /// Alpha per frame up and down, and the level where the way up ends.
    struct Ramp {
        float rise;
        float top;
        float fall;
    };
    struct Overlay {
        Ramp ramp;
        float& alpha;
        engine::Ref<engine::Image> image = {};
        engine::SequenceHandle running = {};

        void SetAlpha(float level);
    };

    void onEnable() override;
    void onFirstFrame() override { ResetDissolveCanvas(); }

    void TurnOnHurtEffect(float /*damage*/) { Flash(hurt); }
    void TurnOnOnceEffect() { Flash(recovery); }
    void TurnOnPauseEffect(bool isPaused) { Veil(pause, isPaused); }
    void TurnOnDissolveEffect() { Veil(dissolve, true); }
    void ResetDissolveCanvas();
    void EnableHalfSightCanvas() { Veil(halfSight, true); }
    void DisableHalfSightCanvas() { Veil(halfSight, false); }
    void BlinkEffectOn() { restart(blink, CoruBlink(0.0f, 1.0f)); }
    void BlinkEffectOff() { restart(blink, CoruBlink(1.0f, 0.0f)); }

    /// Up and down again. Flashes that overlap share the overlay's alpha.
    void Flash(Overlay& overlay);
    /// Up to stay, or down; either ends the other.
    void Veil(Overlay& overlay, bool on);
    engine::Sequence CoruFlash(Overlay* overlay);
    engine::Sequence CoruRise(Overlay* overlay);
    engine::Sequence CoruFall(Overlay* overlay);
    engine::Sequence CoruBlink(float from, float to);

    Overlay hurt{.ramp = {0.2f, 0.8f, 0.01f}, .alpha = secondsHurtImgHide};
    Overlay recovery{.ramp = {0.1f, 0.6f, 0.005f}, .alpha = secondsOnceImgHide};
    Overlay pause{.ramp = {0.5f, 0.4f, 0.1f}, .alpha = secondsPauseImgHide};
    Overlay dissolve{.ramp = {0.01f, 2.0f, 0.02f}, .alpha = dissolveLevel};
    Overlay halfSight{.ramp = {0.05f, 1.0f, 0.05f}, .alpha = halfSightHide};
    engine::SequenceHandle blink;
};

}  // namespace Tolvane
