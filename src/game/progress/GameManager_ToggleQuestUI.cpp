// Nothing calls it, so it needs no header.

#include "engine/scene/Register.h"
#include "game/ui/PanelToggle.h"
#include "game/ui/TabBar.h"

namespace Tolvane {

/// The quest panel and its tabs. It opens on top of the in-game menu, which holds the locks.
class GameManager_ToggleQuestUI : public PanelToggle {
    const TabLayout tabs{
        .container = "CanvasQuest",
        .bar = "PanelQuestPopupButton/Scroll View QuestPopup/Viewport/Content",
        .buttons = {"ButtonQuestPopupMiission", "ButtonQuestPopupBattle", "ButtonQuestPopupEtc"},
        .panels = {"PanelQuestAll/PanelQuestMiission", "PanelQuestAll/PanelQuestBattle",
                   "PanelQuestAll/PanelQuestEtc"}};

public:
    int _currentActivePopup = tabs.None();
    FIELDS(_currentActivePopup)

    GameManager_ToggleQuestUI()
        : PanelToggle({.path = "CanvasQuest",
                       .flag = &GameManager_Master::isQuestUIOn,
                       .event = &GameManager_Master::EventQuestUIToggle,
                       .button = "CanvasBackToMain/PanelQuest/ButtonQuest",
                       .ignoresLock = true}) {}

private:
    void onEnable() override {
        PanelToggle::onEnable();
        tabs.Bind(*this, _currentActivePopup);
    }
};

REGISTER_COMPONENT(GameManager_ToggleQuestUI);

}  // namespace Tolvane
