#include "game/ui/PanelToggle.h"

namespace Tolvane {

void PanelToggle::onEnable() {
    panelUI = FindUI(panel.path);
    if (!panel.button.empty()) OnClick(panel.button, &PanelToggle::Request);
    listen(GameMaster()->EventCloseCurrentCanvas, &PanelToggle::Close);
    // The menu closes a frame after it is told to. Opened in between, this would be left with no close
    // button.
    if (panel.ignoresLock) listen(GameMaster()->EventMenuUIToggle, &PanelToggle::Close);
}

void PanelToggle::Request() {
    if ((panel.ignoresLock || !GameMaster()->isMoveStop) && CanOpen()) Toggle();
}

void PanelToggle::Toggle() {
    if (!panelUI) return;
    GameManager_Master& master = *GameMaster();
    if (!panel.sound.empty()) PlayGameSound(panel.sound);
    Flip(panelUI);
    if (panel.showsResources) Flip(FindUI("CanvasResource"));
    if (panel.flag) master.*panel.flag = !(master.*panel.flag);
    OnToggled(IsOpen());
    if (panel.event) (master.*panel.event).raise();
}

void PanelToggle::Close() {
    if (IsOpen()) Toggle();
}

bool PanelToggle::IsOpen() const {
    return panelUI && panelUI->isSwitchedOn();
}

}  // namespace Tolvane
