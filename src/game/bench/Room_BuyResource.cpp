/*
 * Sells resources for coins, with one component for each row of the shop. A tap checks the coins,
 * then fills and opens the confirmation panel. "BUY" sends EventBuyResource through the hub, every
 * row hears it, and the row whose resourceName matches takes the coins and adds the resource. A
 * purchase is therefore settled in ChargeResource, not in the tap.
 */
#include "game/bench/Room_BuyResource.h"

#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/bench/BenchPanels.h"
#include "game/player/inventory/Player_ResourceBox.h"

namespace Tolvane {

using namespace engine;

// These classes add nothing to the base; each gives a row a component type of its own, and the
// fields make the difference.
class Room_BuyResourceMetal : public Room_BuyResource {};
class Room_BuyResourceCloth : public Room_BuyResource {};
class Room_BuyResourceAlcohol : public Room_BuyResource {};
class Room_BuyResourceParts : public Room_BuyResource {};
class Room_BuyResourceExplosive : public Room_BuyResource {};

REGISTER_COMPONENT(Room_BuyResourceMetal);
REGISTER_COMPONENT(Room_BuyResourceCloth);
REGISTER_COMPONENT(Room_BuyResourceAlcohol);
REGISTER_COMPONENT(Room_BuyResourceParts);
REGISTER_COMPONENT(Room_BuyResourceExplosive);

void Room_BuyResource::onEnable() {
    // The row is found by name, so resourceName must be set before the component is enabled:
    // "Metal" leads to "PanelCoinsChargeMetal".
    row = FindUI(
        concat("CanvasResourceShopUI/PanelResourceShopUI/Scroll View/Viewport/Content/PanelCoinsCharge",
               resourceName));
    OnClick(row->find("Button_BuyResource"), &Room_BuyResource::MobileChargeResourceButton);
    listen(GameMaster()->EventBuyResource, &Room_BuyResource::ChargeResource);
}

void Room_BuyResource::MobileChargeResourceButton() {
    // Exactly the price is enough: at a price of 10, 10 coins pass and 9 do not.
    if (OnPlayer<Player_ResourceBox>()->Carried(coinsName) < coinsPrice) {
        log::info("More Need Coins");
        return;
    }
    OnCheckBuyResourceUI();
}

void Room_BuyResource::OnCheckBuyResourceUI() {
    const auto confirmation = OnGameManager<GameManager_ToggleChoiceCheckUI>();
    const Object& panel = *FindUI("CanvasChoiceCheck/PanelChoiceCheck");
    Object& content = *panel.find("Scroll View/Viewport/Content");
    // The rows share one confirmation panel, so the choices of the previous offer, which may
    // belong to another row, have to go first.
    ClearRows(content);
    AddChoice(content, "BUY", [this, confirmation] {
        ClickBuyResourceOpen();
        confirmation->Close();
    });
    AddChoice(content, "No", [confirmation] { confirmation->Close(); });

    Object& info = *panel.find("ImageChoiceBuyInfo");
    ShowOffer(info);
    // This must come before Toggle(), because it reads the state that is about to be reversed: a
    // closed panel will open, so the offer is shown.
    info.setActive(!confirmation->IsOpen());
    confirmation->Toggle();
}

void Room_BuyResource::ShowOffer(const Object& info) const {
    info.find<Image>("ImageResource")->sprite = row->find<Image>("ImageResource")->sprite;
    info.find<Label>("Text_ResourceQuantity")->text = concat("+", resourceCharge);
    info.find<Label>("Text_NeedCoins")->text = toText(coinsPrice);
}

void Room_BuyResource::AddChoice(Object& content, std::string_view caption, std::function<void()> onClick) {
    const Object& button = *instantiate(uiButton, content);
    button.getInChildren<Label>()->text = caption;
    button.get<Button>()->clicked.subscribe(this, std::move(onClick));
}

void Room_BuyResource::ClickBuyResourceOpen() const {
    GameMaster()->CallEventBuyResource(coinsName, coinsPrice, resourceName, resourceCharge);
}

void Room_BuyResource::ChargeResource(std::string_view cName, int cPrice, std::string_view rName,
                                      int rCharge) const {
    // Without this test every enabled row would charge for the same purchase. The names and
    // amounts used below come from the event, not from this row's fields.
    if (rName != resourceName) return;
    OnPlayer<Player_Master>()->CallEventPlayerResourceDeduction(cName, cPrice);
    OnPlayer<Player_Master>()->CallEventPickedUpResource(rName, rCharge);
}

}  // namespace Tolvane
