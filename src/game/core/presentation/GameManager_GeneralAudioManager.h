#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"
#include "game/core/GameComponent.h"

namespace engine {
class AudioSource;
}

namespace Tolvane {

/// Chooses and fades the music from the state of the game, and plays the game-wide one-shot sounds.
class GameManager_GeneralAudioManager : public GameComponent {
public:
    float bgmVol = 0.0f;     ///< the setting: where every fade ends
    float temBgmVol = 0.0f;  ///< how far the menu music or the ambience has faded in
    float pastVol = 0.0f;    ///< how far the last battle track got; it fades out from there

    engine::Clip ambientNorSoundClips, ambientFogSoundClips, ambientLastDaySoundClips;
    engine::Clip battleNorSoundClips, battleNorPursueSoundClips;
    engine::Clip battleFogSoundClips, battleFogPursueSoundClips, battleLastDayPursueSoundClips;

    engine::Clip battleEndNorSoundClips, battleEndFogSoundClips;
    engine::Clip errorSoundClips, clickSoundClips, closeSoundClips, mainClickSoundClips;
    engine::Clip experienceMaxSoundClips, levelUpSoundClips;
    engine::Clip makeKitSoundClips, makeItemSoundClips, autoShotSoundClips;
    engine::Clip battlePursueStartSoundClips, battlePursueEndSoundClips;
    std::vector<engine::Clip> restSoundClips;

    FIELDS(bgmVol, temBgmVol, pastVol, ambientNorSoundClips, ambientFogSoundClips, ambientLastDaySoundClips,
           battleNorSoundClips, battleNorPursueSoundClips, battleFogSoundClips, battleFogPursueSoundClips,
           battleLastDayPursueSoundClips, battleEndNorSoundClips, battleEndFogSoundClips, errorSoundClips,
           clickSoundClips, closeSoundClips, mainClickSoundClips, experienceMaxSoundClips, levelUpSoundClips,
           makeKitSoundClips, makeItemSoundClips, autoShotSoundClips, battlePursueStartSoundClips,
           battlePursueEndSoundClips, restSoundClips)

private:
    using Source = engine::Ref<engine::AudioSource>;

    void onEnable() override;
    void onFirstFrame() override { ChangeBgm(); }

    void ChangeBgm();
    void ChangeBattleBgm();
    void PlayAlone(Source source, const engine::Clip& clip);
    void CrossFade(Source incoming, Source outgoing, const engine::Clip& clip);
    void StopAllBut(Source spared) const;
    engine::Sequence CoruFadeIn(Source source);
    engine::Sequence CoruCrossFade(Source incoming, Source outgoing);
    engine::Sequence FadeStep();

    void GameManagerOnceSound(std::string_view sName) const;
    void PlayOnce(const engine::Clip& clip, float volume) const;

    Source mainBgm, ambientBgm, battleNorBgm, battlePursueBgm;
    engine::SequenceHandle fade;
};

}  // namespace Tolvane
