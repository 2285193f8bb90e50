#pragma once

#include <string_view>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// Opens and closes one panel, raising its event once each way, as the locks need. The shared close button
/// closes it. A member of the family only describes its panel:
///
///     GameManager_ToggleBedUI()
///         : PanelToggle({.path = "CanvasBed",
///                        .flag = &GameManager_Master::isBedUIOn,
///                        .event = &GameManager_Master::EventBedUIToggle}) {}
class PanelToggle : public GameComponent {
public:
    /// Opens the panel, unless another is open or CanOpen() objects. A refusal is silent.
    void Request();
    /// Flips the panel without asking the lock.
    void Toggle();
    void Close();
    bool IsOpen() const;

protected:
    struct Panel {
        std::string_view path;  ///< below "Canvas_UI"
        bool GameManager_Master::* flag = nullptr;
        engine::Event<> GameManager_Master::* event = nullptr;
        std::string_view button = {};  ///< below "Canvas_UI"; its click is a Request()
        std::string_view sound = gameSounds::ClickSound;
        bool showsResources = false;  ///< the resource bar comes and goes with it
        bool ignoresLock = false;     ///< it opens on top of another panel
    };

    explicit PanelToggle(const Panel& described) : panel(described) {}

    void onEnable() override;
    virtual bool CanOpen() const { return true; }
    /// The panel and its flag have flipped; the event is about to be raised.
    virtual void OnToggled(bool /*open*/) {}

    engine::Ref<engine::Object> panelUI;

private:
    Panel panel;
};

}  // namespace Tolvane
