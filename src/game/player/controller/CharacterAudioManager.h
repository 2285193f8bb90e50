#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"
#include "game/player/PlayerComponent.h"

namespace engine {
class AudioSource;
}

namespace Kestrune {

/// The player's footsteps, one-shot sounds (PlayerSounds.h) and the sounds of a floor change.
/// Each sound is drawn at random from its list.
class CharacterAudioManager : public Tolvane::PlayerComponent {
public:
    using Clips = std::vector<engine::Clip>;
    using Source = engine::Ref<engine::AudioSource>;

    // Seconds between steps.
    float walkThreshold = 0.0f;
    float crouchThreshold = 0.0f;  ///< also while aiming or using a kit
    float runThreshold = 0.0f;
    float sprintThreshold = 0.0f;         ///< also on the stairs
    float exitNpcScreamThreshold = 0.0f;  ///< seconds until the next scream on the stairs

    float runVolume = 0.0f;
    float sprintVolume = 0.0f;
    float punchSwingVolume = 0.5f;
    float punchStrikeVolume = 0.5f;

    Source runStep1, runStep2, walkStep1, walkStep2;  ///< in pairs, so that a step may ring into the next
    Source effectsSource;                             ///< bullet hits, each of which cuts off the last

    Clips runStepClips, walkStepClips, exitingStepClips;
    Clips flashLightSoundClips, crouchClips, detectClips, vaultSound, dodgeSound;
    Clips enemyGunHitClips, enemyDustyHitClips, enemyHeadShotClips;
    Clips hitUpperClips, hitBodyClips, chokeClips, punchSwingSound, punchStrikeSound;
    Clips exitDoorPushAudioClips, exitOpenDoorAudioClips, exitCloseDoorAudioClips;
    Clips exitOpenElevatorAudioClips, exitCloseElevatorAudioClips;
    Clips exitNpcScreamAudioClips, playerBreathAudioClips;

    float footStepTimer = 0.0f;  ///< seconds since the last step, and since the last scream
    float exitNpcScreamStepTimer = 0.0f;
    float nextSound = 0.0f;  ///< game time of the next breath in a choke

    FIELDS(walkThreshold, crouchThreshold, runThreshold, sprintThreshold, exitNpcScreamThreshold, runVolume,
           sprintVolume, punchSwingVolume, punchStrikeVolume, runStep1, runStep2, walkStep1, walkStep2,
           effectsSource, runStepClips, walkStepClips, exitingStepClips, flashLightSoundClips, crouchClips,
           detectClips, vaultSound, dodgeSound, enemyGunHitClips, enemyDustyHitClips, enemyHeadShotClips,
           hitUpperClips, hitBodyClips, chokeClips, punchSwingSound, punchStrikeSound, exitDoorPushAudioClips,
           exitOpenDoorAudioClips, exitCloseDoorAudioClips, exitOpenElevatorAudioClips,
           exitCloseElevatorAudioClips, exitNpcScreamAudioClips, playerBreathAudioClips, footStepTimer,
           exitNpcScreamStepTimer, nextSound)

    void PlayerOnceSound(std::string_view sName);

private:
    void onEnable() override;

    void SoundMovement();
    void SoundStairs();
    void SoundFootsteps();
    void Walk(float interval);
    void Run(float interval, float volume);
    void BreatheInChoke();
    /// Advances the step timer; true once in each interval.
    bool IsStepDue(float interval);
    bool IsSteering() const;
    void PlayRunSound(float runVol);
    void PlayExitingSound(float runVol);
    void PlayFootSound();

    void PlayPunchStrikeSound(engine::Ref<engine::Object> colTransform);
    float BlowVolume(float volume) const;

    void ExitOpenDoorSound();
    engine::Sequence ExitCloseDoorSound();
    void ExitNpcScreamSound(float screamVol);

    void PlayOn(Source source, const Clips& clips, float volume);
    void PlayAt(engine::Vec3 point, const Clips& clips, float volume);
    void PlayAtCamera(const Clips& clips, float volume);

    engine::Ref<engine::Object> camTrans;
    engine::SequenceHandle footsteps;
    engine::Random variation;
};

}  // namespace Kestrune
