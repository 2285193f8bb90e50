/*
 * Works the settings menu through its buttons and sliders and checks what each choice changes in
 * the game, what survives leaving a floor, and whether the menu texts fit and are translated. Each
 * test begins on a running floor with the settings already open, so one that leaves the menu has
 * to open it again before it taps another settings button. The last test taps nothing: it compares
 * the labels of the world with the text assets.
 */
#include <set>

#include "engine/render/CameraEffects.h"
#include "engine/ui/Slider.h"
#include "game/core/CoreTest.h"
#include "game/core/GameManager_Language.h"
#include "game/player/controller/FreeCameraLook.h"

namespace {

using Tolvane::Translation;

class Settings : public test::CoreTest {
protected:
    void SetUp() override {
        startFloor();
        openSettings();
    }
    void openSettings() {
        openMenu();
        play("tap ButtonSettings");
    }
    engine::PostEffect& postEffect() { return get<engine::PostEffect>("@MainCamera"); }
    float lookSpeed() { return get<Kestrune::FreeCameraLook>("@PlayerCamera").norRotSpeed; }
};

TEST_F(Settings, ChoicesOutliveAResumeAndOnlyTheLanguageANewGame) {
    get<engine::Slider>("SliderNormalSensitivity").setValue(0.9f);
    play("tap ButtonLimitFramesOff\ntap ButtonLanguageSpanish\ntap ButtonSettingsGraphics");
    // Checked before the effects are switched on, because the panel must stay hidden until then.
    EXPECT_FALSE(shown("PanelBloom"));
    play("tap ButtonGraphicsEffectOn\ntap ButtonBloomOn\ntap ButtonOcclusionOn");
    closePanel();
    EXPECT_FALSE(shown("CanvasSettings") || shown("CanvasBackToMain"));

    leaveToMainMenu();
    EXPECT_EQ(text("TextResume"), "Continuar");
    play("tap ButtonResume\nframes 8");
    EXPECT_EQ(lookSpeed(), 0.9f);
    EXPECT_EQ(world().display().targetFrameRate, 50);
    EXPECT_TRUE(postEffect().isEnabled() && postEffect().bloom);
    EXPECT_FALSE(postEffect().lensDirt || postEffect().depthOfField);
    EXPECT_TRUE(get<engine::AmbientOcclusion>("@MainCamera").isEnabled());

    leaveToMainMenu();
    play("tap ButtonNew\ntap ButtonYesNewGameStart\nframes 8");
    EXPECT_EQ(lookSpeed(), 0.4f);
    EXPECT_EQ(world().display().targetFrameRate, 30);
    EXPECT_FALSE(postEffect().isEnabled());
    EXPECT_EQ(Tolvane::GameComponent::Texts().textLevelIsLow, "Nivel insuficiente");
}

TEST_F(Settings, NoLanguageClipsATextOfTheMenus) {
    for (const char* language : {"Korea", "English", "Indonesian", "Japanese", "Spanish", "Chinese"}) {
        SCOPED_TRACE(language);
        play("tap ButtonLanguage", language);
        // The steps run in this order since each starts on the screen that the one before left
        // open. An empty array means that no text fault was reported there.
        for (const char* step : {"frames 1", "tap ButtonSettingsGraphics\ntap ButtonGraphicsEffectOn",
                                 "tap ButtonSettingsSounds",
                                 "tap ButtonCloseCanvas\nframes 1\ntap CanvasExit/ButtonExit\nframes 1",
                                 "tap ButtonBackToMain\nframes 5", "tap ButtonNew"})
            EXPECT_EQ(play(step, "\ntextfaults"), playtest::Json::array()) << step;
        // Turning the new game down and resuming leads back to a floor, from which the settings
        // can be opened for the next language.
        play("tap ButtonNoNewGameStart\ntap ButtonResume\nframes 8");
        openSettings();
    }
}

TEST_F(Settings, EveryTextIsWholeAndEveryLabelTextIsOnALabel) {
    std::set<std::string> used;
    // Labels on closed panels count too; without them their keys would look unused below.
    for (const auto& label : world().findAll<Tolvane::Localised>(engine::Search::HiddenToo))
        used.insert(label->key.name());

    engine::Assets& assets = world().assets();
    for (const std::string& key : assets.names(Translation::kFolder)) {
        for (const std::string_view language : languages::All)
            EXPECT_NE(assets.load<Translation>(key)->In(language), "") << key << " in " << language;
    }
    for (const std::string& key : assets.names(Translation::kFolder, "labels"))
        EXPECT_TRUE(used.contains(key)) << key;
}

}  // namespace
