/*
 * Turns clips into sound through OpenAL: open() sets up a device and a context, and play() hands
 * out a channel that owns one source. A clip's samples are synthesised on its first play, uploaded
 * to a buffer and shared by later channels of the same sound. Buffers, context and device belong
 * to the mixer. OpenAL will not delete a buffer that a source still uses, so channels must be
 * destroyed before the mixer.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/Synthesiser.h"

namespace engine {
namespace {

// Under OpenAL's default distance model a source keeps its full gain up to here and then falls
// off: 4 / 8, or half, at 8 metres.
constexpr float kFullVolumeDistance = 4.0f;  // metres; the camera hangs about this far behind the player
constexpr float kHeadroom = 0.7f;
/// How long a frame waits for a new clip's samples; a clip that takes longer starts a frame or two late.
constexpr std::chrono::milliseconds kLongestWait{2};

/// OpenAL is right-handed.
Vec3 mirrored(Vec3 vector) {
    return {vector.x, vector.y, -vector.z};
}

/// Without a sound card the drivers print a screenful of their own; our one warning says it all.
ALCdevice* openDeviceQuietly() {
    // Keeps a second handle on the real stderr so that it can be put back. The redirection holds
    // for the whole process, so it spans just the one call.
    const int log = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(log, STDERR_FILENO);
    close(nowhere);
    close(log);
    return device;
}

}  // namespace

Mixer::Channel::Channel(ALuint buffer, const Settings& settings) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source_, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
    // Settings go in before playback starts, or the first samples would sound with OpenAL's
    // defaults.
    apply(settings);
    alSourcePlay(source_);
}

Mixer::Channel::~Channel() {
    alDeleteSources(1, &source_);
}

void Mixer::Channel::apply(const Settings& settings) const {
    // Without a position the source sits at zero relative to the listener, so it moves along with
    // the ears and sounds the same everywhere.
    const Vec3 position = mirrored(settings.position.value_or(kZero));
    alSourcei(source_, AL_SOURCE_RELATIVE, settings.position ? AL_FALSE : AL_TRUE);
    alSource3f(source_, AL_POSITION, position.x, position.y, position.z);
    alSourcef(source_, AL_GAIN, saturate(settings.gain));
    alSourcef(source_, AL_PITCH, settings.pitch);
    alSourcei(source_, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

bool Mixer::Channel::hasFinished() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

std::unique_ptr<Mixer> Mixer::open(AudioOutput output) {
    const bool loopback = output == AudioOutput::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openDeviceQuietly();
    if (!device) return nullptr;

    // The limiter keeps a crowded battle from clipping.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // OpenAL reads the attributes as pairs up to a closing zero.
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<Mixer>(device, context, loopback);
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {
    // The channels and setListener() work on whichever context is current and never name one.
    alcMakeContextCurrent(context_);
    alListenerf(AL_GAIN, kHeadroom);
}

Mixer::~Mixer() {
    for (const auto& [sound, samples] : clips_) alDeleteBuffers(1, &samples.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::unique_ptr<Mixer::Channel> Mixer::play(const Clip& clip, const Settings& settings) {
    // Clips that share a Sound share one entry, and the key keeps that Sound alive as long as its
    // samples are cached.
    const auto [entry, isNew] = clips_.try_emplace(clip.shared());
    Samples& samples = entry->second;
    if (isNew) {
        // A deferred task runs inside get() and its wait never reports a timeout, so in loopback
        // the first play() already returns a channel and the mix does not depend on thread timing.
        samples.pending = std::async(loopback_ ? std::launch::deferred : std::launch::async,
                                     [sound = clip.shared()] { return synthesise(*sound); });
        samples.pending.wait_for(kLongestWait);
    }
    if (samples.pending.valid()) {
        if (samples.pending.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return nullptr;
        // get() leaves the future invalid, so later plays skip this block and reuse the buffer.
        const std::vector<float> data = samples.pending.get();
        alGenBuffers(1, &samples.buffer);
        alBufferData(samples.buffer, AL_FORMAT_MONO_FLOAT32, data.data(),
                     static_cast<ALsizei>(data.size() * sizeof(float)), kSampleRate);
    }
    return std::make_unique<Channel>(samples.buffer, settings);
}

void Mixer::setListener(Vec3 position, Quat rotation) {
    const Vec3 at = mirrored(position);
    const Vec3 forward = mirrored(rotation * kForward);
    const Vec3 up = mirrored(rotation * kUp);
    const std::array orientation{forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, at.x, at.y, at.z);
    alListenerfv(AL_ORIENTATION, orientation.data());
}

std::vector<float> Mixer::render(float seconds) {
    if (!loopback_) return {};
    // Half a second is 16000 frames, and so 32000 floats for the two sides.
    const auto frames = static_cast<ALCsizei>(seconds * kSampleRate);
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device_, mix.data(), frames);
    return mix;
}

}  // namespace engine
