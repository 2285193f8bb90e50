/*
 * Chooses the background music from the state of the game and fades it in, and plays short sounds
 * by name. ChangeBgm() looks at the hub, the hall and the date, then either starts one track alone
 * or cross-fades between the two battle tracks. The fades share one handle, so a new one replaces
 * the one that is running; `temBgmVol` and `pastVol` carry the volume they have reached. Short
 * sounds have a source of their own and leave the music alone.
 */
#include "game/core/presentation/GameManager_GeneralAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Register.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/floors/Hall_Master.h"

namespace Tolvane {
namespace {

using Self = GameManager_GeneralAudioManager;

// Volume gained or lost in one step of a fade.
constexpr float kCalmRise = 0.01f;
constexpr float kBattleRise = 0.001f;
// Five times the rise, so the old track is silent long before the new one is at full volume.
constexpr float kBattleFall = 0.005f;
constexpr float kStepSeconds = 0.01f;

// Points at a member and not at a clip, so that one constant table can serve clips that belong to
// the component.
struct OnceSound {
    std::string_view name;
    engine::Clip Self::* clip;
    float volume;
};
// The rest and battle-end sounds are absent because their clips are chosen at the moment of
// playing.
constexpr OnceSound kOnceSounds[] = {
    {gameSounds::ErrorSound, &Self::errorSoundClips, 0.4f},
    {gameSounds::ClickSound, &Self::clickSoundClips, 0.4f},
    {gameSounds::CloseSound, &Self::closeSoundClips, 0.2f},
    {gameSounds::ExperienceMax, &Self::experienceMaxSoundClips, 0.5f},
    {gameSounds::PlayerLevelUp, &Self::levelUpSoundClips, 1.0f},
    {gameSounds::MakeKit, &Self::makeKitSoundClips, 0.5f},
    {gameSounds::MakeItem, &Self::makeItemSoundClips, 0.5f},
    {gameSounds::AutoShot, &Self::autoShotSoundClips, 0.2f},
    {gameSounds::BattlePursueStart, &Self::battlePursueStartSoundClips, 0.1f},
    {gameSounds::BattlePursueEnd, &Self::battlePursueEndSoundClips, 0.1f},
    {gameSounds::MainClickSound, &Self::mainClickSoundClips, 0.5f},
};
constexpr float kRestVolume = 0.2f;
constexpr float kBattleEndVolume = 0.5f;

// Without a hall, as in the menu, there is no fog.
bool IsFogFull() {
    return Hall_Master::_instance && Hall_Master::_instance->isFogFull;
}

bool IsEscapeDay() {
    return GameManager_TodayDate::_instance->IsEscapeDay();
}

}  // namespace

REGISTER_COMPONENT(GameManager_GeneralAudioManager);

void GameManager_GeneralAudioManager::onEnable() {
    mainBgm = object().find<engine::AudioSource>("AudioStuffMain/AudioMainBgm");
    ambientBgm = object().find<engine::AudioSource>("AudioStuffMain/AudioAmbientBgm");
    battleNorBgm = object().find<engine::AudioSource>("AudioStuffMain/AudioBattleNorBgm");
    battlePursueBgm = object().find<engine::AudioSource>("AudioStuffMain/AudioBattlePursueBgm");

    GameManager_Master& master = *GameMaster();
    // The events share a handler that looks at the current state and not at which event came, so
    // the hub's flags must be set before the event is raised.
    for (auto* event : {&master.EventBattleStart, &master.EventBattleEnd, &master.EventChangeBgmSound,
                        &master.EventCheckGameComplete})
        listen(*event, &Self::ChangeBgm);
    listen(master.EventGameManagerOnceSound, &Self::GameManagerOnceSound);
}

// The order of the tests is the priority: a finished game outranks a battle, and a battle outranks
// the escape day and the fog.
void GameManager_GeneralAudioManager::ChangeBgm() {
    if (!Hall_Master::_instance) {
        // A track that is already playing goes on, so a repeated event does not start it again.
        if (!mainBgm->isPlaying()) PlayAlone(mainBgm, mainBgm->clip);
    } else if (GameMaster()->isEndGame) {
        // A cross-fade still waiting for its first frame would otherwise start a battle track
        // after the sources were stopped.
        fade.stop();
        StopAllBut(mainBgm);
        PlayGameSound(gameSounds::BattleEnd);
    } else if (GameMaster()->isBattle) {
        ChangeBattleBgm();
    } else if (IsEscapeDay()) {
        PlayAlone(ambientBgm, ambientLastDaySoundClips);
    } else {
        PlayAlone(ambientBgm, IsFogFull() ? ambientFogSoundClips : ambientNorSoundClips);
    }
}

void GameManager_GeneralAudioManager::ChangeBattleBgm() {
    // On the escape day the pursuit track plays whether or not anyone pursues, and the test below
    // keeps further events from restarting it.
    if (IsEscapeDay()) {
        if (!battlePursueBgm->isPlaying())
            CrossFade(battlePursueBgm, battleNorBgm, battleLastDayPursueSoundClips);
    } else if (GameMaster()->isNpcPursueCount > 0) {
        CrossFade(battlePursueBgm, battleNorBgm,
                  IsFogFull() ? battleFogPursueSoundClips : battleNorPursueSoundClips);
    } else {
        CrossFade(battleNorBgm, battlePursueBgm, IsFogFull() ? battleFogSoundClips : battleNorSoundClips);
    }
}

// The volume goes to zero before play(), so nothing is heard at the old level before the fade
// begins.
void GameManager_GeneralAudioManager::PlayAlone(Source source, const engine::Clip& clip) {
    StopAllBut(source);
    source->clip = clip;
    source->volume = temBgmVol = 0.0f;
    source->play();
    restart(fade, CoruFadeIn(source));
}

void GameManager_GeneralAudioManager::CrossFade(Source incoming, Source outgoing, const engine::Clip& clip) {
    incoming->clip = clip;
    // `pastVol` is the level the last cross-fade reached, so a fade cut short turns round from
    // there. If the old track had risen to 0.1, it is silent after about 20 steps, when the new
    // one is at 0.02.
    outgoing->volume = std::min(pastVol, bgmVol);
    restart(fade, CoruCrossFade(incoming, outgoing));
}

void GameManager_GeneralAudioManager::StopAllBut(Source spared) const {
    for (const Source& source : {mainBgm, ambientBgm, battleNorBgm, battlePursueBgm}) {
        if (source != spared) source->stop();
    }
}

engine::Sequence GameManager_GeneralAudioManager::CoruFadeIn(Source source) {
    co_await nextFrame();
    do {
        source->volume = temBgmVol = std::min(temBgmVol + kCalmRise, bgmVol);
        co_await FadeStep();
    } while (temBgmVol < bgmVol);
}

// The calm tracks stop at once and do not fade. With a `bgmVol` of 0.5, the outgoing track takes
// about 100 steps to fall and the incoming one about 500 to rise.
engine::Sequence GameManager_GeneralAudioManager::CoruCrossFade(Source incoming, Source outgoing) {
    co_await nextFrame();
    mainBgm->stop();
    ambientBgm->stop();
    incoming->volume = 0.0f;
    incoming->play();
    do {
        outgoing->volume = std::max(outgoing->volume - kBattleFall, 0.0f);
        // Recorded at each step, because the next CrossFade() may replace this sequence at any
        // wait.
        pastVol = incoming->volume = std::min(incoming->volume + kBattleRise, bgmVol);
        co_await FadeStep();
        if (outgoing->volume <= 0.0f) outgoing->stop();
    } while (incoming->volume < bgmVol);
}

// The extra frame means that a step takes at least one frame, so fades last longer at a low frame
// rate.
engine::Sequence GameManager_GeneralAudioManager::FadeStep() {
    co_await seconds(kStepSeconds);
    co_await nextFrame();
}

// The two sounds with a choice of clips come first, then the table. An empty rest list or an
// unknown name plays nothing.
void GameManager_GeneralAudioManager::GameManagerOnceSound(std::string_view sName) const {
    if (sName == gameSounds::PlayerRest) {
        if (!restSoundClips.empty()) PlayOnce(random().pick(restSoundClips), kRestVolume);
    } else if (sName == gameSounds::BattleEnd) {
        PlayOnce(IsFogFull() ? battleEndFogSoundClips : battleEndNorSoundClips, kBattleEndVolume);
    } else if (const auto* sound = std::ranges::find(kOnceSounds, sName, &OnceSound::name);
               sound != std::end(kOnceSounds)) {
        PlayOnce(this->*sound->clip, sound->volume);
    }
}

// StopAllBut() does not touch this source, which is why the battle-end sound can follow the
// silencing of the music.
void GameManager_GeneralAudioManager::PlayOnce(const engine::Clip& clip, float volume) const {
    object().find<engine::AudioSource>("AudioStuffMain/AudioOnce")->playOnce(clip, volume);
}

}  // namespace Tolvane
