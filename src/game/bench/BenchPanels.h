#pragma once

#include "game/ui/PanelToggle.h"

// The panels of the bed and the shops. All of these sit on the game-manager object.

namespace Tolvane {

/// The three rests. Time runs on while it is open.
class GameManager_ToggleBedUI : public PanelToggle {
public:
    GameManager_ToggleBedUI()
        : PanelToggle({.path = "CanvasBed",
                       .flag = &GameManager_Master::isBedUIOn,
                       .event = &GameManager_Master::EventBedUIToggle}) {}
};

/// Resources for coins.
class GameManager_ToggleResourceShopUI : public PanelToggle {
public:
    GameManager_ToggleResourceShopUI()
        : PanelToggle({.path = "CanvasResourceShopUI",
                       .flag = &GameManager_Master::isResourceUIOn,
                       .event = &GameManager_Master::EventResourceShopUIToggle,
                       .button = "CanvasState/PanelResourceShopToggle/ButtonResourceShopToggle",
                       .showsResources = true}) {}
};

/// Coins for an advert.
class GameManager_ToggleCoinsShopUI : public PanelToggle {
public:
    GameManager_ToggleCoinsShopUI()
        : PanelToggle({.path = "CanvasCoinsShopUI",
                       .flag = &GameManager_Master::isCoinsShopUIOn,
                       .event = &GameManager_Master::EventCoinsShopUIToggle,
                       .button = "CanvasState/PanelCoinsShopToggle/ButtonCoinsShopToggle"}) {}
};

/// The confirmation of a purchase, on top of the shop. It has neither flag nor event, so it locks nothing.
class GameManager_ToggleChoiceCheckUI : public PanelToggle {
public:
    GameManager_ToggleChoiceCheckUI() : PanelToggle({.path = "CanvasChoiceCheck", .ignoresLock = true}) {}
};

}  // namespace Tolvane
