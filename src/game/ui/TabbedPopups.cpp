// The tab bars of the bench popup and the player popup. Nothing calls them, so they need no header.

#include "engine/scene/Register.h"
#include "game/ui/TabBar.h"

namespace Tolvane {

// The outer row of the bench popup. Three of its panels, PanelStorageAll, PanelMakeItem and
// PanelShop, are in turn the containers of rows declared below, so renaming one here means
// changing the path there too.
class GameManager_BenchUIPopup : public TabBar {
public:
    GameManager_BenchUIPopup()
        : TabBar({.container = "CanvasBenchPopup",
                  .bar = "PanelBenchPopupButton",
                  .buttons = {"ButtonStorage", "ButtonChangeItem", "ButtonMakeItem", "ButtonShop"},
                  .panels = {"PanelStorageAll", "PanelChangeItem", kRecipes, "PanelShop"}}) {}

private:
    // Static and constexpr, so it is ready when the constructor passes it to the base, before any
    // member of this class exists.
    static constexpr std::string_view kRecipes = "PanelMakeItem";

    // Runs between hiding the old panel and showing the new one. ButtonShop has index 3, so it
    // passes "PanelShop" and raises the storage event; ButtonMakeItem passes "PanelMakeItem" and
    // does not. A click on the tab already chosen does not get here.
    void OnActivating(std::string_view panel) override {
        if (panel != kRecipes) GameMaster()->CallEventStorageUIToggle();
    }
};

// The container is a path, which makes the first button
// "CanvasBenchPopup/PanelStorageAll/PanelStoragePopupButton/ButtonBenchGunPopup". Panels are
// looked up from that container, so the same "Scroll View" names can serve the player's inventory
// below.
class GameManager_RoomStoragePopup : public TabBar {
public:
    GameManager_RoomStoragePopup()
        : TabBar(
              {.container = "CanvasBenchPopup/PanelStorageAll",
               .bar = "PanelStoragePopupButton",
               .buttons = {"ButtonBenchGunPopup", "ButtonBenchMeleePopup", "ButtonBenchStatePopup",
                           "ButtonBenchEtcPopup"},
               .panels = {"Scroll View Gun", "Scroll View Melee", "Scroll View State", "Scroll View Etc"}}) {}
};

// Buttons and panels are matched by position alone: a new tab needs an entry at the same index in
// both lists.
class GameManager_RoomMakeItemPopup : public TabBar {
public:
    GameManager_RoomMakeItemPopup()
        : TabBar({.container = "CanvasBenchPopup/PanelMakeItem",
                  .bar = "PanelMakeItemPopupButton",
                  .buttons = {"ButtonMakeItemGunPopup", "ButtonMakeItemMeleePopup",
                              "ButtonMakeItemStatePopup", "ButtonMakeItemEtcPopup"},
                  .panels = {"Scroll View MakeItem Gun", "Scroll View MakeItem Melee",
                             "Scroll View MakeItem State", "Scroll View MakeItem Etc"}}) {}
};

class GameManager_RoomShopPopup : public TabBar {
public:
    GameManager_RoomShopPopup()
        : TabBar({.container = "CanvasBenchPopup/PanelShop",
                  .bar = "PanelShopPopupButton",
                  .buttons = {"ButtonShopGunPopup", "ButtonShopMeleePopup", "ButtonShopStatePopup",
                              "ButtonShopEtcPopup"},
                  .panels = {"Scroll View Shop Gun", "Scroll View Shop Melee", "Scroll View Shop State",
                             "Scroll View Shop Etc"}}) {}
};

// With two panels, _currentActivePopup starts at 2, so a first click on either button takes
// effect.
class GameManager_PlayerUIPopup : public TabBar {
public:
    GameManager_PlayerUIPopup()
        : TabBar({.container = "CanvasPlayerPopup",
                  .bar = "PanelPlayerPopupButton",
                  .buttons = {"ButtonInventoryAll", "ButtonMakeKit"},
                  .panels = {"PanelInventoryAll", "PanelMakeKit"}}) {}
};

// Sits inside the first panel of the row above and keeps its own chosen tab, so switching the
// outer row leaves this choice as it was.
class GameManager_PlayerInventoryPopup : public TabBar {
public:
    GameManager_PlayerInventoryPopup()
        : TabBar(
              {.container = "CanvasPlayerPopup/PanelInventoryAll",
               .bar = "PanelInventoryButton",
               .buttons = {"ButtonPlayerGunPopup", "ButtonPlayerMeleePopup", "ButtonPlayerStatePopup",
                           "ButtonPlayerEtcPopup"},
               .panels = {"Scroll View Gun", "Scroll View Melee", "Scroll View State", "Scroll View Etc"}}) {}
};

REGISTER_COMPONENT(GameManager_BenchUIPopup);
REGISTER_COMPONENT(GameManager_RoomStoragePopup);
REGISTER_COMPONENT(GameManager_RoomMakeItemPopup);
REGISTER_COMPONENT(GameManager_RoomShopPopup);
REGISTER_COMPONENT(GameManager_PlayerUIPopup);
REGISTER_COMPONENT(GameManager_PlayerInventoryPopup);

}  // namespace Tolvane
