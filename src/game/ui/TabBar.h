#pragma once

#include <string_view>
#include <vector>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// A row of buttons that each show one of a container's panels. Until the first click, the scene decides
/// which is shown.
class TabBar : public GameComponent {
public:
    int _currentActivePopup = 0;  ///< the chosen tab; one past the last until the first click
    FIELDS(_currentActivePopup)

protected:
    struct Layout {
        std::string_view container;  ///< below "Canvas_UI"
        std::string_view bar;        ///< the container's child that holds the buttons
        std::vector<std::string_view> buttons;
        std::vector<std::string_view> panels;  ///< the container's children, in the order of the buttons
    };

    explicit TabBar(Layout described) : layout(std::move(described)) {
        _currentActivePopup = static_cast<int>(layout.panels.size());
    }

    void onEnable() override;
    /// The old panel is hidden and this one is about to be shown.
    virtual void OnActivating(std::string_view /*panel*/) {}

private:
    void OnTabClicked(std::size_t tab);
    void DeactiveAllPopups() const;
    void ActivatePopup(std::size_t tab);

    Layout layout;
};

}  // namespace Tolvane
