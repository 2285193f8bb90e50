#pragma once

#include <string_view>

#include "game/core/GameComponent.h"

namespace engine {
class Label;
}

namespace Tolvane {

/// The message box: one text at a time, no queue. Each scheduled hide closes whatever is up when it fires.
class GameManager_ToggleTutorialUI : public GameComponent {
private:
    void onEnable() override;

    /// The arrow's position is in UI units and its turn in degrees.
    void ToggleTutorialUI(bool show, bool isArrow, float posX, float posY, float rotZ,
                          std::string_view infoStr);
    void ToggleCloseTutorialUI();
    void HideTutorialUI(float hideT);
    void ChangeTutoInfoFont() const;

    engine::Ref<engine::Object> tutorialPanelInfo;
    engine::Ref<engine::Label> tutorialInfoText;
    engine::Ref<engine::Object> tutoArrowImage;
};

}  // namespace Tolvane
