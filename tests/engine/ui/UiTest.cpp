/*
 * Plays small canvases as a player would and checks what comes of it. A test writes a canvas as
 * text, loads it and hands fingers, keys or mouse moves to Input, then advances a frame so that
 * the interface can answer. The outcome is read from the letters a PointerSpy has gathered, from
 * placements on the screen, with y going up, or from sliders and scroll views. ScrollTest shares
 * one nested list among the tests about who gets a drag.
 */
#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Notes its pointer events: Down, Move, Up, Click.
class PointerSpy : public Component, public PointerHandler {
public:
    std::string seen;

    // Registered below with the component, so that a scene can name it in an onClick list.
    void hide() { object().setActive(false); }

private:
    void onPointerDown(const PointerEvent&) override { seen += 'D'; }
    void onDrag(const PointerEvent&) override { seen += 'M'; }
    void onPointerUp(const PointerEvent&) override { seen += 'U'; }
    void onClick(const PointerEvent&) override { seen += 'C'; }
};
REGISTER_COMPONENT(PointerSpy, hide);

class UiTest : public test::EngineTest {
protected:
    /// Loads a canvas with these children, given in flow style. `Spy` is a clear square that notes its
    /// events.
    void loadCanvas(std::string_view children) {
        define("templates", "Spy: {extends: UiRect, components: {Image: {color: uiClear}, PointerSpy: {}}}");
        std::string line(children);
        // The children land inside one flow mapping, so the line breaks of a raw string become
        // spaces. A # comment among them would swallow the rest of the scene.
        std::ranges::replace(line, '\n', ' ');
        loadScene(concat("Screen: {extends: UiCanvas, children: {", line, "}}"));
    }

    Input& input() { return world().system<Input>(); }
    Ui& ui() { return world().system<Ui>(); }
    Vec2 centerOf(std::string_view name) { return placementOf(object(name)).center(); }
    // Takes the letters out, so the next call returns only what came since. The object must carry
    // a PointerSpy.
    std::string seenBy(std::string_view name) { return std::exchange(get<PointerSpy>(name).seen, ""); }

    // Left, bottom, right and top, rounded so that scaled layouts can be compared exactly.
    Vec4 boundsOf(std::string_view name) {
        const Box box = placementOf(object(name)).bounds();
        return round(Vec4(box.min, box.max));
    }
    void down(Vec2 point, int finger = 0) {
        input().fingerDown(finger, point);
        frames(1);
    }
    void move(Vec2 point, int finger = 0) {
        input().fingerMove(finger, point);
        frames(1);
    }
    void up(int finger = 0) {
        input().fingerUp(finger);
        frames(1);
    }
    void tap(Vec2 point) {
        down(point);
        up();
    }
    /// Rests before it lets go, so that nothing coasts.
    void drag(Vec2 from, Vec2 by) {
        down(from);
        move(from + by);
        frames(20);
        up();
    }
    void key(Key which, bool isDown) {
        input().setKey(which, isDown);
        frames(1);
    }
};

TEST_F(UiTest, AnchorsHoldOnEveryScreenShape) {
    loadCanvas(R"(Corner: {extends: UiRect, with: {anchor: topRight, margin: 20, size: [100, 50]}},
        Half: {extends: UiRect, with: {anchor: fill, area: [0.5, 0, 1, 1], margin: [10, 20, 30, 40]}})");
    // The layout is made for 1280 by 720 and scaled by the smaller ratio: 640 by 480 gives
    // min(0.5, 0.67) = 0.5, so the margin of 20 becomes 10 and Corner ends at (630, 470). The
    // margins of Half are left, top, right and bottom: 640 + 10, 720 - 20, 1280 - 30, 0 + 40.
    const std::tuple<glm::ivec2, Vec4, Vec4> cases[] = {
        {{1280, 720}, {1160, 650, 1260, 700}, {650, 40, 1250, 700}},
        {{640, 480}, {580, 445, 630, 470}, {325, 20, 625, 470}},
        {{3360, 1440}, {3120, 1300, 3320, 1400}, {1700, 80, 3300, 1400}},
    };
    for (const auto& [screen, corner, half] : cases) {
        world().display().size = screen;
        EXPECT_EQ(boundsOf("Corner"), corner) << screen.x;
        EXPECT_EQ(boundsOf("Half"), half) << screen.x;
    }
}

