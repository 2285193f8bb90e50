/*
 * Opens and withdraws the offers that an advert pays for, and hands out what they promise. The
 * yes-button only raises an advert event; the reward method runs later, when a placement calls it,
 * and closes the panel. Weapon and resource come out of their pools and go through HandOver, while
 * fog and coins are paid by sequences that raise events and spread their steps over several
 * frames. Battle events decide when the weapon and the fog are on offer.
 */
#include "game/progress/AdvertOffers.h"

#include "engine/scene/Register.h"
#include "game/floors/Hall_Master.h"
#include "game/items/Item_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/Player_Master.h"

using namespace engine;

namespace Tolvane {
namespace {

using Master = GameManager_Master;

constexpr float kTakeBackSeconds = 0.5f;
constexpr float kFogReward = 20.0f;
constexpr int kCoinsReward = 50;

}  // namespace

REGISTER_COMPONENT(GameManager_ToggleAdsItemUI);
REGISTER_COMPONENT(GameManager_ToggleAdsFogUI);
REGISTER_COMPONENT(GameManager_ToggleAdsCoinsUI);
REGISTER_COMPONENT(GameManager_ToggleAdsResourceUI);

void AdvertOffer::onEnable() {
    PanelToggle::onEnable();
    // The advert is a pointer to a member of the game master, so one handler serves all offers: it
    // raises the rewarded-video event by default and the interstitial's for the resource.
    OnClick(panelUI->find(offer.yesButton), [this] { ((*GameMaster()).*offer.advert).raise(); });
}

// Switches the panel around the HUD button, not just the button. For the weapon that is
// PanelAdsItemToggle, the parent of ButtonAdsItemToggle.
void AdvertOffer::SetOnOffer(bool onOffer) const {
    FindUI(offer.panel.button)->parent()->setActive(onOffer);
}

// The reward must carry an Item_Master, and that goes for resource pickups too.
void AdvertOffer::HandOver(Object& reward) {
    reward.setPose(Player()->find("PunchiPosition")->position(), kNoRotation);
    // What was carried before it went back to its pool cannot be picked up until it is thrown.
    reward.get<Item_Master>()->CallEventObjectThrow();
    Close();
    SetOnOffer(false);
}

// --- A weapon ---

GameManager_ToggleAdsItemUI::GameManager_ToggleAdsItemUI()
    : AdvertOffer({.panel = {.path = "CanvasAdsItemUI",
                             .flag = &Master::isAdsItemUIOn,
                             .event = &Master::EventAdsItemUIToggle,
                             .button = "CanvasState/PanelAdsItemToggle/ButtonAdsItemToggle"},
                   .yesButton = "PanelAdsItemUI/PanelAdsItemUIYes/ButtonAdsItemUIYes"}) {}

// The weapon is on offer only from the start of a battle to its end, the reverse of the fog offer.
// The score card's toggle event takes the loan back half a second later.
void GameManager_ToggleAdsItemUI::onEnable() {
    AdvertOffer::onEnable();
    listen(GameMaster()->EventBattleStart, [this] { SetOnOffer(true); });
    listen(GameMaster()->EventBattleEnd, [this] { SetOnOffer(false); });
    listen(GameMaster()->EventScoreUIToggle,
           [this] { after(seconds(kTakeBackSeconds), &GameManager_ToggleAdsItemUI::DeleteAdsItem); });
}

// With an empty list, or when the pool has nothing to give, this returns before HandOver, so the
// offer stays open and an earlier loan stays recorded.
void GameManager_ToggleAdsItemUI::DropAdsItem() {
    if (listAdsItems.empty()) return;
    const Ref<Object> item =
        ObjectPooling_Item::instance->GetItemAllQueue(random().pick(listAdsItems).name());
    if (!item) return;
    currentDropItem = item;
    // Once its pool has handed it out again, it is somebody else's.
    listen(item->get<Item_Master>()->EventItemRespawn, [this, item] {
        // Listeners of earlier loans may still be around. The comparison keeps them from clearing
        // a newer loan.
        if (currentDropItem == item) currentDropItem = nullptr;
    });
    HandOver(*item);
}

// The exchange forgets the loan before anything else, so when the toggle event comes twice the
// second call finds null and stops. A weapon that is back under the pool's own parent is left
// there; any other is released and then destroyed instead of being returned to the pool.
void GameManager_ToggleAdsItemUI::DeleteAdsItem() {
    const Ref<Object> item = std::exchange(currentDropItem, nullptr);
    if (!item || item->parent() == ObjectPooling_Item::instance->poolingGoTrans) return;
    item->setActive(true);
    item->get<Item_Master>()->Release();
    item->destroy();
}

// --- Less fog ---

GameManager_ToggleAdsFogUI::GameManager_ToggleAdsFogUI()
    : AdvertOffer({.panel = {.path = "CanvasAdsFogUI",
                             .flag = &Master::isAdsFogUIOn,
                             .event = &Master::EventAdsFogUIToggle,
                             .button = "CanvasState/PanelAdsFogToggle/ButtonAdsFogToggle"},
                   .yesButton = "PanelAdsFogUI/PanelAdsFogUIYes/ButtonAdsFogUIYes"}) {}

void GameManager_ToggleAdsFogUI::onEnable() {
    AdvertOffer::onEnable();
    listen(GameMaster()->EventBattleStart, [this] { SetOnOffer(false); });
    listen(GameMaster()->EventBattleEnd, [this] { SetOnOffer(true); });
}

// Takes 20 off the fog of the floor that is current when the sequence resumes, not when the advert
// was asked for. Once withdrawn at the end, the offer comes back with the next EventBattleEnd.
Sequence GameManager_ToggleAdsFogUI::CoruDeductAdsFog() {
    co_await nextFrame();
    Hall_Master::_instance->CallEventHallFogDeduction(Hall_Master::_instance->_hallFloor, kFogReward);
    co_await nextFrame();
    Close();
    co_await nextFrame();
    SetOnOffer(false);
}

// --- Coins ---

GameManager_ToggleAdsCoinsUI::GameManager_ToggleAdsCoinsUI()
    : AdvertOffer(
          {.panel = {.path = "CanvasCoinsShopUI",
                     .flag = &Master::isAdsCoinsUIOn,
                     .event = &Master::EventAdsCoinsUIToggle,
                     .button = "CanvasState/PanelAdsCoinsToggle/ButtonAdsCoinsToggle"},
           .yesButton =
               "PanelCoinsShopUI/Scroll View/Viewport/Content/PanelCoinsChargeAdMob/Button_BuyCoins"}) {}

void GameManager_ToggleAdsCoinsUI::onEnable() {
    AdvertOffer::onEnable();
    listen(GameMaster()->EventAdsCoinsUIToggle, &GameManager_ToggleAdsCoinsUI::FollowCanvas);
    listen(GameMaster()->EventCoinsShopUIToggle, &GameManager_ToggleAdsCoinsUI::FollowCanvas);
}

// Either toggle may close what the other opened.
void GameManager_ToggleAdsCoinsUI::FollowCanvas() const {
    // Both flags get the same value because both panels are one canvas. OnRewardAdRewarded looks
    // at isAdsCoinsUIOn, so coins can also be paid when the shop's toggle opened the canvas.
    GameMaster()->isAdsCoinsUIOn = IsOpen();
    GameMaster()->isCoinsShopUIOn = IsOpen();
}

// The player's master and the game master are each told of the same 50 coins. There is no
// SetOnOffer(false) here, which is what lets the player repeat the offer.
Sequence GameManager_ToggleAdsCoinsUI::CoruIncreaseAdsCoins() {
    co_await nextFrame();
    OnPlayer<Player_Master>()->CallEventPickedUpResource(resources::Coins, kCoinsReward);
    GameMaster()->CallEventPickUpResource(resources::Coins, kCoinsReward);
    co_await nextFrame();
    Close();
}

// --- A resource ---

GameManager_ToggleAdsResourceUI::GameManager_ToggleAdsResourceUI()
    : AdvertOffer({.panel = {.path = "CanvasAdsResourceUI",
                             .flag = &Master::isAdsResourceUIOn,
                             .event = &Master::EventAdsResourceUIToggle,
                             .button = "CanvasState/PanelAdsResourceToggle/ButtonAdsResourceToggle"},
                   .yesButton = "PanelAdsResourceUI/PanelAdsResourceUIYes/ButtonAdsResourceUIYes",
                   .advert = &Master::EventAdmobScreenAd}) {}

// Nothing in this class puts the offer back, so the withdrawal in HandOver lasts. If the list or
// the pool is empty, the offer is not withdrawn.
void GameManager_ToggleAdsResourceUI::DropAdsResource() {
    if (listAdsResources.empty()) return;
    const Ref<Object> resource =
        ObjectPooling_Resource::instance->GetResourceAllQueue(random().pick(listAdsResources).name());
    if (!resource) return;
    currentDropItem = resource;
    HandOver(*resource);
}

}  // namespace Tolvane
