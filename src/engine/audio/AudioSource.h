#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips from its object. It falls silent when it is disabled; sound ignores the time scale.
class AudioSource : public Component {
public:
    Clip clip;
    float volume = 1.0f;  ///< changes reach what is already playing, as do those of `pitch` and `loop`
    float pitch = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    bool positional = true;  ///< otherwise heard the same everywhere: music, the interface
    FIELDS(clip, volume, pitch, loop, playOnEnable, positional)

    /// Starts `clip` from its beginning.
    void play();
    /// Plays a clip once, over whatever is playing. An empty clip plays nothing.
    void playOnce(const Clip& once, float gain = 1.0f);
    void stop();
    bool isPlaying() const;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
};

/// The ears; it sits on the camera.
class AudioListener : public Component {
private:
    void onLateUpdate() override;
};

}  // namespace engine
