/*
 * Keeps the settings the same in three places: the live values (in the camera, the music
 * component, the game's hub and the flags of this class), the controls on the panel, and the
 * store. Enabling finds the controls and then registers the handlers for a new game, saving and
 * loading. A new game and a load both fill in the live values first and then call CheckSettings,
 * which brings the sliders, the language, the buttons and the display into line with them. Saving
 * reads the live values and not the controls.
 */
#include "game/core/presentation/GameManager_Settings.h"

#include "engine/render/CameraEffects.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/presentation/GameManager_GeneralAudioManager.h"
#include "game/player/controller/FreeCameraLook.h"

using engine::concat;
using Kestrune::FreeCameraLook;

namespace {

// Row names are appended straight to these paths, so each must keep its closing slash.
constexpr std::string_view kGamePage =
    "CanvasSettings/PanelSettingsGame/Scroll View SetGame/Viewport/Content/";
constexpr std::string_view kGraphicsPage =
    "CanvasSettings/PanelSettingsGraphics/Scroll View SetGraphics/Viewport/Content/";
constexpr std::string_view kSoundPage =
    "CanvasSettings/PanelSettingsSound/Scroll View SetSound/Viewport/Content/";

// The spelling of these keys is part of the saved data: with "BgmVolum" respelled, a volume saved
// earlier would no longer be found.
constexpr std::string_view kNormalSensitivityKey = "NormalSensitivity";
constexpr std::string_view kAimSensitivityKey = "AimSensitivity";
constexpr std::string_view kVolumeKey = "BgmVolum";
constexpr std::string_view kLanguageKey = "IsCheckLanguage";

constexpr float kNewNormalSensitivity = 0.4f;
constexpr float kNewAimSensitivity = 0.2f;
constexpr float kNewVolume = 0.5f;

constexpr int kLimitedFrameRate = 30;
constexpr int kPhoneFrameRate = 50;
constexpr int kDesktopFrameRate = 999;

// The Korean button ends in "Korea" whatever the language's own value is. For the other languages
// the value itself must be the end of the button's name.
std::string LanguageButton(std::string_view language) {
    return concat(kGamePage, "PanelLanguage/ButtonLanguage",
                  language == languages::Korean ? "Korea" : language);
}

}  // namespace

/// A row with an "on" and an "off" button.
struct GameManager_Settings::Switch {
    // Builds the store key and the object paths: "Bloom" gives the key IsCheckBloom, the row
    // PanelBloom and the buttons ButtonBloomOn and ButtonBloomOff. A new name therefore needs
    // renamed objects and leaves the saved choice behind under the old key.
    std::string_view name;
    std::string_view page;
    // Points to a member of the class, not into one object, so the shared table can be used with
    // this->*value.
    bool GameManager_Settings::* value;
    bool isOnInNewGame = false;
    // Such a row is shown only while checkGraphicsEffect is on. Hiding it leaves its flag
    // unchanged.
    bool isPartOfPostEffect = false;

    std::string Key() const { return concat("IsCheck", name); }
    std::string Row() const { return concat(page, "Panel", name); }
    std::string Button(bool on) const { return concat(Row(), "/Button", name, on ? "On" : "Off"); }
};

REGISTER_COMPONENT(GameManager_Settings);

std::span<const GameManager_Settings::Switch> GameManager_Settings::Switches() {
    using Self = GameManager_Settings;
    // Static because the click handlers made in BindButtons keep references to these entries long
    // after the call has returned.
    static constexpr Switch kSwitches[] = {
        {.name = "LimitFrames", .page = kGamePage, .value = &Self::checkLimitFrames, .isOnInNewGame = true},
        {.name = "GraphicsEffect", .page = kGraphicsPage, .value = &Self::checkGraphicsEffect},
        {.name = "LenzDirt",
         .page = kGraphicsPage,
         .value = &Self::checkLenzDirt,
         .isPartOfPostEffect = true},
        {.name = "Bloom", .page = kGraphicsPage, .value = &Self::checkBloom, .isPartOfPostEffect = true},
        {.name = "DepthOfField",
         .page = kGraphicsPage,
         .value = &Self::checkDepthOfField,
         .isPartOfPostEffect = true},
        {.name = "Occlusion", .page = kGraphicsPage, .value = &Self::checkOcclusion},
    };
    return kSwitches;
}

