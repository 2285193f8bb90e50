#pragma once

#include <string_view>

#include "game/items/Item_Master.h"

namespace Tolvane {

/// Shows the item's own controls while it is in the hands, and fills the shared information panel on request.
class Item_UI : public ItemComponent {
public:
    engine::Ref<engine::Object> myUI;  ///< the controls; by default the child "CanvasItemInfo"
    engine::Template uiInfo;           ///< the information panel's sheet
    engine::Template uiButton;         ///< and one of its buttons
    FIELDS(myUI, uiInfo, uiButton)

    void EnableMyUI();
    void DisableMyUI();
    /// Rebuilds the panel for this item and flips it.
    void ToggleInformation();

    /// The panel's three buttons.
    void RecallItemInformation();
    void DropItemInformation();
    void SellItemInformation();

private:
    void onCreate() override;
    void onEnable() override;

    void DropItemButton() { itemMaster->CallEventObjectDrop(); }
    void ConnectItemInformation();
    engine::Ref<engine::Object> AddButton(engine::Ref<engine::Object> parent, std::string_view text,
                                          void (Item_UI::*action)());
    void FillSheet(const engine::Object& sheet) const;
    void FillStats(const engine::Object& stats) const;
};

/// On the shared information panel: it closes along with the popup that it was opened from.
class ItemInformationPanel : public GameComponent {
    void onEnable() override;
};

/// The icon and the ammunition count among the item's own controls.
class Item_AmmoUI : public ItemComponent {
public:
    void UpdateAmmoUI(int currentAmmo);

private:
    void onEnable() override;
    void onFirstFrame() override { GetGunInfoImg(); }
    void GetGunInfoImg();
};

}  // namespace Tolvane
