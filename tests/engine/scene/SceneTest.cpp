/*
 * Pins down the order in which the engine calls components, resumes sequences and delivers events.
 * Probe components append each callback to one shared trace, and the tests compare that trace with
 * the exact order expected. Hooks let a test act from inside a callback, for instance to destroy
 * an object in the middle of an update. Since reading the trace also empties it, each expectation
 * covers only what happened after the previous one.
 */
#include "engine/scene/Register.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all probes, so that calls on different objects fall into one order. It outlives a
// single test, which is why the fixture clears it.
std::vector<std::string> trace;

std::vector<std::string> takeTrace() {
    return std::exchange(trace, {});
}

/// Writes each of its callbacks into the trace, and then does what the test has hung on it.
struct Probe : Component {
    // Off by default, because a line for every step and update would swamp the tests that expect
    // an exact list.
    bool tracesFrames = false;
    FIELDS(tracesFrames)
    std::map<std::string, std::function<void()>> hooks;

    // The entry is written before the hook runs, so whatever the hook causes comes later in the
    // trace. Hooks are keyed by the text without the object's name, such as "heard 1".
    void Note(const std::string& what) {
        trace.push_back(concat(object().name(), " ", what));
        if (const auto hook = hooks.find(what); hook != hooks.end()) hook->second();
    }
    void Hear(int value) { Note(concat("heard ", value)); }

    // Takes its arguments by value, since a coroutine outlives the call that started it and
    // references could dangle. With no waits it never suspends and notes at once.
    Sequence NoteAfter(std::vector<Wait> waits, std::string what) {
        for (const Wait wait : waits) co_await wait;
        Note(what);
    }
    // When the inner sequence ends, the outer one goes on in the same resumption, so "inner" and
    // "outer" come together and "after" a frame later.
    Sequence Nest() {
        const std::vector waits{nextFrame()};
        co_await NoteAfter(waits, "inner");
        Note("outer");
        co_await nextFrame();
        Note("after");
    }

    void onCreate() override { Note("create"); }
    void onEnable() override { Note("enable"); }
    void onFirstFrame() override { Note("first"); }
    void onStep() override { NoteFrame("step"); }
    void onUpdate() override { NoteFrame("update"); }
    void onLateUpdate() override { NoteFrame("late"); }
    void onDisable() override { Note("disable"); }
    void NoteFrame(const std::string& what) {
        if (tracesFrames) Note(what);
    }
};
REGISTER_COMPONENT(Probe);

// Differs from Probe only in its kind of registration: engine components are created ahead of the
// others, even when authored last.
struct EarlyProbe : Probe {};
REGISTER_ENGINE_COMPONENT(EarlyProbe);

class SceneTest : public test::EngineTest {
protected:
    SceneTest() { trace.clear(); }

    /// One probe, "A", past its first frame.
    Probe& loadProbe() {
        loadScene("A: {components: {Probe: }}");
        // Gets the create, enable and first-frame entries over with, so the tests start from an
        // empty trace.
        frames(1);
        trace.clear();
        return get<Probe>("A");
    }
};

TEST_F(SceneTest, CreationAndEnableComeTogetherInAuthoredOrder) {
    loadScene(R"(
A: {components: {Probe: }, children: {B: {components: {Probe: {enabled: false}}}}}
Hidden: {active: false, components: {Probe: }}
Early: {components: {EarlyProbe: }}
)");
    // B is created but not enabled, because only its component is off. Hidden gets no callback at
    // all until its object becomes active.
    EXPECT_THAT(takeTrace(), ElementsAre("Early create", "Early enable", "A create", "A enable", "B create"));
    frames(1);
    EXPECT_THAT(takeTrace(), ElementsAre("Early first", "A first"));

    object("Hidden").setActive(true);
    get<Probe>("B").setEnabled(true);
    // Switching the parent off and on within one frame still disables and enables both it and its
    // child.
    object("A").setActive(false);
    object("A").setActive(true);
    EXPECT_THAT(takeTrace(), ElementsAre("Hidden create", "Hidden enable", "B enable", "A disable",
                                         "B disable", "A enable", "B enable"));
    frames(2);
    // Authored order decides here too: Hidden was enabled earlier, yet B comes first. A has had
    // its first frame and does not get another.
    EXPECT_THAT(takeTrace(), ElementsAre("B first", "Hidden first"));
}

