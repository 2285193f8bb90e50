/*
 * Keeps the fog of the floors moving and shows the result. The hub, Hall_Master, holds the shared
 * state: the current and maximum fog of each floor and whether this floor's fog is full. An
 * increase event raises every floor at once, a deduction event lowers the one it names, and both
 * end by redrawing the gauge and the elevator panel's bars. Crossing the maximum on this floor
 * runs the switch once, with its sound, shake and screen fade, while the hub's full fog event
 * repeats at each further increase. Hall_FogFull hangs on that repeated event and hurts the
 * player's mind each time.
 */
#include "game/floors/Hall_Fog.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/CameraEffects.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager_Language.h"
#include "game/floors/GameManager_ToggleFloorUI.h"
#include "game/floors/Hall_Master.h"
#include "game/floors/Stage_Master.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Hall_Fog);
REGISTER_COMPONENT(Hall_FogFull);

namespace {
constexpr float kAlarmShare = 0.9f;
constexpr float kAlarmVolume = 0.05f;
constexpr float kAlarmFlashSeconds = 0.5f;
constexpr float kReviveDeduction = 100.0f;

constexpr float kSwitchVolume = 0.5f;
constexpr float kQuakeSpeed = 50.0f;
constexpr float kFullQuakeSeconds = 1.0f;
constexpr float kClearQuakeSeconds = 3.0f;
// Both fades step once a frame, so their length follows the frame rate. With maxFogAlpha at 0.5,
// fading in takes about 10 frames and fading out about 50.
constexpr float kFadeInPerFrame = 0.05f;
constexpr float kFadeOutPerFrame = 0.01f;
// A bar would be filled by 100 units of fog, so a maximum of 80 fills its bar to 0.8.
constexpr float kBarPerFog = 0.01f;
constexpr float kTextSteps = 100.0f;  ///< in one unit of fog

constexpr std::array kMindDamageByBand{0.1f, 0.5f, 1.0f, 1.5f, 2.0f};
constexpr float kCoughSeconds = 0.1f;

constexpr std::string_view kGauge = "CanvasTodayDate/PanelFog";
constexpr std::string_view kCurrentBar = "ImageCurrentFogBar";
constexpr std::string_view kMaxBar = "ImageMaxFogBar";
}  // namespace

void Hall_Fog::onEnable() {
    hallMaster = get<Hall_Master>();
    fogAudioSource = object().find<AudioSource>("AudioHall/SoundHall");
    listen(hallMaster->EventHallFogDeduction, &Hall_Fog::DeductFog);
    listen(hallMaster->EventHallFogIncrease, &Hall_Fog::IncreaseFog);
    listen(GameMaster()->EventPlayerRespawn, &Hall_Fog::PlayerRespawnDeductFog);
}

// --- Rise and fall ---

void Hall_Fog::IncreaseFog(std::string_view hallFloor, float dateTime) {
    // The named floor does not limit the rise. It only tells which floor may sound the alarm and
    // switch full fog on.
    for (std::size_t i = 0; i < floors::Count; ++i) {
        float& fog = hallMaster->currentFog[i];
        const auto most = static_cast<float>(hallMaster->maxFog[i]);
        const bool isHere = floors::All[i] == hallFloor;

        fog += dateTime;
        // With a maximum of 80 the alarm starts at 72. Once full fog is on, the flag keeps it
        // silent.
        if (isHere && !hallMaster->isFogFull && fog >= kAlarmShare * most) SoundAlarm();
        if (fog < most) continue;
        FloorBar(i, kCurrentBar).color = colors::red;
        if (isHere) KeepFogFull();
        // The cap keeps ticks from piling up above the maximum. Without it, a deduction after a
        // long time at full fog might not bring the value below the maximum, and full fog would
        // stay on.
        fog = most;
    }
    SetFogUI();
}

void Hall_Fog::SoundAlarm() {
    // Ticks that come while the source is busy are dropped, so the alarm does not start over
    // itself.
    if (fogAudioSource->isPlaying()) return;
    fogAudioSource->playOnce(fogAlarmSoundClips, kAlarmVolume);
    SetFogFullColor(true);
    // The fog may have filled during the flash, so the colour goes back to what the flag says by
    // then and not simply to white.
    after(seconds(kAlarmFlashSeconds), [this] { SetFogFullColor(hallMaster->isFogFull); });
}

void Hall_Fog::KeepFogFull() {
    // The sound, the shake and the message belong to the change alone. The event below is raised
    // at every call, because the damage to the player depends on its repetition.
    if (!hallMaster->isFogFull) {
        SwitchFogFull(true);
        ShowMessage(Texts().TextFunctionFullFog);
    }
    hallMaster->CallEventFogFullOn();
    SetFogFullColor(true);
}

// The result never falls below zero, and a name that matches no floor changes no fog. With fog and
// maximum both at 80, a deduction of 5 leaves 75, which is enough to end full fog.
void Hall_Fog::DeductFog(std::string_view hallFloor, float fuseValue) {
    for (std::size_t i = 0; i < floors::Count; ++i) {
        if (floors::All[i] != hallFloor) continue;
        float& fog = hallMaster->currentFog[i];
        fog = std::max(fog - fuseValue, 0.0f);
        if (fog >= static_cast<float>(hallMaster->maxFog[i])) continue;
        FloorBar(i, kCurrentBar).color = colors::white;
        if (hallMaster->isFogFull) SwitchFogFull(false);
        hallMaster->CallEventFogFullOff();
        SetFogFullColor(false);
    }
    SetFogUI();
}