GameManager_Settings::GameManager_Settings()
    : TabBar({.container = "CanvasSettings",
              .bar = "PanelSettingsPopupButton",
              .buttons = {"ButtonSettingsGame", "ButtonSettingsGraphics", "ButtonSettingsSounds"},
              .panels = {"PanelSettingsGame", "PanelSettingsGraphics", "PanelSettingsSound"}}) {}

// The references and sliders must be in place before the state handlers can run, since NewSettings
// and LoadSettings use the music component and the sliders without testing them.
void GameManager_Settings::onEnable() {
    TabBar::onEnable();
    freeCameraLook = findTagged<FreeCameraLook>(tags::PlayerCamera);
    bgmSoundVolum = get<Tolvane::GameManager_GeneralAudioManager>();
    BindSliders();
    BindButtons();
    ListenToState(&GameManager_Settings::NewSettings, &GameManager_Settings::SaveSettings,
                  &GameManager_Settings::LoadSettings);
}

void GameManager_Settings::BindSliders() {
    const auto slider = [this](std::string_view page, std::string_view name) {
        return FindUI<engine::Slider>(concat(page, "Panel", name, "/Slider", name));
    };
    normalSensitivityBar = slider(kGamePage, "NormalSensitivity");
    aimSensitivityBar = slider(kGamePage, "AimSensitivity");
    musicVolumBar = slider(kSoundPage, "MusicVolum");
    listen(normalSensitivityBar->changed,
           [this](float value) { SetSensitivity(&FreeCameraLook::norRotSpeed, value); });
    listen(aimSensitivityBar->changed,
           [this](float value) { SetSensitivity(&FreeCameraLook::aimRotSpeed, value); });
    listen(musicVolumBar->changed, &GameManager_Settings::SetBgmSoundVolum);
}

void GameManager_Settings::BindButtons() {
    for (const std::string_view language : languages::All)
        OnClick(LanguageButton(language), [this, language] { SetLanguage(language); });
    for (const Switch& setting : Switches()) {
        // The loop variables are captured by value, as they are gone by the time of a click. Only
        // the table entry is held by reference.
        for (const bool on : {true, false})
            OnClick(setting.Button(on), [this, &setting, on] { SetSwitch(setting, on); });
    }
}

// The member pointer chooses which of the camera's two speeds is written. With no camera, as in
// the main menu, the new value is dropped.
void GameManager_Settings::SetSensitivity(float FreeCameraLook::* speed, float value) const {
    if (!freeCameraLook) return;
    freeCameraLook->SwipeOff();
    (*freeCameraLook).*speed = value;
}

// The volume is stored before the event is raised, so a handler that reads bgmVol finds the new
// one.
void GameManager_Settings::SetBgmSoundVolum(float volume) const {
    bgmSoundVolum->bgmVol = volume;
    GameMaster()->CallEventChangeBgmSound();
}

// The hub holds the new language before the event goes out, so handlers can read it there. Every
// button is then marked again, which clears the former choice without having to remember it.
void GameManager_Settings::SetLanguage(std::string_view language) const {
    GameMaster()->isLanguage = language;
    GameMaster()->CallEventChangeLanguage();
    for (const std::string_view other : languages::All) MarkChoice(LanguageButton(other), other == language);
}

// Applies all the flags and not just the changed one, because checkGraphicsEffect also decides
// whether other rows are visible. The result depends on the flags alone, so setting a switch to
// the value it already has changes nothing.
void GameManager_Settings::SetSwitch(const Switch& setting, bool on) {
    this->*setting.value = on;
    MarkChoice(setting.Button(true), on);
    MarkChoice(setting.Button(false), !on);
    ApplyFrameLimit();
    ApplyImageEffects();
}

