/*
 * Plays a placeholder advert as a coroutine that freezes the game clock, fills a bar, then
 * restores the clock and reports how it ended.
 */
#include "engine/services/AdvertCard.h"

#include <utility>

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(AdvertCard, skip);

void AdvertCard::play(std::string_view source, std::optional<AdvertResult> result) {
    sourceLabel->text = source;
    earlyResult_ = result;
    start(run());
}

Sequence AdvertCard::run() {
    const float gameScale = std::exchange(time().scale, 0.0f);
    float played = 0.0f;
    do {
        progress->fill = played / duration;
        co_await nextFrame();
        // The scale is zero by now, so only the unscaled delta can move this forward.
        played += time().unscaledDelta;
    } while (played < duration && !earlyResult_);

    time().scale = gameScale;
    object().destroy();
    ended.raise(earlyResult_.value_or(AdvertResult::Finished));
}

}  // namespace engine