// Goes through the hub's event instead of changing the fog here, so that every listener learns of
// it; DeductFog is one of them. The 100 units exceed the highest maximum that Hall_Master draws,
// 99, so fog capped at such a maximum drops to zero.
void Hall_Fog::PlayerRespawnDeductFog() const {
    hallMaster->CallEventHallFogDeduction(hallMaster->_hallFloor, kReviveDeduction);
}

// --- The switch ---

void Hall_Fog::SwitchFogFull(bool full) {
    // The flag must change first: the sound, the length of the shake and the event that follow are
    // all chosen or raised after it, and FogFullChangeSoundPlay reads it. Both fades share one
    // handle, so a new one takes the place of one still running and they do not fight over the
    // same alpha.
    hallMaster->isFogFull = full;
    FogFullChangeSoundPlay();
    restart(screenFade, full ? CoruFogFullEnable() : CoruFogFullDisable());
}

void Hall_Fog::FogFullChangeSoundPlay() {
    const bool full = hallMaster->isFogFull;
    const float quakeTime = full ? kFullQuakeSeconds : kClearQuakeSeconds;
    fogAudioSource->playOnce(full ? fogFullOnSoundClips : fogFullOffSoundClips, kSwitchVolume);
    GameMaster()->CallEventCamShakeFX(kQuakeSpeed, quakeTime);
    start(CoruFogFullCamShake(quakeTime));
    GameMaster()->CallEventChangeBgmSound();
}

Sequence Hall_Fog::CoruFogFullCamShake(float shakeTime) {
    const auto postEffect = findTagged<PostEffect>(tags::MainCamera);
    if (!postEffect) co_return;
    co_await nextFrame();
    postEffect->blur = true;
    co_await seconds(shakeTime);
    postEffect->blur = false;
}

Sequence Hall_Fog::CoruFogFullEnable() {
    const auto screenFog = findTagged<ScreenFog>(tags::MainCamera);
    screenFog->alpha = 0.0f;
    screenFog->setEnabled(true);
    while (screenFog->alpha < maxFogAlpha) {
        co_await nextFrame();
        screenFog->alpha = std::min(screenFog->alpha + kFadeInPerFrame, maxFogAlpha);
    }
}

Sequence Hall_Fog::CoruFogFullDisable() {
    const auto screenFog = findTagged<ScreenFog>(tags::MainCamera);
    // Starts from the full value even if the fade in was cut short. The last step can take alpha
    // to zero or below, which does no harm as the effect is then switched off and the next fade in
    // starts again from zero.
    screenFog->alpha = maxFogAlpha;
    while ((screenFog->alpha -= kFadeOutPerFrame) > 0.0f) co_await nextFrame();
    screenFog->setEnabled(false);
}

// --- Display ---

void Hall_Fog::SetFogUI() const {
    // The gauge decides for the whole display: without its text, the bars of the elevator panel
    // are not refreshed either.
    const auto fogText = FindUI<Label>(concat(kGauge, "/FogText"));
    if (!fogText) return;
    const std::size_t here = hallMaster->FloorIndex();
    // Rounded, or the sum of many small ticks would read 0.8000001.
    fogText->text = toText(std::round(hallMaster->currentFog[here] * kTextSteps) / kTextSteps);
    Slider& fogSlider = *FindUI<Slider>(concat(kGauge, "/FogSlider"));
    fogSlider.setMaxValue(static_cast<float>(hallMaster->maxFog[here]));
    fogSlider.setValue(hallMaster->currentFog[here]);

    for (std::size_t i = 0; i < floors::Count; ++i) {
        FloorBar(i, kCurrentBar).fill = hallMaster->currentFog[i] * kBarPerFog;
        FloorBar(i, kMaxBar).fill = static_cast<float>(hallMaster->maxFog[i]) * kBarPerFog;
    }
}

void Hall_Fog::SetFogFullColor(bool full) const {
    if (const auto fill = FindUI<Image>(concat(kGauge, "/FogSlider/Fill Area/Fill")))
        fill->color = full ? colors::red : colors::white;
}

// Nothing is checked on the way, so the button of each floor must have an image for both bar
// names.
Image& Hall_Fog::FloorBar(std::size_t floor, std::string_view name) const {
    return *OnGameManager<GameManager_ToggleFloorUI>()->FloorButton(floor)->find<Image>(name);
}

// --- Harm ---

void Hall_FogFull::onEnable() {
    listen(get<Hall_Master>()->EventFogFullOn, &Hall_FogFull::FogFullOn);
}

void Hall_FogFull::FogFullOn() {
    if (!Player()) return;
    // Worked out again at each tick, so that a change of day counts while the fog stays full.
    SetTodayApplyNum();
    OnPlayer<Player_Master>()->CallEventPlayerMindDamage(fogDamage);
    const auto states = OnPlayer<Kestrune::StateManager>();
    states->breathHit = true;
    after(seconds(kCoughSeconds), [states] { states->breathHit = false; });
}

void Hall_FogFull::SetTodayApplyNum() {
    // Bands count from 1 and the table from 0, so band 3 reads index 2 and gives 1.0. Band 0
    // leaves the last damage in place, and a band above 5 makes at() throw.
    if (const int band = TodayBand()) fogDamage = kMindDamageByBand.at(static_cast<std::size_t>(band - 1));
}

}  // namespace Tolvane
