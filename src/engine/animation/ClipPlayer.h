#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/ClipSet.h"
#include "engine/animation/ObjectTrack.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip of object channels at a time, forwards or backwards, with no state machine: for doors.
/// A clip that reaches either end holds its last pose, stops and rewinds to 0.
///
///     ClipPlayer: {clips: HingedDoor, defaultClip: Open}
class ClipPlayer : public Component {
public:
    Asset<ClipSet> clips;
    std::string defaultClip;
    FIELDS(clips, defaultClip)

    /// Starts at the normalised time `from`; a negative speed plays backwards.
    void play(std::string_view name, float speed = 1, float from = 0);
    /// How far that clip has got; 0 unless it is playing.
    float normalizedTime(std::string_view name) const;
    bool isPlaying() const { return clip_ != nullptr; }

private:
    void onUpdate() override;

    std::shared_ptr<const AnimationClip> clip_;
    float speed_ = 1;
    float time_ = 0;
    std::map<std::string, ObjectTrack> tracks_;
};

}  // namespace engine