TEST_F(SceneTest, TheFrameRunsItsPhasesInOrder) {
    loadScene("A: {components: {Probe: {tracesFrames: true}}}\nB: {components: {Probe: }}");
    Probe& probe = get<Probe>("A");
    probe.start(probe.NoteAfter({Probe::nextFrame()}, "sequence"));
    probe.start(probe.NoteAfter({Probe::nextStep()}, "after step"));
    // B is destroyed in the middle of the frame, but its disable comes only after the late
    // updates.
    probe.hooks["update"] = [&] { object("B").destroy(); };
    trace.clear();
    frames(1);
    EXPECT_THAT(takeTrace(), ElementsAre("A first", "B first", "A step", "A after step", "A update",
                                         "A sequence", "A late", "B disable"));
}

TEST_F(SceneTest, PauseStopsStepsAndTimedWaitsAndSurvivesASceneLoad) {
    // Set before the scene is loaded, to show that loading does not reset it.
    world().time().scale = 0.0f;
    loadScene("A: {components: {Probe: {tracesFrames: true}}}");
    Probe& probe = get<Probe>("A");
    probe.start(probe.NoteAfter({Probe::seconds(0.1f)}, "timed"));
    // A wait of zero seconds and a wait for a frame both end while the world is paused; only waits
    // that need time to pass are held.
    probe.start(probe.NoteAfter({Probe::seconds(0.0f), Probe::nextFrame()}, "frames"));
    wait(1.0f);
    EXPECT_THAT(takeTrace(), testing::AllOf(testing::Contains("A frames"), testing::Contains("A update"),
                                            testing::Not(testing::Contains("A step")),
                                            testing::Not(testing::Contains("A timed"))));

    world().time().scale = 1.0f;
    // The paused second must not have counted towards the 0.1 seconds: two frames are still too
    // short and the third completes it.
    frames(2);
    EXPECT_THAT(takeTrace(), testing::Not(testing::Contains("A timed")));
    frames(1);
    EXPECT_THAT(takeTrace(), testing::Contains("A timed"));
    wait(1.0f);
    // The trace was emptied just before, so these are the steps of one second, 0.02 seconds each.
    EXPECT_THAT(takeTrace(), testing::Contains("A step").Times(50));
}

TEST_F(SceneTest, UnloadingDisablesEverythingBeforeItFreesAnything) {
    define("scenes", "TestEmpty: {children: {}}");
    loadScene("A: {components: {Probe: }}\nB: {components: {Probe: }}");
    const Ref<Probe> first = get<Probe>("A");
    // Runs during the unload, when A has already been disabled, and would fail if A had been freed
    // by then.
    get<Probe>("B").hooks["disable"] = [&] { first->Note("still there"); };
    frames(1);
    // Only a request: the change of scene happens within the next frame, so the clear below loses
    // nothing.
    world().requestScene("TestEmpty");
    trace.clear();
    frames(1);
    EXPECT_THAT(takeTrace(), ElementsAre("A disable", "B disable", "A still there"));

    loadScene("A: {components: {Probe: }}");
    // The new scene has an A with a Probe as well, but the old reference does not pass over to it.
    EXPECT_FALSE(first);
}

