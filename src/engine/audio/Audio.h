#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/math/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace engine {

class AudioSource;
class Mixer;

enum class AudioOutput {
    None,      ///< keeps track of what plays, but makes no sound
    Device,    ///< falls back to None, with a warning
    Loopback,  ///< for renderMix()
};

/// Everything that is sounding. What the game can see of it runs on frame time, not on the device's, so a
/// game plays out the same with and without sound.
class Audio : public System {
public:
    Audio(World& world, AudioOutput output);
    ~Audio() override;

    /// Plays a clip once at a point, whatever becomes of the object that asked. An empty clip plays nothing.
    void playAt(const Clip& clip, Vec3 position, float volume = 1.0f);

    /// The names of the clips started since the last call; not kept for AudioOutput::Device.
    std::vector<std::string> takeStarted();
    /// The next stretch of the mix, left and right interleaved; needs AudioOutput::Loopback.
    std::vector<float> renderMix(float seconds);

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Playing;

    void play(AudioSource& source, const Clip& clip, float gain, bool isMainClip);
    void begin(Playing playing);
    void stop(const AudioSource& source, bool mainClipOnly);
    bool isPlaying(const AudioSource& source) const;
    void setListener(Vec3 position, Quat rotation);
    void endFrame() override;
    void sceneUnloaded() override;

    std::unique_ptr<Mixer> mixer_;
    std::vector<Playing> playing_;
    bool notesStarts_;
    std::vector<std::string> started_;
    Random variation_;
};

}  // namespace engine
