/*
 * Passes the requests of sources and the pose of the listener on to the Audio system, which keeps
 * the record of what plays; no playing state lives here.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Register.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(AudioSource, play);
REGISTER_ENGINE_COMPONENT(AudioListener);

void AudioSource::play() {
    // The previous main clip falls silent even if the source is not running; clips from playOnce
    // go on.
    audio().stop(*this, true);
    if (isRunning()) audio().play(*this, clip, 1.0f, true);
}

void AudioSource::playOnce(const Clip& once, float gain) {
    if (isRunning()) audio().play(*this, once, gain, false);
}

void AudioSource::stop() {
    audio().stop(*this, false);
}

bool AudioSource::isPlaying() const {
    return audio().isPlaying(*this);
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioListener::onLateUpdate() {
    audio().setListener(position(), rotation());
}

}  // namespace engine