TEST_F(SceneTest, AnEmptyReferenceEndsOnlyTheCallbackOrSequenceThatUsedIt) {
    Probe& probe = loadProbe();
    const Ref<Probe> empty;
    // The same failing hook is reached once from an event handler and once from inside a nested
    // sequence.
    probe.hooks["heard 1"] = probe.hooks["inner"] = [&] { empty->Note("unreachable"); };
    Event<int> event;
    event.subscribe(&probe, &Probe::Hear);
    event.subscribe(&probe, [&](int) { probe.Note("next handler"); });

    const log::ErrorCollector logged;
    event.raise(1);
    probe.start(probe.Nest());
    frames(3);
    // The second handler still runs after the first has failed. The failure in the inner sequence
    // also ends the outer one, so "outer" is missing.
    EXPECT_THAT(takeTrace(), ElementsAre("A heard 1", "A next handler", "A inner"));
    EXPECT_THAT(logged.errors, ElementsAre(HasSubstr("Probe on \"A\""), HasSubstr("empty reference")));
}

TEST_F(SceneTest, ARaiseSeesTheHandlersAsTheyWereWhenItBegan) {
    loadScene("A: {components: {Probe: }}\nB: {components: {Probe: }}");
    Probe& a = get<Probe>("A");
    Probe& b = get<Probe>("B");
    Event<int> event;
    event.subscribe(&b, &Probe::Hear);
    a.listen(event, &Probe::Hear);
    event.subscribe(&b, &Probe::Hear);
    // Changes the handlers and raises again while the first raise is still going through its own.
    a.hooks["heard 1"] = [&] {
        event.unsubscribe(&b, &Probe::Hear);
        event.raise(2);
    };
    trace.clear();
    event.raise(1);
    // The nested raise reaches B and then A, so the removed subscription was B's later one. The
    // outer raise still delivers to it at the end.
    EXPECT_THAT(takeTrace(), ElementsAre("B heard 1", "A heard 1", "B heard 2", "A heard 2", "B heard 1"));

    a.setEnabled(false);
    b.setEnabled(false);
    trace.clear();
    event.raise(3);
    // A subscribed through listen, which is silent while the component is disabled; a plain
    // subscribe keeps delivering.
    EXPECT_THAT(takeTrace(), ElementsAre("B heard 3"));
}

TEST_F(SceneTest, DueSequencesResumeInTheOrderInWhichTheySuspended) {
    Probe& probe = loadProbe();
    probe.start(
        probe.NoteAfter({Probe::nextFrame(), Probe::nextFrame(), Probe::nextFrame()}, "started first"));
    probe.start(probe.NoteAfter({Probe::seconds(0.1f)}, "suspended first"));
    probe.start(probe.NoteAfter({}, "at once"));
    EXPECT_THAT(takeTrace(), ElementsAre("A at once"));
    frames(3);
    // Both are due in the third frame. The first sequence last suspended in the second frame,
    // while the other has waited since the start and so goes first.
    EXPECT_THAT(takeTrace(), ElementsAre("A suspended first", "A started first"));
}

TEST_F(SceneTest, ASequenceNeverResumesInTheFrameItSuspendedIn) {
    Probe& probe = loadProbe();
    probe.tracesFrames = true;
    // Starts another zero wait in every update. In the second frame only the first frame's wait
    // may end, hence exactly one entry.
    probe.hooks["update"] = [&] { probe.after(Probe::seconds(0.0f), [&] { probe.Note("resumed"); }); };
    frames(1);
    EXPECT_THAT(takeTrace(), testing::Not(testing::Contains("A resumed")));
    frames(1);
    EXPECT_THAT(takeTrace(), testing::Contains("A resumed").Times(1));
}

