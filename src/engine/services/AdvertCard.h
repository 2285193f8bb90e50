#pragma once

#include <optional>
#include <string_view>

#include "engine/services/Adverts.h"

namespace engine {

class Image;
class Label;

/// What stands in for an advert, on a canvas that covers the screen. It stops time for as long as it is
/// shown, as a real advert suspends the game, and then destroys its object. A button can call `skip`.
///
///     AdvertCard: {duration: 3, progress: Bar, sourceLabel: TextSource}
class AdvertCard : public Component {
public:
    float duration = 3.0f;   ///< unscaled seconds
    Ref<Image> progress;     ///< fills as it plays
    Ref<Label> sourceLabel;  ///< shows the unit or the placement
    FIELDS(duration, progress, sourceLabel)

    Event<AdvertResult> ended;

    /// With a `result` it ends like that in the next frame.
    void play(std::string_view source, std::optional<AdvertResult> result);
    void skip() { earlyResult_ = AdvertResult::Skipped; }

private:
    Sequence run();

    std::optional<AdvertResult> earlyResult_;
};

}  // namespace engine
