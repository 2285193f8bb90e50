#include "game/ui/TabBar.h"

namespace Tolvane {

void TabBar::onEnable() {
    for (std::size_t tab = 0; tab < layout.buttons.size(); ++tab) {
        OnClick(engine::concat(layout.container, "/", layout.bar, "/", layout.buttons[tab]),
                [this, tab] { OnTabClicked(tab); });
    }
}

void TabBar::OnTabClicked(std::size_t tab) {
    if (_currentActivePopup == tab) return;
    const auto container = FindUI(layout.container);
    for (const std::string_view panel : layout.panels) Show(container->find(panel), false);
    OnActivating(layout.panels[tab]);
    Show(container->find(layout.panels[tab]), true);
    _currentActivePopup = tab;
}

}  // namespace Tolvane