// With the limit on, the target is 30 on every platform; with it off, 999 on a desktop and 50
// elsewhere. Vsync is turned off because it would tie the pace to the screen's refresh instead of
// this target.
void GameManager_Settings::ApplyFrameLimit() {
    const int unlimited = IsDesktop() ? kDesktopFrameRate : kPhoneFrameRate;
    currentLimitFrames = checkLimitFrames ? kLimitedFrameRate : unlimited;
    world().display().vsync = false;
    world().display().targetFrameRate = currentLimitFrames;
}

void GameManager_Settings::ApplyImageEffects() const {
    for (const Switch& setting : Switches()) {
        if (setting.isPartOfPostEffect) Tolvane::Show(FindUI(setting.Row()), checkGraphicsEffect);
    }
    // The three parts are written even while the whole effect is off, so they are already right
    // when it is turned on. A scene without the effect is passed over.
    if (const auto postEffect = findTagged<engine::PostEffect>(tags::MainCamera)) {
        postEffect->setEnabled(checkGraphicsEffect);
        postEffect->lensDirt = checkLenzDirt;
        postEffect->bloom = checkBloom;
        postEffect->depthOfField = checkDepthOfField;
    }
    // Occlusion is a component of its own and follows its own flag, whatever checkGraphicsEffect
    // says.
    if (const auto occlusion = findTagged<engine::AmbientOcclusion>(tags::MainCamera))
        occlusion->setEnabled(checkOcclusion);
}

void GameManager_Settings::MarkChoice(std::string_view buttonPath, bool isChosen) const {
    FindUI<engine::Image>(buttonPath)->color = isChosen ? engine::colors::white : engine::colors::clear;
}

void GameManager_Settings::CheckSettings() {
    if (freeCameraLook) {
        normalSensitivityBar->setValue(freeCameraLook->norRotSpeed);
        aimSensitivityBar->setValue(freeCameraLook->aimRotSpeed);
    }
    musicVolumBar->setValue(bgmSoundVolum->bgmVol);
    // With no language applied the labels and the messages would stay blank.
    const int language = IndexOf(languages::All, GameMaster()->isLanguage);
    // A value that is not in the list, such as an empty one, gives a negative index and falls back
    // to English.
    SetLanguage(language < 0 ? languages::English : languages::All[language]);
    for (const Switch& setting : Switches()) SetSwitch(setting, this->*setting.value);
}

void GameManager_Settings::NewSettings() {
    if (freeCameraLook) {
        freeCameraLook->norRotSpeed = kNewNormalSensitivity;
        freeCameraLook->aimRotSpeed = kNewAimSensitivity;
    }
    bgmSoundVolum->bgmVol = kNewVolume;
    // The language is the one setting a new game takes from the store. English serves only when
    // none is stored.
    GameMaster()->isLanguage = store().getString(kLanguageKey, languages::English);
    // Only LimitFrames is on here, so a new game starts at 30 frames a second with the post-effect
    // off and its three rows hidden.
    for (const Switch& setting : Switches()) this->*setting.value = setting.isOnInNewGame;
    CheckSettings();
}

void GameManager_Settings::SaveSettings() const {
    // Without a camera there are no speeds to save, and the stored ones stay as they are.
    if (freeCameraLook) {
        store().setFloat(kNormalSensitivityKey, freeCameraLook->norRotSpeed);
        store().setFloat(kAimSensitivityKey, freeCameraLook->aimRotSpeed);
    }
    store().setFloat(kVolumeKey, bgmSoundVolum->bgmVol);
    store().setString(kLanguageKey, GameMaster()->isLanguage);
    for (const Switch& setting : Switches()) SaveFlag(setting.Key(), this->*setting.value);
}

void GameManager_Settings::LoadSettings() {
    if (freeCameraLook) {
        freeCameraLook->norRotSpeed = LoadAmount(kNormalSensitivityKey);
        freeCameraLook->aimRotSpeed = LoadAmount(kAimSensitivityKey);
    }
    bgmSoundVolum->bgmVol = LoadAmount(kVolumeKey);
    GameMaster()->isLanguage = store().getString(kLanguageKey);
    // All flags are filled in before CheckSettings, since its first SetSwitch already applies the
    // whole set.
    for (const Switch& setting : Switches()) this->*setting.value = LoadFlag(setting.Key());
    CheckSettings();
}
