/*
 * Turns each button of a row into a switch that hides the container's panels, shows its own and
 * stores its index in the owner's field.
 */
#include "game/ui/TabBar.h"

namespace Tolvane {

void TabLayout::Bind(GameComponent& owner, int& chosen,
                     const std::function<void(std::string_view)>& onActivating) const {
    const auto root = owner.FindUI(container);
    for (std::size_t tab = 0; tab < buttons.size(); ++tab) {
        // The handler keeps this layout's address and a reference to chosen, so both must outlive
        // it.
        const auto choose = [this, root, tab, &chosen, onActivating] {
            if (chosen == static_cast<int>(tab)) return;
            // Hides each panel, since before the first click chosen is None(), 4 for four panels,
            // and points at no panel.
            for (const std::string_view panel : panels) Show(root->find(panel), false);
            if (onActivating) onActivating(panels[tab]);
            Show(root->find(panels[tab]), true);
            chosen = static_cast<int>(tab);
        };
        owner.OnClick(engine::concat(container, "/", bar, "/", buttons[tab]), choose);
    }
}

void TabBar::onEnable() {
    layout.Bind(*this, _currentActivePopup, [this](std::string_view panel) { OnActivating(panel); });
}

}  // namespace Tolvane
