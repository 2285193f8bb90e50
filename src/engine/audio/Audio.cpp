/*
 * Keeps a list of the clips that are sounding and brings the mixer's channels in line with it once
 * a frame. `playAt` and `play` both go through `begin`, which adds a `Playing`; `endFrame` counts
 * it down, passes on the source's current settings and drops it once it is over. The countdown
 * does not need a mixer, so `isPlaying` gives answers in a silent game too.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/World.h"

namespace engine {

struct Audio::Playing {
    Clip clip;
    float gain = 1.0f;
    Vec3 point = kZero;       ///< where it sounds if it has no source
    Ref<AudioSource> source;  ///< stops its clips before it dies
    bool isMainClip = false;
    float pitch = 1.0f;
    float secondsLeft = 0.0f;
    std::unique_ptr<Mixer::Channel> channel;

    // Reads `source` without a check, so a main clip must have one; `playAt` leaves `isMainClip`
    // false.
    bool loops() const { return isMainClip && source->loop; }

    Mixer::Settings settings() const {
        if (!source) return {gain, pitch, false, point};
        // Playing time is counted down by the pitch, so at zero or below a clip would never end.
        // At this limit one second of sound takes 20.
        constexpr float kLowestPitch = 0.05f;
        return {gain * source->volume, std::max(pitch * source->pitch, kLowestPitch), loops(),
                source->positional ? std::optional(source->position()) : std::nullopt};
    }
};

Audio& Component::audio() const {
    return world().system<Audio>();
}

// `mixer_` stays null both when no output is wanted and when none could be opened, so its users
// have to check it.
Audio::Audio(World& world, AudioOutput output) : System(world), notesStarts_(output != AudioOutput::Device) {
    if (output == AudioOutput::None) return;
    mixer_ = Mixer::open(output);
    if (!mixer_) log::warning("no sound device; the game will be silent");
}

// Defined here, where `Playing` is complete.
Audio::~Audio() = default;

void Audio::playAt(const Clip& clip, Vec3 position, float volume) {
    begin({.clip = clip, .gain = volume, .point = position});
}

void Audio::play(AudioSource& source, const Clip& clip, float gain, bool isMainClip) {
    begin({.clip = clip, .gain = gain, .source = source, .isMainClip = isMainClip});
}

void Audio::begin(Playing playing) {
    if (!playing.clip) return;
    // `vary` is in semitones either way: 12 gives a pitch between 0.5 and 2. It is drawn once per
    // start and must be set before `settings()` reads it.
    playing.pitch = std::exp2(variation_.range(-1.0f, 1.0f) * playing.clip->vary / 12.0f);
    playing.secondsLeft = playing.clip->duration();
    if (mixer_) playing.channel = mixer_->play(playing.clip, playing.settings());

    // Noted even without a mixer, so starts can be observed in silence.
    if (notesStarts_) started_.push_back(playing.clip.name());
    playing_.push_back(std::move(playing));
}

std::vector<std::string> Audio::takeStarted() {
    return std::exchange(started_, {});
}

std::vector<float> Audio::renderMix(float seconds) {
    return mixer_ ? mixer_->render(seconds) : std::vector<float>();
}

// Erasing an entry releases its channel too. Clips from `playAt` have no source and are not
// affected.
void Audio::stop(const AudioSource& source, bool mainClipOnly) {
    std::erase_if(playing_, [&](const Playing& playing) {
        return playing.source.get() == &source && (playing.isMainClip || !mainClipOnly);
    });
}

bool Audio::isPlaying(const AudioSource& source) const {
    return std::ranges::any_of(playing_, [&](const Playing& playing) {
        return playing.source.get() == &source && playing.secondsLeft > 0.0f;
    });
}

void Audio::setListener(Vec3 position, Quat rotation) {
    if (mixer_) Mixer::setListener(position, rotation);
}

void Audio::endFrame() {
    for (Playing& playing : playing_) {
        const Mixer::Settings settings = playing.settings();
        // Counts in seconds of the clip, not of the clock: at pitch 2 a clip of 3 seconds is over
        // after 1.5. Unscaled time keeps sounds running when the game slows down.
        playing.secondsLeft -= world().time().unscaledDelta * settings.pitch;
        // Adding the duration keeps the overshoot: a 2 second loop at -0.1 goes on from 1.9.
        if (settings.loop && playing.secondsLeft <= 0.0f) playing.secondsLeft += playing.clip->duration();

        if (playing.channel) {
            playing.channel->apply(settings);
        } else if (mixer_) {
            // The mixer gave no channel at the start, so it is asked again each frame.
            playing.channel = mixer_->play(playing.clip, settings);
        }
    }
    // The device may lag behind the frames, or have yet to start; it is left to finish.
    std::erase_if(playing_, [this](const Playing& playing) {
        return playing.secondsLeft <= 0.0f &&
               (!mixer_ || (playing.channel && playing.channel->hasFinished()));
    });
}

void Audio::sceneUnloaded() {
    playing_.clear();
}

}  // namespace engine
