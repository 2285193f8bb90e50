/*
 * Checks how the Animator moves between states, mixes poses, raises events and reports faulty
 * controllers, and how ClipPlayer plays the same clips. Most tests hand load() their layers, set
 * parameters, let frames pass and then read Mark's x or the list of events heard. The clips one,
 * two and four put Mark at 1, 2 and 4, so a reading tells which were mixed. SetUp defines them
 * first, because the controllers and the ClipPlayer refer to them as Marks.
 */
#include "engine/animation/AnimationProbe.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Register.h"
#include "support/EngineTest.h"

namespace test {

// The clips' events call these three methods by name, so an event added to a clip needs its method
// listed here.
REGISTER_COMPONENT(AnimationProbe, Note, Late, Rebind);

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        // In slide, Mark moves evenly from 0 to 1 in one second, so its x is the time played. Of
        // the first three clips only four moves Other too, which lets the layer test tell masked
        // channels apart. The event clips carry no keys.
        define("animations", R"(
Marks:
  clips:
    one: {keys: {0: {Mark.position: [1, 0, 0]}}}
    two: {keys: {0: {Mark.position: [2, 0, 0]}}}
    four: {keys: {0: {Mark.position: [4, 0, 0], Other.position: [4, 0, 0]}}}
    nudge: {additive: true, keys: {0: {Mark.position: [0.5, 0, 0]}}}
    slide: {events: {Note: [0, 0.5], Late: 1}, keys: {0: {}, 1: {Mark.position: [1, 0, 0], ease: linear}}}
    ticking: {length: 0.5, loop: true, events: {Note: 0.5}}
    resetting: {events: {Rebind: 0.5, Late: 0.5}}
    stride: {keys: {0: {}, 1: {move: [0, 0, 2]}}}
)");
    }

    void load(std::string_view layers) {
        define(
            "animators",
            concat("Tested: {clips: [Marks], bools: [Flag], triggers: [Go], floats: [X, Y, Count], layers: {",
                   layers, "}}"));
        loadScene(
            "Thing: {components: {Animator: {controller: Tested}, AnimationProbe: {}}, children: {Mark: {}, "
            "Other: {}}}");
    }

    Animator& animator() { return get<Animator>("Thing"); }
    std::vector<std::string>& heard() { return get<AnimationProbe>("Thing").heard; }
    float mark() { return object("Mark").localPosition().x; }
};

TEST_F(AnimatorTest, ATriggerWaitsForATransitionAndIsUsedOnce) {
    // The transition to C excludes A, so Go has to wait there until Count lets the animator into
    // B.
    load(R"(Base: {states: {A: one, B: two, C: four}, transitions: [
        {from: A, to: B, if: [Flag, Count == 2]}, {to: C, if: Go, unless: A}, {from: C, to: B, after: 0.5}]})");
    animator().setTrigger("Go");
    animator().setBool("Flag", true);
    frames(3);
    EXPECT_EQ(animator().state().name, "Base.A");
    animator().setFloat("Count", 2);
    // One frame to pass from A to B, and one for the waiting trigger to lead on to C.
    frames(2);
    EXPECT_EQ(animator().state().name, "Base.C");
    wait(2);
    EXPECT_EQ(animator().state().name, "Base.B");
    // C is left after 0.5, which leaves 1.5 of the two seconds for B. Had Go not been used up, B
    // would have led back to C.
    EXPECT_NEAR(animator().state().normalizedTime, 1.5f, 0.1f);
}

TEST_F(AnimatorTest, ACrossFadePassesBetweenThePosesAndSilencesTheOldState) {
    load("Base: {states: {A: slide, B: four}, transitions: [{to: B, if: Flag, fade: 1}]}");
    frames(12);
    animator().setBool("Flag", true);
    frames(15);
    // The old state plays on while it fades: 12 + 15 frames bring slide to 0.9. The 15 frames are
    // half of the one-second fade, so the result is the mean of 0.9 and 4.
    EXPECT_NEAR(mark(), (0.9f + 4) / 2, 0.01f);
    wait(1);
    EXPECT_FLOAT_EQ(mark(), 4);
    // The Note at 0 came before the fade. The one at 0.5 and the Late at 1 fall inside it and stay
    // silent.
    EXPECT_THAT(heard(), ElementsAre("Note"));
}

