#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

class Adverts;
class AdvertCard;

enum class AdvertResult { Failed, Skipped, Finished };

/// Holds one advert of the network at a time: showing it uses it up. An interstitial is no more than this.
class AdvertSlot {
public:
    explicit AdvertSlot(Adverts& adverts) : adverts_(adverts) {}
    virtual ~AdvertSlot() = default;

    void load(std::string_view unit);
    bool isLoaded() const { return loadedUnit_.has_value(); }
    /// Does nothing unless one is loaded.
    void show();

private:
    virtual void onShown(AdvertCard& /*card*/) {}

    Adverts& adverts_;
    std::optional<std::string> loadedUnit_;
};

class RewardedVideo : public AdvertSlot {
public:
    using AdvertSlot::AdvertSlot;

    Event<> rewarded;  ///< it was watched to its end
    Event<> closed;    ///< after that, or without it

private:
    void onShown(AdvertCard& card) override;
};

/// Local stand-ins for two advert services, a network and a fallback. They contact nothing: an advert is a
/// copy of the template "AdvertCard". Every answer comes in a later frame, also while time stands still, and
/// only while its `caller` lives.
class Adverts : public System {
public:
    /// How the services behave; for tests.
    struct Conditions {
        bool networkHasAdverts = true;
        bool fallbackHasAdverts = true;
        std::optional<AdvertResult> result;  ///< ends every advert at once, like this
    };
    Conditions conditions;

    explicit Adverts(World& world) : System(world) {}

    // --- The network ---

    static void initialise(Component& caller, std::function<void()> done);
    /// The only one; it outlives the scenes.
    RewardedVideo& rewardedVideo() { return rewardedVideo_; }

    // --- The fallback ---

    bool isFallbackReady() const { return conditions.fallbackHasAdverts; }
    void showFallback(std::string_view placement, Component& caller, std::function<void(AdvertResult)> done);

private:
    friend class AdvertSlot;

    /// Empty while another advert is on the screen.
    Ref<AdvertCard> present(std::string_view source);

    RewardedVideo rewardedVideo_{*this};
    Ref<AdvertCard> card_;
};

}  // namespace engine
