/*
 * Sways the camera by adding smooth noise to the rest position read at creation, and runs a quake
 * filter found on the main camera for a limited time. The two are independent: the sway is an
 * endless sequence started on the first frame, the quake answers an event of the game master.
 */
#include "game/player/controller/ShakeCamera.h"

#include "engine/math/Noise.h"
#include "engine/render/CameraEffects.h"
#include "engine/scene/Register.h"
#include "game/core/Tags.h"

using namespace engine;

namespace Kestrune {

REGISTER_COMPONENT(ShakeCamera);

namespace {
constexpr float kFastestQuake = 50.0f;
}

void ShakeCamera::onCreate() {
    restPosition = object().localPosition();
    fXEarthQuake = findTagged<CameraQuake>(tags::MainCamera);
}

void ShakeCamera::onEnable() {
    listen(GameMaster()->EventCamShakeFX, &ShakeCamera::SetFXEarthQuake);
}

Sequence ShakeCamera::CoruShakeCamera() {
    float noisePosition = 0.0f;
    co_await nextFrame();
    while (true) {
        co_await nextFrame();
        if (time().scale <= 0.0f || positionShakeSpeed <= 0.0f) continue;
        // The phase is accumulated rather than computed from the clock, so a change of
        // `positionShakeSpeed` alters the pace without making the camera jump.
        noisePosition += deltaTime() * positionShakeSpeed * noiseRate;
        object().setLocalPose(restPosition + smoothNoise(noisePosition) * positionShakeRange * noiseGain,
                              euler(positionShakeRange));
    }
}

void ShakeCamera::SetFXEarthQuake(float quakeSpeed, float quakeTime) {
    // A request of 80 runs at 50, one of 20 stays at 20.
    SetQuake(fXEarthQuake, std::min(quakeSpeed, kFastestQuake));
    start(CoruFXEarthQuake(quakeTime));
}

Sequence ShakeCamera::CoruFXEarthQuake(float quakeTime) {
    co_await seconds(quakeTime);
    SetQuake(fXEarthQuake, 0.0f);
}

void SetQuake(Ref<CameraQuake> quake, float speed) {
    if (!quake) return;
    quake->speed = speed;
    quake->setEnabled(speed > 0.0f);
}

}  // namespace Kestrune