TEST_F(UiTest, ACanvasUnderA3dObjectIgnoresItsPoseAndMeasuresFromThePivot) {
    settings.screenSize = {2560, 1440};
    loadScene(
        R"(Gun: {position: [5, 1, 2], rotation: [10, 70, 30], scale: 3, children: {Controls: {extends: UiCanvas,)"
        R"( children: {Pad: {active: false, components: {Rect: {anchor: bottomLeft, position: [40, 40], size: 200}}}}}}})");
    // The canvas is scaled by 2, so the pivot of Pad, its bottom left corner, is at (80, 80), and
    // (280 - 80, 480 - 80) / 2 = (100, 200). That Pad is inactive does not matter.
    EXPECT_EQ(get<Rect>("Pad").toLocal({280, 480}), Vec2(100, 200));
    EXPECT_EQ(get<Rect>("Pad").toLocal({80, 80}), Vec2(0, 0));
}

TEST_F(UiTest, ListsLineUpTheirActiveChildren) {
    loadCanvas(
        R"(Grid: {extends: UiScrollList, with: {anchor: bottomLeft, size: [210, 300], lanes: 2, spacing: 10, padding: 0},
            at: {Content: {children: {"Cell$index": {repeat: 4, extends: UiRect, with: {size: 50}}}}}},
        Tabs: {extends: UiTabBar, with: {spacing: 0}, children: {"Tab$index": {repeat: 4, extends: UiRect}}})");
    // The hidden cell leaves no gap: Cell1 and Cell2 fill the first row, Cell3 starts the second.
    // A lane is (210 - 10) / 2 = 100 wide, so Cell2 begins at 110; two rows of 50 and a gap of 10
    // make 110.
    object("Cell0").setActive(false);
    EXPECT_EQ(boundsOf("Cell2"), Vec4(110, 250, 210, 300));
    EXPECT_EQ(boundsOf("Cell3"), Vec4(0, 190, 100, 240));
    EXPECT_EQ(get<Rect>("Content").actualSize(), Vec2(210, 110));
    EXPECT_EQ(boundsOf("Tab1"), Vec4(320, 648, 640, 720));
}

TEST_F(UiTest, TheTopmostElementThatTakesTapsGetsThem) {
    loadCanvas(R"(Raised: {extends: UiCanvas, with: {order: 1}, children: {A: {extends: Spy}}},
        B: {extends: Spy, children: {Part: {components: {Image: {}}}}},
        Glass: {components: {Image: {takesTaps: false}, Label: {text: Over all}}})");
    tap(centerOf("A"));
    EXPECT_EQ(seenBy("A") + "/" + seenBy("B"), "DUC/");
    object("Raised").setActive(false);
    // Part has an Image but no pointer handler, so its parent B is told; Glass lets the tap
    // through.
    tap(centerOf("B"));
    EXPECT_EQ(seenBy("B"), "DUC");
}

TEST_F(UiTest, EachFingerHasItsOwnElementAndAlwaysEndsWithUp) {
    loadCanvas("A: {extends: Spy, with: {anchor: left}}, B: {extends: Spy, with: {anchor: right}}");
    world().time().scale = 0.0f;
    down(centerOf("A"), 1);
    down(centerOf("B"), 2);
    // Finger 1 wanders onto B, but A keeps it until it lifts, and no click follows.
    move(centerOf("B"), 1);
    up(1);
    EXPECT_EQ(seenBy("A") + "/" + seenBy("B"), "DMU/D");

    input().releaseAll();
    frames(1);
    EXPECT_EQ(seenBy("B"), "U") << "cancelled";

    down(centerOf("A"));
    object("A").setActive(false);
    up();
    EXPECT_EQ(seenBy("A"), "DU") << "hidden meanwhile";

    // Nobody is left to tell: the later events only have to pass without touching the destroyed
    // object.
    down(centerOf("B"));
    object("B").destroy();
    move({0, 0});
    up();
}

TEST_F(UiTest, AllListenersRunInOrderEvenAfterOneHidesTheButton) {
    loadCanvas(
        R"(Go: {extends: UiButton, components: {PointerSpy: {}, Button: {onClick: [PointerSpy.hide]}}})");
    auto& spy = get<PointerSpy>("Go");
    for (const char mark : {'1', '2'}) {
        // The scene's own hide was subscribed at load, before these two, so both find the button
        // inactive; a '?' would mean that one ran too early. The spy's click still comes after
        // them.
        get<Button>("Go").clicked.subscribe(
            &spy, [&spy, mark] { spy.seen += spy.object().isActive() ? '?' : mark; });
    }
    tap(centerOf("Go"));
    EXPECT_EQ(seenBy("Go"), "DU12C");
}

