#pragma once

#include "game/core/GameComponent.h"

namespace engine {
class CameraQuake;
}

namespace Kestrune {

/// The sway of a hand-held camera, as strong as InputHandler says, and the quake of blasts and takedowns.
/// It overwrites its object's local pose, so it belongs on the main camera.
class ShakeCamera : public Tolvane::GameComponent {
public:
    float positionShakeSpeed = 0.1f;  ///< 0 or less holds the camera where it is
    engine::Vec3 positionShakeRange{0.1f};
    float noiseRate = 1.0f;  ///< changes of direction a second at a speed of 1
    float noiseGain = 1.0f;  ///< metres at a range of 1
    FIELDS(positionShakeSpeed, positionShakeRange, noiseRate, noiseGain)

    void SetFXEarthQuake(float quakeSpeed, float quakeTime);

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override { start(CoruShakeCamera()); }
    engine::Sequence CoruShakeCamera();
    engine::Sequence CoruFXEarthQuake(float quakeTime);

    engine::Ref<engine::CameraQuake> fXEarthQuake;
    engine::Vec3 restPosition = engine::kZero;
};

/// Runs the filter at that speed, or switches it off at 0. A missing filter is skipped.
void SetQuake(engine::Ref<engine::CameraQuake> quake, float speed);

}  // namespace Kestrune
