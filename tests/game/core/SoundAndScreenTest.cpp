/*
 * Checks the music, the volume slider and the full-screen overlays by setting game state and
 * raising the game's events, then waiting some frames and reading the audio sources and images.
 * The state fields are written directly, so the matching event has to be raised afterwards for the
 * change to be noticed. Several tests start a second change while the first is still under way.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/CoreTest.h"
#include "game/floors/Hall_Master.h"
#include "game/player/Player_Master.h"

namespace {

using testing::ElementsAre;

class SoundAndScreen : public test::CoreTest {
protected:
    void SetUp() override { startFloor(); }

    // Only looping sources count, so a short effect does not disturb the list. It holds one entry
    // for each track still playing, which lets a test notice an old track that has not stopped.
    std::vector<std::string> music() {
        std::vector<std::string> clips;
        for (const auto& source : object("AudioStuffMain").getAllInChildren<engine::AudioSource>()) {
            if (source->loop && source->isPlaying()) clips.push_back(source->clip.name());
        }
        return clips;
    }
    float volume(std::string_view source) { return get<engine::AudioSource>(source).volume; }
};

TEST_F(SoundAndScreen, TheMusicFollowsDayFogBattleAndPursuit) {
    struct Case {
        int day;
        bool fog;
        bool battle;
        int pursuers;
        const char* clip;
    };
    // On day 49 the fog makes no difference to the ambient clip, and a battle gets the pursuit
    // clip even with no pursuers.
    const Case cases[] = {
        {1, false, false, 0, "MusicAmbient"},        {1, true, false, 0, "MusicAmbientFog"},
        {1, false, true, 0, "MusicBattle"},          {1, false, true, 1, "MusicPursuit"},
        {1, true, true, 0, "MusicBattleFog"},        {1, true, true, 2, "MusicPursuitFog"},
        {49, true, false, 0, "MusicAmbientLastDay"}, {49, false, true, 0, "MusicPursuitLastDay"},
    };
    for (const Case& state : cases) {
        clock().todayDate = state.day;
        Tolvane::Hall_Master::_instance->isFogFull = state.fog;
        master().isBattle = state.battle;
        master().isNpcPursueCount = state.pursuers;
        master().CallEventChangeBgmSound();
        frames(20);
        EXPECT_THAT(music(), ElementsAre(state.clip));
    }
}

TEST_F(SoundAndScreen, NoFadePassesTheChosenVolume) {
    auto& slider = get<engine::Slider>("SliderMusicVolum");
    slider.setValue(0.055f);
    wait(2);
    // An exact comparison, so a fade that stops short of the slider's value or steps past it
    // fails.
    EXPECT_EQ(volume("AudioAmbientBgm"), 0.055f);
    slider.setValue(0.0f);
    wait(1);
    EXPECT_EQ(volume("AudioAmbientBgm"), 0.0f);

    slider.setValue(0.5f);
    master().isBattle = true;
    master().CallEventChangeBgmSound();
    wait(3);
    // The battle track must be audible first, or the silence checked at the end would prove
    // nothing.
    ASSERT_GT(volume("AudioBattleNorBgm"), 0.02f);
    master().isNpcPursueCount = 1;
    slider.setValue(0.0f);
    frames(2);
    EXPECT_EQ(volume("AudioBattleNorBgm") + volume("AudioBattlePursueBgm"), 0.0f);
}

TEST_F(SoundAndScreen, ARestLetsAFlashFinish) {
    get<Tolvane::Player_Master>("@Player").CallEventPlayerHealthDeduction(1.0f);
    master().CallEventOnceCanvasEffect();
    frames(3);
    EXPECT_NEAR(get<engine::Image>("Image_Hurt").color.a, 0.8f, 0.02f);
    // The dissolve begins three frames into the hurt flash. The flash must still run to its end by
    // itself instead of staying on the screen beneath the dissolve.
    master().CallEventDissolveCanvasEffectOn();
    frames(130);
    EXPECT_FALSE(shown("Image_Hurt") || shown("Image_Recovery"));
    EXPECT_GE(get<engine::Image>("Image_Dissolve").color.a, 1.0f);
    master().CallEventDissolveCanvasEffectOff();
    frames(101);
    EXPECT_FALSE(shown("Image_Dissolve"));
}

TEST_F(SoundAndScreen, AShortDetectionLeavesNoOverlayBehind) {
    master().CallEventHalfSightCanvasEffectOn();
    frames(5);
    EXPECT_TRUE(shown("Image_Detect"));
    // Switched off after five frames, while the overlay may still be appearing.
    master().CallEventHalfSightCanvasEffectOff();
    frames(10);
    EXPECT_FALSE(shown("Image_Detect"));
}

}  // namespace