TEST_F(UiTest, ASliderFiresOnlyOnAChange) {
    loadCanvas(R"(Volume: {extends: UiSlider, with: {size: [400, 72], max: 10, value: 5}},
        Health: {extends: UiMeter, with: {anchor: top, value: 1}})");
    auto& slider = get<Slider>("Volume");
    std::vector<float> fired;
    slider.changed.subscribe(&slider, [&](float value) { fired.push_back(value); });
    // It already has 5, so nothing fires. 99 is clamped to 10 and fires, 11 is clamped to the same
    // 10 and does not. The lower maximum pulls the value to 8, which fires.
    slider.setValue(5.0f);
    slider.setValue(99.0f);
    slider.setValue(11.0f);
    slider.setMaxValue(8.0f);
    // Volume spans 440 to 840 and the finger ends at 540, a quarter of the way: 8 / 4 = 2. Being
    // 90 higher, outside the slider, changes nothing.
    drag(centerOf("Volume"), {-100, 90});
    EXPECT_THAT(fired, testing::ElementsAre(10.0f, 8.0f, 2.0f));
    EXPECT_EQ(centerOf("Handle"), Vec2(540, 360));

    tap(centerOf("Health"));
    EXPECT_EQ(get<Slider>("Health").value, 1.0f);
}

class ScrollTest : public UiTest {
protected:
    /// A list 300 high of 800 units: a slider, a strip that is too wide, and six rows.
    void SetUp() override {
        // Each child is 100 high, so the view opens on Volume, Strip and Row0, with Row1 just
        // below it. The furthest offset is 800 - 300 = 500.
        loadCanvas(
            R"(List: {extends: UiScrollList, with: {anchor: center, size: 300, spacing: 0}, at: {Content: {children: {
            Volume: {extends: UiSlider, with: {size: 100}},
            Strip: {extends: UiScrollStrip, at: {Content: {children: {"Cell$index": {repeat: 6, extends: Spy}}}}},
            "Row$index": {repeat: 6, extends: Spy}}}}})");
    }
    Vec2 offsets() {
        return round(Vec2(get<ScrollView>("Strip").offset(), get<ScrollView>("List").offset()));
    }
};

TEST_F(ScrollTest, ADragIsNoClickButATrembleIs) {
    drag(centerOf("Row0"), {2, 5});
    EXPECT_EQ(seenBy("Row0"), "DUC");
    drag(centerOf("Row0"), {40, 0});
    EXPECT_EQ(seenBy("Row0"), "DMU");
    // The list takes this drag over, so the row gets no M, just the Up that closes its Down.
    drag(centerOf("Row0"), {0, 40});
    EXPECT_EQ(seenBy("Row0"), "DU");
    EXPECT_EQ(offsets(), Vec2(0, 40));
}

TEST_F(ScrollTest, ADragGoesToWhatMovesInItsDirection) {
    drag(centerOf("Cell1"), {-60, 10});
    EXPECT_EQ(offsets(), Vec2(60, 0));
    drag(centerOf("Cell1"), {-10, 20});
    EXPECT_EQ(offsets(), Vec2(60, 20));
    // An upward drag is the list's. The press on the slider's middle does not set it either, or it
    // would read 0.5.
    drag(centerOf("Volume"), {0, 20});
    EXPECT_EQ(get<Slider>("Volume").value, 0.0f);
    drag(centerOf("Volume"), {500, 30});
    EXPECT_EQ(get<Slider>("Volume").value, 1.0f);
    EXPECT_EQ(offsets(), Vec2(60, 40));
}

TEST_F(ScrollTest, ClipsCoastsWhilePausedAndStaysWithinItsContent) {
    tap(centerOf("Row1"));
    EXPECT_EQ(seenBy("Row1"), "") << "out of view";
    // Scrolls no further than needed: Row1 ends 400 down, and 400 - 300 = 100.
    ui().scrollIntoView(object("Row1"));
    EXPECT_EQ(offsets().y, 100.0f);

    world().time().scale = 0.0f;
    const Vec2 start = centerOf("Row1");
    down(start);
    // No frame runs between this move and the release, so the finger lets go at speed. The 200
    // alone would end at 300; coasting covers the rest, up to the limit of 500.
    input().fingerMove(0, start + Vec2(0, 200));
    up();
    frames(60);
    EXPECT_EQ(offsets().y, 500.0f);

    object("Row5").setActive(false);
    frames(1);
    EXPECT_EQ(offsets().y, 400.0f);
}

