#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// One row of the resource shop: it sells a fixed amount of a resource for a fixed price, once confirmed.
class Room_BuyResource : public GameComponent {
public:
    std::string resourceName;
    int resourceCharge = 0;  ///< the amount that one purchase adds
    std::string coinsName{resources::Coins};
    int coinsPrice = 0;
    engine::Template uiButton;  ///< for "BUY" and "No"
    FIELDS(resourceName, resourceCharge, coinsName, coinsPrice, uiButton)

private:
    void onEnable() override;
    void MobileChargeResourceButton();
    void OnCheckBuyResourceUI();
    void ShowOffer(const engine::Object& info) const;
    void AddChoice(engine::Object& content, std::string_view caption, std::function<void()> onClick);
    void ClickBuyResourceOpen() const;
    void ChargeResource(std::string_view cName, int cPrice, std::string_view rName, int rCharge) const;

    engine::Ref<engine::Object> row;
};

}  // namespace Tolvane
