#pragma once

#include <optional>
#include <string>

#include "engine/services/Adverts.h"
#include "game/core/GameComponent.h"

// Where the game shows adverts, on the game-manager object. What is open when an advert pays gets the reward.

namespace Tolvane {

/// A placement of the advert network. Without an advert it turns to GameManager_VidraAds.
class NetworkPlacement : public GameComponent {
public:
    std::string unitID;
    std::string test_unitID;
    FIELDS(unitID, test_unitID)

protected:
    const std::string& UnitInUse() const { return GameMaster()->testMode ? test_unitID : unitID; }
};

/// The rewarded video, for all offers but the resource, and for the score card.
class GameManager_AdmobRewardAd : public NetworkPlacement {
private:
    void onEnable() override;
    void onFirstFrame() override;

    void RequestRewardBasedVideo() const;
    engine::Sequence CoruRewardAdShow();
    engine::RewardedVideo& RewardBasedVideo() const;
};

/// The interstitial of the resource offer, which pays before it is shown. A scene has one.
class GameManager_AdmobScreenAd : public NetworkPlacement {
private:
    void onEnable() override;
    void onFirstFrame() override;

    void InitAd();
    engine::Sequence CoruScreenAdShow();

    std::optional<engine::AdvertSlot> screenAd;  ///< absent until the network is initialised
};

/// The fallback service. Only an advert that is watched to its end pays.
class GameManager_VidraAds : public GameComponent {
public:
    /// Shows an advert, or says that there is none.
    void ShowRewarded();

private:
    void HandleShowResult(engine::AdvertResult result) const;
};

}  // namespace Tolvane
