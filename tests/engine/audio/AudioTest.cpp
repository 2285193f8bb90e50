/*
 * Judges sounds by the samples the mixer renders in loopback. The fixture defines a short tone and
 * a scene with a listener and a speaker; the tests start sounds, let frames pass, render the mix
 * and compare channel peaks. The last test leaves the mixer out and examines the synthesised
 * samples of each recipe.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesiser.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

/// The peaks of the left and the right channel.
Vec2 peaks(const std::vector<float>& mix) {
    Vec2 peak(0.0f);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // The mix interleaves its channels: even indices are left, odd ones right.
        float& channel = i % 2 == 0 ? peak.x : peak.y;
        channel = std::max(channel, std::abs(mix[i]));
    }
    return peak;
}

class AudioTest : public test::EngineTest {
protected:
    AudioTest() {
        settings.audioOutput = AudioOutput::Loopback;
        // The tone is defined before the scene, whose AudioSource names it as its clip.
        define("sounds", "TestTone: {volume: 0.9, voices: [{pitch: 440, hold: 0.5, decay: 0.01}]}");
        loadScene(
            "Ears: {components: {AudioListener: }}\nSpeaker: {components: {AudioSource: {clip: TestTone}}}");
    }

    Audio& audio() { return world().system<Audio>(); }
    Clip tone() { return engine().assets().load<Sound>("TestTone"); }
    /// Lets what was sounding die away, then listens.
    Vec2 listen() {
        frames(1);
        // This stretch is thrown away, so a change of volume or a stop has 0.1 s to take effect
        // before the measured one.
        audio().renderMix(0.1f);
        return peaks(audio().renderMix(0.1f));
    }
};

TEST_F(AudioTest, AOneShotComesFromItsPointAndOutlivesItsObject) {
    // Turned by 90 degrees the listener faces +x, which puts a sound at -z on its right.
    object("Ears").setRotation(euler(0, 90, 0));
    audio().playAt(tone(), {0, 0, -3});
    object("Speaker").destroy();
    const Vec2 heard = listen();
    EXPECT_GT(heard.y, 0.1f);
    EXPECT_GT(heard.y, 2.0f * heard.x);
    EXPECT_THAT(audio().takeStarted(), testing::ElementsAre("TestTone"));
}

TEST_F(AudioTest, ASourceFollowsItsVolumeIgnoresPauseAndEndsWithItsObject) {
    auto& source = get<AudioSource>("Speaker");
    world().time().scale = 0.0f;
    source.play();
    // Hold and decay come to 0.51 s, so the tone is over although the world's time stands still.
    wait(0.6f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    wait(2.0f);
    EXPECT_TRUE(source.isPlaying());
    const float loud = listen().x;
    source.volume = 0.25f;
    EXPECT_NEAR(listen().x, loud / 4.0f, 0.02f);
    EXPECT_GT(loud, 0.2f);
    object("Speaker").setActive(false);
    EXPECT_LT(listen().x, 0.01f);
}

TEST_F(AudioTest, ACrowdOfSoundsDoesNotClip) {
    // Thirty tones at volume 0.9 could add up to as much as 27.
    for (int i = 0; i < 30; ++i) audio().playAt(tone(), kForward);
    EXPECT_LE(peaks(audio().renderMix(0.4f)).x, 1.0001f);
}

TEST_F(AudioTest, EveryRecipeIsAudibleAndEveryLoopJoinsWithoutAClick) {
    for (const std::string& name : engine().assets().names("sounds")) {
        SCOPED_TRACE(name);
        const Clip clip = engine().assets().load<Sound>(name);
        const std::vector<float> samples = synthesise(*clip);
        float steepest = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1.001f; }));
        EXPECT_GT(steepest, 0.0f);
        // A loop has to run from its last sample into its first, and a one-shot has to end near
        // zero. The steepest step within the sound sets how large a jump may be.
        EXPECT_LE(std::abs(samples.back() - (clip->loop > 0.0f ? samples.front() : 0.0f)), steepest);
    }
}

}  // namespace
