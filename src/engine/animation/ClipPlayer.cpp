/*
 * Plays one clip on tracks kept by name: starting a clip checks the name before it changes any
 * state, then each update moves a normalised time on, samples the clip there and writes one value
 * to each track.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/Register.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(ClipPlayer);

void ClipPlayer::play(std::string_view name, float speed, float from) {
    const auto clip = clips ? clips->find(name) : nullptr;
    if (!clip) throw AssetError(source(), concat("there is no clip \"", name, "\""));
    speed_ = speed;
    time_ = from;
    for (const AnimationClip::Track& track : clip->tracks) tracks_.try_emplace(track.name, *this, track.name);
    clip_ = clip;
}

float ClipPlayer::normalizedTime(std::string_view name) const {
    return clip_ && clip_ == clips->find(name) ? time_ : 0;
}

void ClipPlayer::onUpdate() {
    if (!clip_ || deltaTime() == 0) return;
    time_ += speed_ * deltaTime() / clip_->length;
    const AnimationClip::Sample sample = clip_->at(time_);
    for (std::size_t i = 0; i < clip_->tracks.size(); ++i) tracks_.at(clip_->tracks[i].name).write(sample[i]);
    // Tested after the write, so the end pose lands first. Backwards play from 0 stops on its
    // first update.
    if (!clip_->loop && (time_ <= 0 || time_ >= 1)) clip_ = nullptr;
}

}  // namespace engine
