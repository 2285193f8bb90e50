// The quest panel and its tabs. Nothing calls them, so they need no header.

#include "engine/scene/Register.h"
#include "game/ui/PanelToggle.h"
#include "game/ui/TabBar.h"

namespace Tolvane {

/// On top of the in-game menu, which holds the locks.
class GameManager_ToggleQuestUI : public PanelToggle {
public:
    GameManager_ToggleQuestUI()
        : PanelToggle({.path = "CanvasQuest",
                       .flag = &GameManager_Master::isQuestUIOn,
                       .event = &GameManager_Master::EventQuestUIToggle,
                       .button = "CanvasBackToMain/PanelQuest/ButtonQuest",
                       .ignoresLock = true}) {}
};

class GameManager_QuestPopup : public TabBar {
public:
    GameManager_QuestPopup()
        : TabBar({.container = "CanvasQuest",
                  .bar = "PanelQuestPopupButton/Scroll View QuestPopup/Viewport/Content",
                  .buttons = {"ButtonQuestPopupMiission", "ButtonQuestPopupBattle", "ButtonQuestPopupEtc"},
                  .panels = {"PanelQuestAll/PanelQuestMiission", "PanelQuestAll/PanelQuestBattle",
                             "PanelQuestAll/PanelQuestEtc"}}) {}
};

REGISTER_COMPONENT(GameManager_ToggleQuestUI);
REGISTER_COMPONENT(GameManager_QuestPopup);

}  // namespace Tolvane
