#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/Audio.h"

namespace engine {

/// The sound device: channels on OpenAL, and the clips' samples, synthesised when first wanted.
class Mixer {
public:
    /// How a channel sounds right now.
    struct Settings {
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        std::optional<Vec3> position;
    };

    /// One clip being played; it falls silent when it is destroyed.
    class Channel {
    public:
        Channel(ALuint buffer, const Settings& settings);
        ~Channel();
        Channel(const Channel&) = delete;
        Channel& operator=(const Channel&) = delete;

        void apply(const Settings& settings) const;
        bool hasFinished() const;

    private:
        ALuint source_ = 0;
    };

    /// Null if there is no such device.
    static std::unique_ptr<Mixer> open(AudioOutput output);
    Mixer(ALCdevice* device, ALCcontext* context, bool loopback);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Null while a new clip is still being synthesised in the background; ask again.
    std::unique_ptr<Channel> play(const Clip& clip, const Settings& settings);
    static void setListener(Vec3 position, Quat rotation);
    std::vector<float> render(float seconds);

private:
    struct Samples {
        std::future<std::vector<float>> pending;
        ALuint buffer = 0;
    };

    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
    std::map<std::shared_ptr<const Sound>, Samples> clips_;
};

}  // namespace engine
