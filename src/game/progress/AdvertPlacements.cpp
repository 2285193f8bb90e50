/*
 * Answers the game's requests for an advert and passes the reward on to whichever offer is open. A
 * request waits a frame, then shows the network's advert if one is loaded, or else turns to the
 * fallback service. Rewarded videos and finished fallback adverts meet in OnRewardAdRewarded,
 * which picks the offer by the game master's flags. The interstitial pays its offer directly,
 * before it appears.
 */
#include "game/progress/AdvertPlacements.h"

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/core/GameManager_Language.h"
#include "game/progress/AdvertOffers.h"
#include "game/progress/GameManager_ToggleScoreUI.h"

using namespace engine;

namespace Tolvane {
namespace {

constexpr std::string_view kFallbackPlacement = "rewardedVideo";

// Tells which service paid. The resource is accepted only from the fallback, because
// CoruScreenAdShow pays it itself when the network has an advert.
enum class Service { Network, Fallback };

/// Pays the first offer that is open, and no other.
void OnRewardAdRewarded(const GameComponent& placement, Service service) {
    // The order of the tests is the priority: with the weapon and the fog panels both open, only
    // the weapon is paid. With no flag set, the reward goes nowhere.
    const GameManager_Master& master = *placement.GameMaster();
    if (master.isAdsItemUIOn) {
        master.get<GameManager_ToggleAdsItemUI>()->DropAdsItem();
    } else if (master.isScoreUIOn) {
        master.get<GameManager_ToggleScoreUI>()->RewardedIncreaseExperience();
    } else if (master.isAdsFogUIOn) {
        master.get<GameManager_ToggleAdsFogUI>()->DeductAdsFog();
    } else if (master.isAdsResourceUIOn && service == Service::Fallback) {
        master.get<GameManager_ToggleAdsResourceUI>()->DropAdsResource();
    } else if (master.isAdsCoinsUIOn) {
        master.get<GameManager_ToggleAdsCoinsUI>()->IncreaseAdsCoins();
    }
}

}  // namespace

REGISTER_COMPONENT(GameManager_AdmobRewardAd);
REGISTER_COMPONENT(GameManager_AdmobScreenAd);
REGISTER_COMPONENT(GameManager_VidraAds);

// --- The rewarded video ---

void GameManager_AdmobRewardAd::onEnable() {
    RequestRewardBasedVideo();
    listen(GameMaster()->EventAdmobRewardAd, [this] { start(CoruRewardAdShow()); });
    listen(RewardBasedVideo().rewarded, [this] { OnRewardAdRewarded(*this, Service::Network); });
    // A closed video is followed at once by a request for the next, so that one can be ready for
    // the next offer.
    listen(RewardBasedVideo().closed, &GameManager_AdmobRewardAd::RequestRewardBasedVideo);
}

void GameManager_AdmobRewardAd::onFirstFrame() {
    Adverts::initialise(*this, [this] { RequestRewardBasedVideo(); });
}

void GameManager_AdmobRewardAd::RequestRewardBasedVideo() const {
    RewardBasedVideo().load(UnitInUse());
}

Sequence GameManager_AdmobRewardAd::CoruRewardAdShow() {
    co_await nextFrame();
    if (RewardBasedVideo().isLoaded()) {
        RewardBasedVideo().show();
    } else {
        // Loads a video for a later request, while the fallback serves this one.
        RequestRewardBasedVideo();
        get<GameManager_VidraAds>()->ShowRewarded();
    }
}

RewardedVideo& GameManager_AdmobRewardAd::RewardBasedVideo() const {
    return world().system<Adverts>().rewardedVideo();
}

// --- The interstitial ---

void GameManager_AdmobScreenAd::onEnable() {
    listen(GameMaster()->EventAdmobScreenAd, [this] { start(CoruScreenAdShow()); });
}

void GameManager_AdmobScreenAd::onFirstFrame() {
    Adverts::initialise(*this, [this] { InitAd(); });
}

// Runs once the network is initialised. Until then screenAd is empty, which CoruScreenAdShow
// checks before asking whether it is loaded.
void GameManager_AdmobScreenAd::InitAd() {
    screenAd.emplace(world().system<Adverts>()).load(UnitInUse());
}

Sequence GameManager_AdmobScreenAd::CoruScreenAdShow() {
    // Read once, before the wait, so that paying and showing rest on the same answer. If it is
    // false nothing is paid here, and the fallback pays after its advert has finished.
    const bool isLoaded = screenAd && screenAd->isLoaded();
    if (isLoaded && GameMaster()->isAdsResourceUIOn)
        get<GameManager_ToggleAdsResourceUI>()->DropAdsResource();
    co_await nextFrame();
    if (isLoaded) {
        screenAd->show();
    } else {
        get<GameManager_VidraAds>()->ShowRewarded();
    }
}

// --- The fallback ---

void GameManager_VidraAds::ShowRewarded() {
    Adverts& adverts = world().system<Adverts>();
    if (!adverts.isFallbackReady()) return Refuse(Texts().noMoreAds);
    adverts.showFallback(kFallbackPlacement, *this,
                         [this](AdvertResult result) { HandleShowResult(result); });
}

// Failed and skipped adverts are only logged, so the offer stays open and the player can ask
// again.
void GameManager_VidraAds::HandleShowResult(AdvertResult result) const {
    switch (result) {
        case AdvertResult::Failed: return engine::log::error("The ad failed to be shown.");
        case AdvertResult::Skipped: return engine::log::info("The ad was skipped before reaching the end.");
        case AdvertResult::Finished:
            engine::log::info("The ad was successfully shown.");
            return OnRewardAdRewarded(*this, Service::Fallback);
    }
}

}  // namespace Tolvane