TEST_F(AnimatorTest, BlendsFollowTheirParameters) {
    load(
        "Base: {states: {A: {blend: [X, Y], at: {0 0: one, 1 0: two, 0 1: {blend: Y, at: {1: four, 3: "
        "two}}}}}}");
    // X = 0.5 lies midway between 1 and 2, giving 1.5, while 7 and -3 stop at the nearest end. At
    // (0, 2) the inner blend is midway between 4 and 2, giving 3; at (1, 1) the outer one mixes 2
    // and 4 equally.
    const struct {
        float x, y, expected;
    } cases[] = {{0, 0, 1}, {0.5f, 0, 1.5f}, {7, 0, 2}, {-3, 0, 1}, {0, 1, 4}, {1, 1, 3}, {0, 2, 3}};
    for (const auto& [x, y, expected] : cases) {
        animator().setFloat("X", x);
        animator().setFloat("Y", y);
        frames(1);
        EXPECT_NEAR(mark(), expected, 1e-4f) << x << ", " << y;
    }
}

TEST_F(AnimatorTest, APickKeepsTheChoiceItMadeOnEntry) {
    load("Base: {states: {A: {pick: X, at: [one, two, four]}}}");
    // 1.3 picks index 1, the clip two.
    animator().setFloat("X", 1.3f);
    frames(1);
    // Choosing again would now give the clip one and a mark of 1.
    animator().setFloat("X", 0);
    frames(3);
    EXPECT_FLOAT_EQ(mark(), 2);
}

TEST_F(AnimatorTest, LayersOverrideWithinTheirMaskOrAdd) {
    load(
        "Base: {states: {A: one}}, Top: {mask: [Other.position], states: {B: four}}, Extra: {states: {C: "
        "nudge}}");
    frames(1);
    // Base gives 1 and the additive nudge 0.5. The 4 that Top's clip holds for Mark is kept out by
    // its mask.
    EXPECT_FLOAT_EQ(mark(), 1.5f);
    EXPECT_FLOAT_EQ(object("Other").localPosition().x, 4);
    EXPECT_TRUE(animator().state(1).is("Top.B"));
}

TEST_F(AnimatorTest, EventsAtEitherEndComeOnceAndThoseOfALoopEveryRound) {
    load("Base: {states: {A: slide, B: ticking}, transitions: [{from: A, to: B, after: 1, if: Flag}]}");
    wait(3);
    // Three seconds go well past the one-second clip, so a repeat of an event at either end would
    // show here.
    EXPECT_THAT(heard(), ElementsAre("Note", "Note", "Late"));
    heard().clear();
    animator().setBool("Flag", true);
    wait(2);
    // Two seconds are four rounds of the half-second loop, with one Note each.
    EXPECT_EQ(heard().size(), 4U);
}

