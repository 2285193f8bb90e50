/*
 * Draws interface elements and reads single pixels to see what is shown, clipped, covered or
 * pressed. The fixture keeps the last captured picture, so a test captures after each change and
 * can then take many readings from the same image. Where a change has to pass through input or
 * layout, a frame is run before the capture. The last two tests ask the painter and the interface
 * directly about their text.
 */
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EdgePointer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiPainter.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class UiDrawingTest : public test::EngineTest {
protected:
    /// A camera at the origin that sees black, and more roots after it.
    void loadWithCamera(std::string_view roots) {
        loadScene(concat("Eye: {components: {Camera: {background: \"#000000\"}}}\n", roots));
    }
    // Must come before any reading; until it is called again, the readings show the old state.
    void capture() { picture_ = world().system<Renderer>().capture(); }
    const Picture& picture() const { return picture_; }
    /// Pixels from the middle of the screen, y up.
    Color at(int x, int y) const { return picture_.at(picture_.size.x / 2 + x, picture_.size.y / 2 - 1 - y); }
    // Looks only at red, so white, grey and red elements count as lit while blue and green ones do
    // not.
    bool isLit(int x, int y) const { return at(x, y).r > 0.5f; }

private:
    Picture picture_;
};

TEST_F(UiDrawingTest, FillAndTintSaturate) {
    loadWithCamera(
        "Screen: {extends: UiCanvas, children: {Bar: {components: {Rect: {size: 200}, Image: {paint: "
        "\"#808080\"}}}}}");
    auto& image = get<Image>("Bar");
    image.color = {3.0f, -1.0f, 1.0f, 2.0f};
    capture();
    // The tint is limited to 0..1 before it multiplies the paint: 3 becomes 1 and leaves the grey
    // at 0.5, where 3 * 0.5 would have given full red. The -1 becomes 0.
    EXPECT_NEAR(at(0, 0).r, 0.5f, 0.01f);
    EXPECT_EQ(at(0, 0).g, 0.0f);

    // The quarters that show, clockwise from the top right.
    using enum Image::FillFrom;
    const std::tuple<Image::FillFrom, float, std::string_view> cases[] = {
        {Left, 0.5f, "..##"},    {Right, 0.5f, "##.."},   {Bottom, 0.5f, ".##."}, {Top, 0.5f, "#..#"},
        {Radial, 0.25f, "#..."}, {Radial, 0.75f, "###."}, {Radial, 7.0f, "####"}, {Left, -1.0f, "...."},
    };
    // The grey paint would lie right at the threshold of isLit; white with the tint's red limited
    // to 1 is clearly above it.
    image.paint = colors::white;
    for (const auto& [from, fill, expected] : cases) {
        image.fillFrom = from;
        image.fill = fill;
        capture();
        std::string quarters;
        // The points are taken in the order of the expected string, so a left half fills only the
        // last two characters. Fills of 7 and -1 behave as 1 and 0.
        for (const auto& [x, y] : {std::pair{50, 50}, {50, -50}, {-50, -50}, {-50, 50}})
            quarters += isLit(x, y) ? '#' : '.';
        EXPECT_EQ(quarters, expected) << fill;
    }
}

