/*
 * Serves both advert services from one shared card: present() creates it, and the rewarded slot or
 * the fallback's caller learns the outcome from the card's `ended` event.
 */
#include "engine/services/Adverts.h"

#include <utility>

#include "engine/scene/World.h"
#include "engine/services/AdvertCard.h"

namespace engine {

void AdvertSlot::load(std::string_view unit) {
    if (adverts_.conditions.networkHasAdverts) loadedUnit_ = unit;
}

void AdvertSlot::show() {
    const Ref<AdvertCard> card = loadedUnit_ ? adverts_.present(*loadedUnit_) : nullptr;
    if (!card) return;
    // Used up only now: when present() refuses because a card is still showing, the unit stays
    // loaded.
    loadedUnit_.reset();
    onShown(*card);
}

void RewardedVideo::onShown(AdvertCard& card) {
    card.ended.subscribe(&card, [this](AdvertResult result) {
        if (result == AdvertResult::Finished) rewarded.raise();
        closed.raise();
    });
}

void Adverts::initialise(Component& caller, std::function<void()> done) {
    caller.after(Component::nextFrame(), std::move(done));
}

void Adverts::showFallback(std::string_view placement, Component& caller,
                           std::function<void(AdvertResult)> done) {
    if (const Ref<AdvertCard> card = present(placement)) card->ended.subscribe(&caller, std::move(done));
}

Ref<AdvertCard> Adverts::present(std::string_view source) {
    if (card_) return nullptr;
    card_ = world().instantiate(world().templateNamed("AdvertCard"))->get<AdvertCard>();
    // run() waits a frame before raising `ended`, so callers can still subscribe afterwards.
    card_->play(source, conditions.result);
    return card_;
}

}  // namespace engine