TEST_F(UiTest, AHotkeyIsAFingerOnWhatIsShownAndUncovered) {
    settings.inputMode = InputMode::Desktop;
    loadCanvas(R"(Use: {extends: Spy, components: {Hotkey: {key: E}}},
        Hint: {extends: Spy, with: {anchor: left}, components: {Hotkey: {key: C, hintOnly: true}}},
        Cover: {extends: UiScrim, active: false})");
    input().setCursorLocked(true);
    // The element uses the press up, so game code that asks for the same key sees nothing; the
    // release is treated alike.
    key("E", true);
    EXPECT_EQ(seenBy("Use"), "D");
    EXPECT_FALSE(input().keyPressed("E"));
    key("E", false);
    EXPECT_EQ(seenBy("Use"), "UC");
    EXPECT_FALSE(input().keyReleased("E"));

    key("C", true);
    EXPECT_TRUE(input().keyPressed("C"));
    // A covered element cannot be tapped, so its hotkey rests and E goes to the game again.
    object("Cover").setActive(true);
    key("E", true);
    EXPECT_TRUE(input().keyPressed("E"));
    EXPECT_EQ(seenBy("Use") + seenBy("Hint"), "");
}

TEST_F(UiTest, TheMouseClicksOnlyWhileTheCursorIsFree) {
    settings.inputMode = InputMode::Desktop;
    loadCanvas(
        "A: {extends: Spy}, Shoot: {extends: Spy, with: {anchor: right}, components: {Hotkey: {key: "
        "Mouse1}}}");
    for (const bool locked : {false, true}) {
        input().setCursorLocked(locked);
        input().moveMouse(centerOf("A"), {0, 0});
        // Press, release and the move away are all handed over before a frame runs: the click must
        // survive that and land where the cursor was at the press.
        input().setKey("Mouse1", true);
        input().setKey("Mouse1", false);
        input().moveMouse({0, 0}, {0, 0});
        frames(3);
        EXPECT_EQ(seenBy("A") + "/" + seenBy("Shoot"), locked ? "/DUC" : "DUC/");
    }
}

TEST_F(UiTest, FindsTextsThatDoNotFit) {
    loadCanvas(R"(Fine: {extends: UiText, with: {text: Storage}},
        Tight: {extends: UiText, with: {text: Far too long for this, anchor: top, size: [40, 16]}})");
    EXPECT_THAT(ui().textFaults(), testing::ElementsAre(testing::HasSubstr("Screen/Tight")));
}

TEST_F(UiTest, FindsTextsCutByAnEdgeThatScrollingDoesNotMove) {
    // Of the texts in the clipping panel, only the one that hangs over its bottom edge is cut: the roomy
    // one's box is cut, but its letters are not. The list's third row is cut by its viewport, but scrolls
    // into view; the key cap hangs out of its strip, across the strip's direction.
    const std::string_view scene = R"(
        Panel: {extends: UiRect, with: {anchor: top, size: [300, 100]}, components: {Rect: {clip: true}},
            children: {Whole: {extends: UiText, with: {text: Storage, anchor: top, size: [200, 40]}},
                Hanging: {extends: UiText, with: {text: Storage, anchor: bottom, pos: [0, -20], size: [200, 40]}},
                Roomy: {extends: UiText, with: {text: Storage, anchor: center, size: [200, 300]}}}},
        Edge: {extends: UiText, with: {text: Storage, anchor: left, pos: [-30, 0], size: [200, 40], align: left}},
        List: {extends: UiScrollList, with: {anchor: topLeft, size: [300, 116]},
            at: {Content: {children: {Row$item: {repeat: [One, Two, Three, Four], extends: UiText,
                with: {text: $item, size: [0, 40]}}}}}},
        Strip: {extends: UiScrollStrip, with: {anchor: bottom, size: [300, 72]},
            at: {Content: {children: {Use: {extends: UiButton, with: {key: E}}}}}})";
    const std::string panel = "Screen/Panel/Hanging: \"Storage\" is cut off by Screen/Panel";
    const std::string screen = "Screen/Edge: \"Storage\" is cut off by the edge of the screen";
    const std::string cap = "Screen/Strip/Viewport/Content/Use: \"E\" is cut off by Screen/Strip/Viewport";
    // The key cap is reported on the desktop only; the other two faults do not depend on the input
    // mode.
    const std::pair<InputMode, std::vector<std::string>> cases[] = {
        {InputMode::Touch, {panel, screen}},
        {InputMode::Desktop, {panel, screen, cap}},
    };
    for (const auto& [mode, faults] : cases) {
        restart();
        settings.inputMode = mode;
        loadCanvas(scene);
        EXPECT_THAT(ui().textFaults(), testing::UnorderedElementsAreArray(faults));
    }
}

}  // namespace
}  // namespace engine