TEST_F(UiDrawingTest, ClipsAndKeepsTheOrderOfOverlappingMaterials) {
    loadWithCamera(
        R"(Screen: {extends: UiCanvas, children: {Frame: {components: {Rect: {size: 200, clip: true}}, children: {)"
        R"(Under: {components: {Rect: {size: 600}, Image: {paint: "#ff0000"}}},)"
        R"(Icon: {extends: UiIcon, with: {icon: heart, color: "#00ff00", size: 160}},)"
        R"(Over: {components: {Rect: {size: 20}, Image: {paint: "#0000ff"}}}}}}})");
    capture();
    // The icon lies between two plain images. Drawing the images together to save a change of
    // material would put it on top of blue or under red.
    EXPECT_EQ(at(0, 0), colors::blue);
    EXPECT_EQ(at(45, 30), colors::green) << "a heart is wide at the top";
    EXPECT_EQ(at(45, -40), colors::red);
    // The frame is 200 wide, so 99 is the last column inside it, although the red image reaches
    // much further.
    EXPECT_TRUE(isLit(99, 0));
    EXPECT_FALSE(isLit(100, 0));
}

TEST_F(UiDrawingTest, ReadyingTheDriverLeavesNoTrace) {
    // An early picture also draws a clear speck in a corner, with each program and kind of texture, on the
    // screen and in the world.
    loadScene("Eye: {components: {Camera: {background: \"#c08040\"}}}\nScreen: {extends: UiCanvas}");
    capture();
    const Picture first = picture();
    for (int picture = 2; picture <= 3; ++picture) {
        capture();
        // Compares the raw data exactly, with no tolerance, so even a faint leftover in one
        // picture would show.
        EXPECT_EQ(this->picture().rgba, first.rgba) << picture;
    }
    EXPECT_GT(first.at(0, first.size.y - 1).r, 0.3f) << "the corner shows the background";
}

TEST_F(UiDrawingTest, AButtonShowsThatItIsPressed) {
    loadWithCamera("Screen: {extends: UiCanvas, children: {Go: {extends: UiButton}}}");
    capture();
    const Color atRest = at(0, 0);
    world().system<Input>().fingerDown(0, placementOf(object("Go")).center());
    // The press has to be taken in by a frame before the button can look different.
    frames(1);
    capture();
    EXPECT_GT(at(0, 0).r, atRest.r + 0.1f);
}

TEST_F(UiDrawingTest, AWorldCanvasStandsInTheSceneAndTakesNoTaps) {
    loadWithCamera(
        "Sign: {position: [0, 0, 5], components: {Canvas: {space: world}, Rect: {size: 100}, Image: {fill: "
        "0.5}}}");
    capture();
    // Half a metre at five metres is 62 pixels.
    EXPECT_TRUE(isLit(-55, 0));
    // The image is filled only on its left half, from -62 to 0: -70 is past the sign's edge and 10
    // lies in the empty half.
    EXPECT_FALSE(isLit(-70, 0) || isLit(10, 0));
    EXPECT_FALSE(world().system<Ui>().elementAt({10, 10}));
}

TEST_F(UiDrawingTest, AnEdgePointerShowsTheWayToItsObject) {
    loadWithCamera(
        "Threat: {position: [-9, 0, 0], components: {EdgePointer: {showCentered: true, showAtEdge: true}}}");
    capture();
    // The object is out of view to the left, so both pointers show, one around the middle and one
    // at the edge.
    EXPECT_TRUE(isLit(-190, 0) && isLit(-588, 0));

    object("Threat").setPosition({0, 0, 9});
    frames(1);
    capture();
    EXPECT_TRUE(isLit(0, 190));
    EXPECT_FALSE(isLit(0, 308)) << "it is in view";
}

TEST_F(UiDrawingTest, ACoverHidesTheInterfaceBeneathItButNotTheSceneNorWhatTintsIt) {
    loadWithCamera(
        "Mark: {position: [0, 0, 9], components: {EdgePointer: {showInView: true}}}\n"
        "Screen: {extends: UiCanvas, children: {"
        "Under: {components: {Rect: {anchor: left, size: 200}, Image: {paint: \"#ff0000\"}}, children: {"
        "Caption: {components: {Rect: {anchor: fill}, Label: {text: Under}}}}},"
        "Tint: {components: {Rect: {anchor: right, size: 200}, Image: {paint: \"#ff0000\", throughCovers: "
        "true}}},"
        "Cover: {active: false, components: {Rect: {anchor: fill}, Image: {paint: \"#00000000\", covers: "
        "true}}},"
        "Over: {components: {Rect: {anchor: bottom, size: 100}, Image: {paint: \"#ff0000\"}}}}}");
    const auto shown = [&] {
        std::string seen;
        // The places sampled are the left element, the pointer near the middle, the right element
        // and the bottom one.
        for (const auto& [x, y] : {std::pair{-540, 0}, {0, 25}, {540, 0}, {0, -310}})
            seen += isLit(x, y) ? '#' : '.';
        return seen;
    };
    capture();
    EXPECT_EQ(shown(), "####") << "under, the pointer, the tint, over";

    // The cover's own paint is fully transparent, so what disappears is left undrawn and not
    // painted over. The tint stays because it is marked throughCovers, and the bottom element
    // because it comes after the cover.
    object("Cover").setActive(true);
    frames(1);
    capture();
    EXPECT_EQ(shown(), "..##");
    EXPECT_TRUE(world().system<Ui>().isCovered());
}

TEST_F(UiDrawingTest, AnArrowKeepsWithinTheInsetAndPointsFromItsEdgeAtWhatLiesBeyond) {
    // The object stands 248 pixels above the middle, and the inset leaves 210.
    loadWithCamera(
        "Mark: {position: [0, 4, 10], components: {EdgePointer: {showInView: true, showAtEdge: true, "
        "edgeInset: [52, 150]}}}");
    capture();
    EXPECT_TRUE(isLit(0, 205));
    EXPECT_FALSE(isLit(0, 255) || isLit(0, 290));

    // At this height the object stands about 124 pixels up, inside the limit of 210, so the arrow
    // no longer has to stop at the inset.
    object("Mark").setPosition({0, 2, 10});
    frames(1);
    capture();
    EXPECT_TRUE(isLit(0, 145)) << "within the inset it stands just above the object";
}

TEST_F(UiDrawingTest, TextSurvivesAFullGlyphAtlas) {
    loadScene("Screen: {extends: UiCanvas, components: {Label: {text: WMWM, wrap: false}}}");
    UiPainter painter;
    // Each of the 110 sizes needs large glyphs of its own, and the same painter is kept
    // throughout, so the atlas has to make room again and again. Four letters of six vertices each
    // must still come out every time.
    for (float size = 150.0f; size < 260.0f; ++size) {
        get<Label>("Screen").size = size;
        const UiPicture picture = painter.paint(world().system<Ui>(), std::nullopt);
        ASSERT_EQ(picture.screen.batches().at(0).vertices.size(), 4U * 6U) << size;
    }
}

TEST_F(UiDrawingTest, TheThemeHoldsSixLanguagesOnEveryScreenShape) {
    world().loadScene("Widget Gallery");
    // Proportions of 4:3, 16:9 and 21:9, switched without reloading, so the text has to be fitted
    // anew for each.
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1280, 720}, {1680, 720}}) {
        world().display().size = size;
        EXPECT_THAT(world().system<Ui>().textFaults(), testing::IsEmpty());
        capture();
    }
}

}  // namespace
}  // namespace engine
