#include "game/ui/TabBar.h"

#include <utility>

namespace Tolvane {

void TabBar::onEnable() {
    for (std::size_t tab = 0; tab < layout.buttons.size(); ++tab) {
        OnClick(engine::concat(layout.container, "/", layout.bar, "/", layout.buttons[tab]),
                [this, tab] { OnTabClicked(tab); });
    }
}

void TabBar::OnTabClicked(std::size_t tab) {
    if (std::cmp_equal(_currentActivePopup, tab)) return;
    DeactiveAllPopups();
    ActivatePopup(tab);
}

void TabBar::DeactiveAllPopups() const {
    for (const std::string_view panel : layout.panels) Show(FindUI(layout.container)->find(panel), false);
}

void TabBar::ActivatePopup(std::size_t tab) {
    OnActivating(layout.panels[tab]);
    Show(FindUI(layout.container)->find(layout.panels[tab]), true);
    _currentActivePopup = static_cast<int>(tab);
}

}  // namespace Tolvane
