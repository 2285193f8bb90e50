#pragma once

#include <string_view>

#include "engine/audio/Sound.h"
#include "game/core/GameComponent.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace Tolvane {

class Hall_Master;

/// Raises the fog of all floors with the day clock and shows it. On this floor it sounds the alarm near the
/// maximum, and switches full fog on and off.
class Hall_Fog : public GameComponent {
public:
    float maxFogAlpha = 0.0f;  ///< of the screen fog
    engine::Clip fogAlarmSoundClips;
    engine::Clip fogFullOnSoundClips;
    engine::Clip fogFullOffSoundClips;
    FIELDS(maxFogAlpha, fogAlarmSoundClips, fogFullOnSoundClips, fogFullOffSoundClips)

private:
    void onEnable() override;
    void onFirstFrame() override { SetFogUI(); }

    void IncreaseFog(std::string_view hallFloor, float dateTime);
    void DeductFog(std::string_view hallFloor, float fuseValue);
    void PlayerRespawnDeductFog() const;
    void SoundAlarm();
    void KeepFogFull();

    void SwitchFogFull(bool full);
    void FogFullChangeSoundPlay();
    engine::Sequence CoruFogFullCamShake(float shakeTime);
    engine::Sequence CoruFogFullEnable();
    engine::Sequence CoruFogFullDisable();

    void SetFogUI() const;
    void SetFogFullColor(bool full) const;
    /// A bar on that floor's button of the elevator panel.
    engine::Image& FloorBar(std::size_t floor, std::string_view name) const;

    engine::Ref<Hall_Master> hallMaster;
    engine::Ref<engine::AudioSource> fogAudioSource;
    engine::SequenceHandle screenFade;
};

/// Full fog wears the player's mind down, harder as the days pass.
class Hall_FogFull : public GameComponent {
public:
    float fogDamage = 0.0f;  ///< of one tick
    FIELDS(fogDamage)

private:
    void onEnable() override;

    void FogFullOn();
    void SetTodayApplyNum();
};

}  // namespace Tolvane