TEST_F(SceneTest, WhatEndsASequence) {
    Probe& probe = loadProbe();
    const auto runsAfter = [&](const std::function<void()>& change) {
        const SequenceHandle handle = probe.start(probe.NoteAfter({Probe::nextFrame()}, "ran"));
        change();
        // Reactivated before the frame, so that a sequence that stays silent was really ended and
        // not merely paused with its object.
        object("A").setActive(true);
        const bool claimsToRun = static_cast<bool>(handle);
        frames(1);
        EXPECT_EQ(std::ranges::count(takeTrace(), "A ran"), claimsToRun ? 1 : 0);
        return claimsToRun;
    };
    EXPECT_TRUE(runsAfter([&] { probe.setEnabled(false); }));
    EXPECT_FALSE(runsAfter([&] { object("A").setActive(false); }));
    EXPECT_FALSE(runsAfter([&] { probe.stopAllSequences(); }));

    probe.hooks["inner"] = [&] { object("A").setActive(false); };
    probe.start(probe.Nest());
    frames(3);
    // Deactivating from within does not cut the running code short: it goes on to its next wait
    // and is dropped there.
    EXPECT_THAT(takeTrace(), ElementsAre("A inner", "A outer"));
    // On an inactive object not even the part before the first wait runs, and the handle is empty.
    EXPECT_FALSE(probe.start(probe.NoteAfter({}, "on a hidden object")));
    EXPECT_THAT(takeTrace(), IsEmpty());
}

TEST_F(SceneTest, FindingAndReparenting) {
    loadScene(R"(
Off: {active: false, tag: Door, children: {Same: {tag: Door}}}
On:
  position: [1, 0, 0]
  rotation: [0, 90, 0]
  scale: 2
  children:
    Hidden Child: {active: false, components: {Probe: }}
    Deep: {children: {Same: {tag: Door, position: [0, 0, 1], components: {Probe: }}}}
    Shallow: {components: {Probe: }}
)");
    Object& on = object("On");
    const Ref<Object> same = on.find("Deep/Same");
    // The Same under Off is authored earlier but is inactive, so searches by name and tag pass
    // over it; an explicit path still reaches an inactive child.
    EXPECT_EQ(world().findNamed("Same"), same);
    EXPECT_THAT(world().findAllTagged("Door"), ElementsAre(same));
    EXPECT_TRUE(world().findNamed("On/Hidden Child"));
    // The search skips the inactive child and goes into Deep before it looks at Shallow.
    EXPECT_EQ(on.getInChildren<Probe>(), same->get<Probe>());
    same->setTag("Bench");
    EXPECT_FALSE(world().findTagged("Door"));

    // Scaled by 2, the local (0, 0, 1) becomes (0, 0, 2); the quarter turn makes that (2, 0, 0),
    // and the parent's position adds 1.
    EXPECT_LT(distance(same->position(), Vec3(3, 0, 0)), 1e-5f);
    same->setParent(nullptr);
    EXPECT_LT(distance(same->localPosition(), Vec3(3, 0, 0)), 1e-5f);
    // Keeping the local (3, 0, 0) gives 6 after scaling, which the turn points along -z.
    same->setParent(on, Keep::LocalPose);
    EXPECT_LT(distance(same->position(), Vec3(1, 0, -6)), 1e-5f);
    EXPECT_EQ(on.child(3), same);
    same->setParent(object("Off"));
    EXPECT_FALSE(same->get<Probe>()->isRunning());
}

TEST_F(SceneTest, WhatMovesInStepsIsDrawnAtAnEvenPace) {
    loadScene("A: {components: {Probe: {tracesFrames: true}}, children: {B: }}");
    Object& mover = object("A");
    // Moves one unit per second, but only in steps. Where frames do not hold a whole number of
    // steps, the raw position would advance unevenly; the drawn one has to move by one frame's
    // worth each time, for the child too.
    get<Probe>("A").hooks["step"] = [&] { mover.setPosition(mover.position() + kRight * Time::kStep); };
    frames(2);
    for (int i = 0; i < 10; ++i) {
        const float before = object("B").drawMatrix()[3].x;
        frames(1);
        EXPECT_NEAR(object("B").drawMatrix()[3].x - before, test::kFrame, 1e-5f);
    }
    mover.setPosition({50, 0, 0});
    // A move made outside the steps is a jump and is drawn at once, without blending from the old
    // place.
    EXPECT_EQ(object("B").drawMatrix()[3].x, 50.0f);
}

}  // namespace
