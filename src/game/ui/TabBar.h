#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// A row of buttons that each show one of a container's panels. Until the first click, the scene decides
/// which is shown.
struct TabLayout {
    std::string_view container;  ///< below "Canvas_UI"
    std::string_view bar;        ///< the container's child that holds the buttons
    std::vector<std::string_view> buttons;
    std::vector<std::string_view> panels;  ///< the container's children, in the order of the buttons

    /// What stands for the chosen tab until the first click.
    int None() const { return static_cast<int>(panels.size()); }
    /// Answers the buttons until `owner` is disabled, keeping the chosen tab in its field `chosen`.
    /// `onActivating` runs when the old panel is hidden and the new one is about to be shown.
    void Bind(GameComponent& owner, int& chosen,
              const std::function<void(std::string_view panel)>& onActivating = {}) const;
};

/// A component that is nothing but such a row.
class TabBar : public GameComponent {
public:
    int _currentActivePopup = 0;
    FIELDS(_currentActivePopup)

protected:
    explicit TabBar(TabLayout described)
        : _currentActivePopup(described.None()), layout(std::move(described)) {}

    void onEnable() override;
    virtual void OnActivating(std::string_view /*panel*/) {}

private:
    TabLayout layout;
};

}  // namespace Tolvane
