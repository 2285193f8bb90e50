#pragma once

#include <span>
#include <string_view>

#include "game/ui/TabBar.h"

namespace engine {
class Slider;
}
namespace Kestrune {
class FreeCameraLook;
}
namespace Tolvane {
class GameManager_GeneralAudioManager;
}

/// Runs the three pages of the settings panel. Each choice is applied at once, saved with the game, and
/// applied again at the start of every scene.
class GameManager_Settings : public Tolvane::TabBar {
public:
    bool checkLimitFrames = false;
    bool checkGraphicsEffect = false;  ///< the post-effect as a whole, which the next three are parts of
    bool checkLenzDirt = false;
    bool checkBloom = false;
    bool checkDepthOfField = false;
    bool checkOcclusion = false;
    int currentLimitFrames = 0;  ///< frames a second
    FIELDS_EXTENDING(TabBar, checkLimitFrames, checkGraphicsEffect, checkLenzDirt, checkBloom,
                     checkDepthOfField, checkOcclusion, currentLimitFrames)

    GameManager_Settings();

private:
    struct Switch;
    static std::span<const Switch> Switches();

    void onEnable() override;
    void BindSliders();
    void BindButtons();

    void SetSensitivity(float Kestrune::FreeCameraLook::* speed, float value) const;
    void SetBgmSoundVolum(float volume) const;
    void SetLanguage(std::string_view language) const;
    void SetSwitch(const Switch& setting, bool on);
    void ApplyFrameLimit();
    void ApplyImageEffects() const;
    void MarkChoice(std::string_view buttonPath, bool isChosen) const;
    void CheckSettings();

    void NewSettings();
    void SaveSettings() const;
    void LoadSettings();

    engine::Ref<Kestrune::FreeCameraLook> freeCameraLook;  ///< empty in the main menu
    engine::Ref<Tolvane::GameManager_GeneralAudioManager> bgmSoundVolum;
    engine::Ref<engine::Slider> normalSensitivityBar;
    engine::Ref<engine::Slider> aimSensitivityBar;
    engine::Ref<engine::Slider> musicVolumBar;
};
