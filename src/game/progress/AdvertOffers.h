#pragma once

#include <string_view>
#include <vector>

#include "game/ui/PanelToggle.h"

// The four things that an advert pays for, on the game-manager object. An offer stays open while its advert
// plays; the placements (AdvertPlacements.h) then call its reward, which closes it.

namespace Tolvane {

/// A panel with a yes-button that asks for an advert, and a button on the HUD that opens it.
class AdvertOffer : public PanelToggle {
protected:
    struct Offer {
        Panel panel;
        std::string_view yesButton;  ///< below the panel
        engine::Event<> GameManager_Master::* advert = &GameManager_Master::EventAdmobRewardAd;
    };

    explicit AdvertOffer(const Offer& described) : PanelToggle(described.panel), offer(described) {}

    void onEnable() override;
    void SetOnOffer(bool onOffer) const;
    /// Puts a reward in front of the player and withdraws the offer.
    void HandOver(engine::Object& reward);

private:
    Offer offer;
};

/// A weapon, lent for the battle that is running.
class GameManager_ToggleAdsItemUI : public AdvertOffer {
public:
    std::vector<engine::Template> listAdsItems;
    engine::Ref<engine::Object> currentDropItem;  ///< the weapon on loan
    FIELDS(listAdsItems, currentDropItem)

    GameManager_ToggleAdsItemUI();
    void DropAdsItem();

private:
    void onEnable() override;
    void DeleteAdsItem();
};

/// Less fog on this floor, once between two battles.
class GameManager_ToggleAdsFogUI : public AdvertOffer {
public:
    GameManager_ToggleAdsFogUI();
    void DeductAdsFog() { start(CoruDeductAdsFog()); }

private:
    void onEnable() override;
    void onFirstFrame() override { SetOnOffer(true); }
    engine::Sequence CoruDeductAdsFog();
};

/// Coins, as often as the player likes. It shares its canvas with GameManager_ToggleCoinsShopUI.
class GameManager_ToggleAdsCoinsUI : public AdvertOffer {
public:
    GameManager_ToggleAdsCoinsUI();
    void IncreaseAdsCoins() { start(CoruIncreaseAdsCoins()); }

private:
    void onEnable() override;
    void FollowCanvas() const;
    engine::Sequence CoruIncreaseAdsCoins();
};

/// One resource pickup, once a scene.
class GameManager_ToggleAdsResourceUI : public AdvertOffer {
public:
    std::vector<engine::Template> listAdsResources;
    engine::Ref<engine::Object> currentDropItem;
    FIELDS(listAdsResources, currentDropItem)

    GameManager_ToggleAdsResourceUI();
    void DropAdsResource();
};

}  // namespace Tolvane