TEST_F(AnimatorTest, RebindingFromAnEventResetsStatesAndParametersAndDropsLaterEvents) {
    load("Base: {states: {A: one, B: resetting}, transitions: [{to: B, if: Flag}]}");
    animator().setBool("Flag", true);
    wait(1);
    // Were Flag still set, the transition would lead straight back to B.
    EXPECT_EQ(animator().state().name, "Base.A");
    EXPECT_FALSE(animator().getBool("Flag"));
    // Rebind and Late share the time 0.5, and Rebind is listed first, so Late must be dropped
    // within the same frame.
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(AnimatorTest, HoldPauseAndSwitchingOffStopItsTime) {
    load("Base: {states: {A: slide}}");
    // Three ways to stop it: the animator's own hold, a world time scale of 0, and disabling the
    // component.
    const std::function<void(bool)> stoppers[] = {[&](bool on) { animator().held = on; },
                                                  [&](bool on) { world().time().scale = on ? 0 : 1; },
                                                  [&](bool on) { animator().setEnabled(!on); }};
    for (const auto& stop : stoppers) {
        const float before = mark();
        stop(true);
        frames(5);
        stop(false);
        frames(3);
        // Only the three frames after release count; the five stopped ones must add nothing, not
        // even as a jump to catch up.
        EXPECT_NEAR(mark(), before + 3 * kFrame, 1e-4f);
    }
}

TEST_F(AnimatorTest, RootMotionCarriesTheObjectItsOwnWayOnlyWhenApplied) {
    load("Base: {states: {A: stride}}");
    // Turned by 90 degrees, the object's own forward axis points along the world's x, which is
    // where the stride must carry it.
    object("Thing").setRotation(euler(0, 90, 0));
    wait(0.5f);
    EXPECT_EQ(object("Thing").position(), kZero);
    animator().applyRootMotion = true;
    wait(2);
    // Half of the stride's 2 units went by before root motion was applied, so 1 unit remains, now
    // along x.
    EXPECT_LT(distance(object("Thing").position(), Vec3(1, 0, 0)), 0.01f);
}

TEST_F(AnimatorTest, ADampedFloatIsTheSameAtAnyFrameRate) {
    load("Base: {states: {A: one}}");
    // One step of 0.1 s with a damping time of 0.1 s covers 1 - 1/e, about 0.63. Ten steps of 0.01
    // s leave the same remainder, as the factors multiply.
    animator().setFloat("X", 1, 0.1f, 0.1f);
    for (int i = 0; i < 10; ++i) animator().setFloat("Y", 1, 0.1f, 0.01f);
    EXPECT_NEAR(animator().getFloat("X"), 0.63f, 0.01f);
    EXPECT_NEAR(animator().getFloat("Y"), animator().getFloat("X"), 1e-4f);
}

TEST_F(AnimatorTest, AFaultyControllerNamesItsFault) {
    // Each case holds a single fault, and the error must name the very word at fault. In the last
    // one the key at 0.5 stands before the one at 0.2.
    const std::pair<const char*, const char*> cases[] = {
        {"layers: {L: {states: {A: missing}}}", "unknown clip \"missing\""},
        {"layers: {L: {states: {A: {}}, transitions: [{to: B}]}}", "unknown state \"B\""},
        {"layers: {L: {states: {A: {}}, transitions: [{to: A, if: Nope}]}}", "unknown parameter \"Nope\""},
        {"clips: [{clips: {c: {keys: {0: {tail: 1}}}}}]", "unknown channel \"tail\""},
        {"clips: [{clips: {c: {keys: {0: slouch}}}}]", "unknown pose \"slouch\""},
        {"clips: [{clips: {c: {keys: {0.5: {}, 0.2: {}}}}}]", "in order of time"},
    };
    int number = 0;
    for (const auto& [yaml, message] : cases) {
        const std::string name = concat("Faulty", ++number);
        define("animators", concat(name, ": {", yaml, "}"));
        EXPECT_THAT([&] { engine().assets().load<AnimatorController>(name); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

TEST_F(AnimatorTest, AClipPlayerTurnsBackFromWhereItIsAndRewindsAtEitherEnd) {
    loadScene("Door: {components: {ClipPlayer: {clips: Marks}}, children: {Mark: {position: [10, 0, 0]}}}");
    auto& player = get<ClipPlayer>("Door");
    player.play("slide");
    frames(18);
    // Back at double speed from 0.6, where 18 frames have led: three frames take off 0.2, which
    // leaves 0.4 on top of Mark's resting x of 10.
    player.play("slide", -2, player.normalizedTime("slide"));
    frames(3);
    EXPECT_NEAR(mark(), 10.4f, 1e-3f);
    wait(1);
    EXPECT_FLOAT_EQ(mark(), 10);
    player.play("slide");
    wait(2);
    EXPECT_FLOAT_EQ(mark(), 11);
    // The time is rewound although Mark stays at 11, the end of the clip.
    EXPECT_EQ(player.normalizedTime("slide"), 0);
}

}  // namespace
}  // namespace test
