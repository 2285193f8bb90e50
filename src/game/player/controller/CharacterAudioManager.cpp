/*
 * Plays the player's footsteps, blows and other one-shot sounds, and the noises of changing
 * floors. A poll every frame picks the gait from states and counts time towards the next step,
 * while events from playerMaster and the game master set off the rest. Walking and running have
 * two sources each, so a step can start while the previous one still sounds. Sounds end up in
 * PlayOn, for a given source, or PlayAt, for a point in space; both do nothing if the clip list is
 * empty.
 */
#include "game/player/controller/CharacterAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Register.h"
#include "game/core/Tags.h"
#include "game/player/PlayerSounds.h"

using namespace engine;

namespace Kestrune {

REGISTER_COMPONENT(CharacterAudioManager);

namespace {
using Self = CharacterAudioManager;

constexpr float kFinisherLoudness = 4.0f;
constexpr float kDoorClosesAfter = 1.0f;  // seconds

// clips is a pointer to a member, so the table can be constant and still name lists that belong to
// an instance.
struct OnceSound {
    std::string_view name;
    Self::Clips Self::* clips;
    float volume;
    bool onEffectsSource = false;
};

constexpr OnceSound kOnceSounds[] = {
    {playerSounds::VaultSound, &Self::vaultSound, 0.2f},
    {playerSounds::DodgeSound, &Self::dodgeSound, 0.2f},
    {playerSounds::EnemyGunHitSound, &Self::enemyGunHitClips, 0.5f, true},
    {playerSounds::EnemyDustyHitSound, &Self::enemyDustyHitClips, 0.5f, true},
    {playerSounds::EnemyHeadShotSound, &Self::enemyHeadShotClips, 1.0f},
    {playerSounds::FlashLightSound, &Self::flashLightSoundClips, 0.5f},
    {playerSounds::PlayerHitUpperSound, &Self::hitUpperClips, 0.5f},
    {playerSounds::PlayerHitBodySound, &Self::hitBodyClips, 0.5f},
    {playerSounds::FinishStrikeSound, &Self::hitBodyClips, 1.0f},
    {playerSounds::CrouchSound, &Self::crouchClips, 0.1f},
    {playerSounds::DetectSound, &Self::detectClips, 0.2f},
    {playerSounds::PlayerChokeSound, &Self::chokeClips, 0.4f},
};

// Null means that both sources are busy; PlayOn then drops the sound.
Self::Source IdleOf(Self::Source first, Self::Source second) {
    if (!first->isPlaying()) return first;
    return second->isPlaying() ? nullptr : second;
}

void Silence(Self::Source first, Self::Source second) {
    first->stop();
    second->stop();
}
}  // namespace

void CharacterAudioManager::onEnable() {
    camTrans = findTagged(tags::MainCamera);
    listen(GameMaster()->EventExitingEnd, &Self::ExitOpenDoorSound);
    listen(playerMaster->EventPunchHit, &Self::PlayPunchStrikeSound);
    listen(playerMaster->EventPlayerOnceSound, &Self::PlayerOnceSound);
    // The poll is kept in footsteps so that enabling again restarts it; two polls at once would
    // advance footStepTimer twice a frame.
    restart(footsteps, Poll(nextFrame(), &Self::SoundMovement));
}

// --- Footsteps ---

void CharacterAudioManager::SoundMovement() {
    if (GameMaster()->isExiting) {
        SoundStairs();
    } else if (!GameMaster()->isPaused && !GameMaster()->isMoveStop) {
        SoundFootsteps();
    }
}

void CharacterAudioManager::SoundStairs() {
    Tolvane::GameManager_Master& game = *GameMaster();
    if (IsStepDue(sprintThreshold)) {
        // The volume grows as the gap between pastFloor and currentFloor closes: floors 5 and 2
        // give 1/3, floors 5 and 4 give 1. The minimum of 1 avoids a division by zero when they
        // are equal.
        const int floorsLeft = std::max(std::abs(game.currentFloor - game.pastFloor), 1);
        game.exitingVol = 1.0f / static_cast<float>(floorsLeft);
        PlayExitingSound(game.exitingVol);
    }

    exitNpcScreamStepTimer += deltaTime();
    if (exitNpcScreamStepTimer > exitNpcScreamThreshold) {
        exitNpcScreamThreshold = variation.range(0.5f, 1.5f);
        exitNpcScreamStepTimer = 0.0f;
        ExitNpcScreamSound(game.exitingVol);
    }
}

void CharacterAudioManager::SoundFootsteps() {
    // The order is the priority: walk wins over isSprint if both are set, and canAction is asked
    // only after the gaits and the choke, so those still sound while it is false.
    if (states->walk) {
        Walk(walkThreshold);
    } else if (states->crouching || states->aiming || states->recovery) {
        Walk(crouchThreshold);
    } else if (states->isSprint) {
        Run(sprintThreshold, sprintVolume);
    } else if (states->chokeLoop) {
        BreatheInChoke();
    } else if (!states->canAction) {
        Silence(runStep1, runStep2);
        Silence(walkStep1, walkStep2);
    } else {
        Run(runThreshold, runVolume);
    }
}

void CharacterAudioManager::Walk(float interval) {
    if (!IsSteering()) {
        Silence(walkStep1, walkStep2);
    } else if (IsStepDue(interval)) {
        PlayFootSound();
    }
}

void CharacterAudioManager::Run(float interval, float volume) {
    if (!IsSteering()) {
        Silence(runStep1, runStep2);
    } else if (IsStepDue(interval)) {
        PlayRunSound(volume);
    }
}

void CharacterAudioManager::BreatheInChoke() {
    if (time().now <= nextSound) return;
    nextSound = time().now + variation.range(0.4f, 1.0f);
    playerMaster->CallEventPlayerOnceSound(playerSounds::PlayerChokeSound);
}

bool CharacterAudioManager::IsStepDue(float interval) {
    // The gaits share this timer, so time gathered in one counts towards the first step of the
    // next. It is reset before a source is sought, so a step dropped for want of one waits a whole
    // interval.
    footStepTimer += deltaTime();
    if (footStepTimer <= interval) return false;
    footStepTimer = 0.0f;
    return true;
}

bool CharacterAudioManager::IsSteering() const {
    return states->horizontal != 0.0f || states->vertical != 0.0f;
}

void CharacterAudioManager::PlayRunSound(float runVol) {
    PlayOn(IdleOf(runStep1, runStep2), runStepClips, runVol);
}

void CharacterAudioManager::PlayExitingSound(float runVol) {
    PlayOn(IdleOf(runStep1, runStep2), exitingStepClips, runVol);
}

void CharacterAudioManager::PlayFootSound() {
    // The source's own volume is handed back to it, so walking leaves it unchanged; the test for
    // null must come before that read.
    if (const Source source = IdleOf(walkStep1, walkStep2)) PlayOn(source, walkStepClips, source->volume);
}

// --- One-shot sounds ---

void CharacterAudioManager::PlayerOnceSound(std::string_view sName) {
    // The swing is handled apart because a finisher changes its volume; names missing from the
    // table are ignored.
    if (sName == playerSounds::PunchingSound)
        return PlayAt(position(), punchSwingSound, BlowVolume(punchSwingVolume));

    const auto* sound = std::ranges::find(kOnceSounds, sName, &OnceSound::name);
    if (sound == std::end(kOnceSounds)) return;
    if (sound->onEffectsSource) {
        PlayOn(effectsSource, this->*sound->clips, sound->volume);
    } else {
        PlayAt(position(), this->*sound->clips, sound->volume);
    }
}

void CharacterAudioManager::PlayPunchStrikeSound(Ref<Object> colTransform) {
    PlayAt(colTransform->position(), punchStrikeSound, BlowVolume(punchStrikeVolume));
}

float CharacterAudioManager::BlowVolume(float volume) const {
    // PlayAt caps the result at 1: 0.2 becomes 0.8, but 0.3 becomes 1 rather than 1.2.
    return states->finished ? volume * kFinisherLoudness : volume;
}

// --- Arriving on a floor ---

void CharacterAudioManager::ExitOpenDoorSound() {
    if (GameMaster()->isResumeStart) return;
    if (GameMaster()->isUseElevator) {
        PlayAtCamera(exitOpenElevatorAudioClips, 0.4f);
    } else {
        PlayAtCamera(exitDoorPushAudioClips, 1.0f);
        PlayAtCamera(exitOpenDoorAudioClips, 1.0f);
    }
    start(ExitCloseDoorSound());
}

Sequence CharacterAudioManager::ExitCloseDoorSound() {
    co_await seconds(kDoorClosesAfter);
    // isUseElevator is read again after the wait, so its value at that moment picks the sounds.
    if (GameMaster()->isUseElevator) {
        PlayAtCamera(exitCloseElevatorAudioClips, 1.0f);
    } else {
        PlayAtCamera(playerBreathAudioClips, 0.2f);
        PlayAtCamera(exitCloseDoorAudioClips, 1.0f);
    }
}

void CharacterAudioManager::ExitNpcScreamSound(float screamVol) {
    // An exitingVol of 1 gives a scream at 0.1; the cap of 0.5 is reached from 5 upwards.
    PlayAtCamera(exitNpcScreamAudioClips, std::min(screamVol * 0.1f, 0.5f));
}

// --- Playing ---

void CharacterAudioManager::PlayOn(Source source, const Clips& clips, float volume) {
    if (!source || clips.empty()) return;
    source->clip = variation.pick(clips);
    source->volume = volume;
    source->play();
}

void CharacterAudioManager::PlayAt(Vec3 point, const Clips& clips, float volume) {
    if (!clips.empty()) audio().playAt(variation.pick(clips), point, saturate(volume));
}

void CharacterAudioManager::PlayAtCamera(const Clips& clips, float volume) {
    PlayAt(camTrans->position(), clips, volume);
}

}  // namespace Kestrune
