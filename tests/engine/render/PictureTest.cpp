/*
 * Renders small scenes written as inline YAML and judges them by the pixels read back. A test
 * loads a scene, and the fixture's helpers turn a world position into a colour or count matching
 * pixels. These helpers take a fresh picture on each call, so a change to a component or object is
 * seen by the next query without any further step. Effects that develop over time, such as
 * particles and flashes, need the world advanced before the query. Most checks compare readings
 * with each other or with a tolerance, because exact shades depend on lighting.
 */
#include <SDL_image.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Seen from above: a white floor with a wall across it at x = 0.
constexpr std::string_view kTwoRooms = R"(
Eye: {position: [0, 9, 0], rotation: [90, 0, 0], components: {Camera: {hiddenLayers: [MiniMap]}}}
Floor: {components: {MeshRenderer: {baked: true, model: {span: [[-8, -0.2, -6], [8, 0, 6]]}}}}
Wall: {components: {MeshRenderer: {baked: true, model: {box: [0.2, 3, 12], base: 0}}}}
)";

class PictureTest : public test::EngineTest {
protected:
    // A test that wants another size sets it before it first calls world(), as the image effect
    // test does.
    PictureTest() { settings.screenSize = {320, 180}; }

    Renderer& renderer() { return world().system<Renderer>(); }
    // Reads whatever surface is nearest at the point's pixel, which need not be the point itself;
    // several tests use this to ask whether something is hidden. Screen y runs up while picture
    // rows run down, hence the flip: in a picture 180 high, a pixel y of 0.5 reads row 179.
    // Nothing here clamps, so the point must project inside the picture.
    Color colorAt(Vec3 point) {
        const Picture picture = renderer().capture();
        const Vec3 pixel = renderer().mainCamera()->worldToScreen(point);
        return picture.at(static_cast<int>(pixel.x), picture.size.y - 1 - static_cast<int>(pixel.y));
    }
    float brightnessAt(Vec3 point) { return dot(colorAt(point).rgb(), kOne) / 3.0f; }

    // Takes one picture and scans all of it, for shapes such as outlines whose exact pixels a test
    // cannot name.
    int pixelsWhere(const std::function<bool(Color)>& holds) {
        const Picture picture = renderer().capture();
        int count = 0;
        for (int y = 0; y < picture.size.y; ++y)
            for (int x = 0; x < picture.size.x; ++x) count += holds(picture.at(x, y)) ? 1 : 0;
        return count;
    }
};

// Red has to be over twice the stronger of the other channels, so white fails, while (0.5, 0.2,
// 0.1) passes because 0.5 > 0.4. The floor of 0.2 keeps nearly black pixels from counting on their
// ratio alone.
bool isRed(Color color) {
    return color.r > 2.0f * std::max(color.g, color.b) && color.r > 0.2f;
}

// Gives the share of pixels, 0 to 1, whose colours differ visibly; alpha is ignored. A result of 0
// still allows small differences: five steps of 1/255 in one channel are 0.0196 and pass, six are
// 0.0235 and count. The size comes from a, so b must be at least as large.
float changedShare(const Picture& a, const Picture& b) {
    constexpr float kVisible = 0.02f;
    int changed = 0;
    for (int y = 0; y < a.size.y; ++y)
        for (int x = 0; x < a.size.x; ++x)
            changed += distance(a.at(x, y).rgb(), b.at(x, y).rgb()) > kVisible ? 1 : 0;
    return static_cast<float>(changed) / static_cast<float>(a.size.x * a.size.y);
}

TEST_F(PictureTest, BakedLampsStopAtWallsAndCanBeSwitched) {
    loadScene(concat(
        kTwoRooms,
        "Lamp: {active: false, position: [-1.5, 2.5, 0], components: {Light: {baked: true, intensity: 2}}}"));
    // The lamp hangs at x = -1.5, 2.5 high. Its ray to the far point crosses x = 0 at a height of
    // 0.625, well below the wall's top at 3, so the wall must block it.
    const Vec3 lampSide(-1, 0, 0);
    const Vec3 farSide(0.5f, 0, 0);
    // The lamp is loaded inactive, so these are the readings without it. Switching it off again
    // must return to them, which requires its baked light to stay separable from the rest.
    const float unlit = brightnessAt(lampSide);
    const float farUnlit = brightnessAt(farSide);

    object("Lamp").setActive(true);
    EXPECT_GT(brightnessAt(lampSide), unlit + 0.25f);
    EXPECT_NEAR(brightnessAt(farSide), farUnlit, 0.01f);
    object("Lamp").setActive(false);
    EXPECT_NEAR(brightnessAt(lampSide), unlit, 0.01f);
}

TEST_F(PictureTest, ASpotLightsItsConeAndMovingThingsThrowShadows) {
    loadScene(concat(kTwoRooms, R"(
Air: {components: {Ambience: {shadowDirection: [0, -1, 1]}}}
Torch: {position: [-4, 2, 0], rotation: [90, 0, 0], components: {Light: {kind: spot, spotAngle: 50, intensity: 2}}}
Crate: {position: [4, 2, 0], components: {MeshRenderer: {model: {box: [1, 0.1, 1]}}}}
)"));
    // A cone of 50 degrees from a height of 2 reaches 2 * tan(25°) = 0.93 along the floor, so the
    // second point, 1.5 away, is outside it.
    EXPECT_GT(brightnessAt({-4, 0, 0}), brightnessAt({-4, 0, 1.5f}) + 0.3f);
    // Shadows fall along (0, -1, 1), so the crate's lands 2 further along z, at (4, 0, 2). The
    // point mirrored at z = -2 is just as far from the crate but unshadowed.
    EXPECT_LT(brightnessAt({4, 0, 2}), brightnessAt({4, 0, -2}) - 0.1f);
}

TEST_F(PictureTest, BodiesFadeBetweenTheCameraAndItsSubjectAndAgainstTheLens) {
    const auto body = [](std::string_view name, std::string_view color) {
        return concat(name, ": {children: {Trunk: {}}, components: {SkinnedMeshRenderer: {model: ",
                      "{box: [0.5, 1.8, 0.3], base: 0, bone: Trunk, material: Glow, color: '", color,
                      "'}}}}\n");
    };
    loadScene(concat("Eye: {position: [0, 1.5, -2], components: {Camera: {subject: Hero}}}\n",
                     body("Hero", "#0000ff"), body("Stranger", "#ff0000")));
    // The stranger stays to one side of the line to the hero and only its depth changes. Level
    // with the hero it is opaque, 0.3 nearer to the camera it is about half faded, and 1 nearer it
    // is gone.
    const auto rednessWithStrangerAt = [&](float z) {
        object("Stranger").setPosition({0.6f, 0, z});
        return colorAt({0.6f, 1.5f, z}).r;
    };
    EXPECT_GT(rednessWithStrangerAt(0.0f), 0.9f);
    EXPECT_NEAR(rednessWithStrangerAt(-0.3f), 0.5f, 0.1f);
    EXPECT_LT(rednessWithStrangerAt(-1.0f), 0.1f);

    EXPECT_GT(colorAt({0, 1.5f, 0}).b, 0.9f);
    // The hero's box is 0.3 deep, so its front is now only 0.11 from the camera. Being the subject
    // does not exempt it from fading at this distance.
    object("Eye").setPosition({0, 1.5f, -0.26f});
    EXPECT_LT(colorAt({0, 1.5f, 0}).b, 0.2f);
}

TEST_F(PictureTest, ThickSmokeCoversWhatIsBehindItButNotWhatIsInFront) {
    loadScene(R"(
Eye: {components: {Camera: {}}}
Post: {position: [0, 0.5, 2], components: {MeshRenderer: {model: {box: 0.4, material: Glow, color: "#0000ff"}}}}
Smoke:
  position: [1, 1, 5]
  components:
    ParticleSystem: {effect: {emitters: [{shape: disc, burst: 40, life: 9, size: 4, colors: ["#ff0000"], glow: 0.5}]}}
)");
    wait(0.2f);
    // The smoke is 4 wide around (1, 1), so it reaches 2 from there. This point is 0.7 away and
    // the next one 3.2.
    EXPECT_TRUE(isRed(colorAt({1.5f, 1.5f, 5})));
    EXPECT_FALSE(isRed(colorAt({-1.5f, -1, 5})));
    // Seen from the origin, the post at depth 2 lines up with (0, 1.25) at depth 5, about 1 from
    // the smoke's middle. Smoke lies right behind the post, so wrong depth ordering would redden
    // it.
    EXPECT_LT(colorAt({0, 0.5f, 2}).r, 0.1f);
}

TEST_F(PictureTest, ChangesToARendererShowWhetherOrNotItIsBatched) {
    for (const std::string_view baked : {"true", "false"}) {
        SCOPED_TRACE(baked);
        // The negative x scale mirrors the mark, which reverses the winding of its triangles; both
        // ways of drawing have to cope with that.
        loadScene(concat(kTwoRooms,
                         "Mark: {position: [3, 1, 2], scale: [-1, 1, 1], components: {MeshRenderer: {baked: ",
                         baked, ", model: {plane: 1, material: Glow}}}}"));
        auto& mark = get<MeshRenderer>("Mark");
        const auto showsRed = [&] { return isRed(colorAt(mark.position())); };
        // This also draws the mark once before anything changes, so each later change has to reach
        // a renderer that has already been drawn.
        EXPECT_FALSE(showsRed());
        mark.tint = colors::red;
        EXPECT_TRUE(showsRed());
        object("Mark").setPosition({-5, 1, -2});
        EXPECT_TRUE(showsRed());

        object("Mark").setActive(false);
        EXPECT_FALSE(showsRed());
        object("Mark").setActive(true);
        EXPECT_TRUE(showsRed());
        // The camera in kTwoRooms hides this layer, so moving the object into it must make it
        // vanish.
        object("Mark").setLayer("MiniMap");
        EXPECT_FALSE(showsRed());
        object("Mark").setLayer("Default");
        mark.material = engine().assets().load<Material>("Invisible");
        EXPECT_FALSE(showsRed());
    }
}

TEST_F(PictureTest, OutlinesPassWallsOnlyWhenAskedAndFlashesNever) {
    loadScene(concat(kTwoRooms, R"(
Lurker:
  position: [3, -2, 0]
  components: {Highlight: {highlighted: true, color: [1, 0, 0], overlay: 0}}
  children: {Body: {components: {MeshRenderer: {model: {box: 1}}}}}
)"));
    auto& highlight = get<Highlight>("Lurker");
    // The body spans heights -2.5 to -1.5, wholly under the floor, so its ordinary outline is
    // covered.
    EXPECT_EQ(pixelsWhere(isRed), 0);
    highlight.seeThrough = true;
    EXPECT_GT(pixelsWhere(isRed), 20);
    // Only the rim is drawn through the floor; with an overlay of 0 the middle keeps the floor's
    // colour.
    EXPECT_FALSE(isRed(colorAt(highlight.position())));

    highlight.highlighted = false;
    // seeThrough is still on here, yet the flash must stay hidden until the object rises above the
    // floor.
    highlight.flash(colors::red, 0.2f, 0.8f);
    EXPECT_EQ(pixelsWhere(isRed), 0);
    highlight.object().setPosition({3.0f, 1.0f, 0.0f});
    EXPECT_TRUE(isRed(colorAt(highlight.position())));
    wait(0.3f);
    EXPECT_EQ(pixelsWhere(isRed), 0);
    highlight.object().setPosition({3.0f, -2.0f, 0.0f});

    // Highlighting is off now, so this outline comes from the camera's own layer mask. The body is
    // back under the floor, and the red has to show through it.
    get<Camera>("Eye").outlinedLayers = LayerMask::of(highlight.layerNamed("Item"));
    get<MeshRenderer>("Body").tint = colors::red;
    object("Body").setLayer("Item");
    EXPECT_GT(pixelsWhere(isRed), 20);
}

TEST_F(PictureTest, ParticlesAndLinesHideBehindSurfaces) {
    for (const std::string_view drawn :
         {"ParticleSystem: {effect: {emitters: [{burst: 1, shape: disc, size: 1, colors: [[1, 0, 0]]}]}}",
          "LineRenderer: {points: [[-1, 0, 0], [1, 0, 0]], width: 0.3, color: [1, 0, 0]}"}) {
        // The floor's top is at 0 and the camera at 9, so the same drawing is seen at 1 and
        // covered at -1.
        for (const float height : {1.0f, -1.0f}) {
            loadScene(concat(kTwoRooms, "It: {position: [3, ", height, ", 0], components: {", drawn, "}}"));
            frames(1);
            EXPECT_EQ(isRed(colorAt({3, height, 0})), height > 0.0f) << drawn;
        }
    }
}

TEST_F(PictureTest, ASecondCameraShowsItsLayersInAPanel) {
    loadScene(concat(kTwoRooms, R"(
Tile: {layer: MiniMap, position: [50, 0, 5], components: {MeshRenderer: {tint: [1, 0, 0], model: {plane: [20, 10], material: Glow}}}}
Map:
  position: [50, 20, 0]
  rotation: [90, 0, 0]
  components: {Camera: {orthographicSize: 10, textureSize: 64, layers: [MiniMap]}}
Screen:
  components: {Canvas: {}}
  children: {Panel: {components: {Rect: {anchor: fill}, Image: {sprite: {camera: Map}}}}}
)"));
    frames(1);
    const Picture picture = renderer().capture();
    // The tile covers z from 0 to 10 and the map camera looks down at z = 0, so only the upper
    // half of the panel is red. A picture upside down would swap the two readings.
    EXPECT_TRUE(isRed(picture.at(160, 45)));
    EXPECT_FALSE(isRed(picture.at(160, 135)));
}

TEST_F(PictureTest, EachImageEffectChangesThePictureAndLeavesNoTrace) {
    settings.screenSize = {640, 360};
    world().loadScene("Showroom");
    frames(10);
    auto& post = get<PostEffect>("Camera");
    // The effects that may start switched on are cleared first, so that the plain picture holds
    // none of those toggled below.
    post.bloom = post.lensDirt = post.depthOfField = false;
    post.setEnabled(true);
    const std::map<std::string, std::function<void(bool)>> switches{
        {"bloom", [&](bool on) { post.bloom = on; }},
        {"lens dirt", [&](bool on) { post.lensDirt = on; }},
        {"depth of field", [&](bool on) { post.depthOfField = on; }},
        {"blur", [&](bool on) { post.blur = on; }},
        {"blink", [&](bool on) { post.blink = on ? 0.5f : 0.0f; }},
        {"occlusion", [&](bool on) { get<AmbientOcclusion>("Camera").setEnabled(on); }},
        {"fog", [&](bool on) { get<ScreenFog>("Camera").setEnabled(on); }},
        {"quake", [&](bool on) { get<CameraQuake>("Camera").setEnabled(on); }},
    };
    // Nothing advances the world from here on, so a difference from this picture can only come
    // from a switch.
    const Picture plain = renderer().capture();
    for (const auto& [name, set] : switches) {
        set(true);
        // At 640 by 360, more than 2304 pixels have to change.
        EXPECT_GT(changedShare(renderer().capture(), plain), 0.01f) << name;
        set(false);
        // Checked after every effect, so anything one of them leaves behind is reported under its
        // own name.
        EXPECT_EQ(changedShare(renderer().capture(), plain), 0.0f) << name;
    }

    post.blink = 1.0f;
    EXPECT_EQ(pixelsWhere([](Color color) { return color.rgb() != kZero; }), 0);
    post.setEnabled(false);
    EXPECT_EQ(changedShare(renderer().capture(), plain), 0.0f);
}

TEST_F(PictureTest, TheFrameFollowsTheWindowsSize) {
    loadScene(concat(kTwoRooms,
                     "Mark: {position: [3, 1, 2], components: {MeshRenderer: {tint: [1, 0, 0], model: {box: "
                     "1}}, Highlight: {highlighted: true}}}"));
    // The sizes include an odd width and different proportions, and the scene is not reloaded
    // between them. The colour check fails if the camera's projection and the drawn frame disagree
    // about the size.
    for (const glm::ivec2 size : {glm::ivec2(320, 180), {201, 150}, {420, 180}}) {
        world().display().size = size;
        EXPECT_EQ(renderer().capture().size, size);
        EXPECT_TRUE(isRed(colorAt({3, 1.5f, 2})));
    }
}

TEST_F(PictureTest, APictureStartedBeforeTheWindowResizesIsTheOneDrawn) {
    loadScene(concat(kTwoRooms,
                     "Mark: {position: [3, 1, 2], components: {MeshRenderer: {tint: [1, 0, 0], "
                     "model: {box: 1}}}}"));
    const Picture whole = renderer().capture();
    // The picture is begun at the old size; the resize and a step of the world then fall before it
    // is finished.
    renderer().startPicture();
    world().display().size = {201, 150};
    world().advance(0.02f);
    EXPECT_EQ(changedShare(renderer().finishPicture(), whole), 0.0f);
}

TEST_F(PictureTest, APortraitFramesAModelOfAnySizeAndIsSaved) {
    const test::TemporaryFolder folder;
    for (const float size : {0.01f, 30.0f}) {
        const Node ball = parseYaml(concat("{sphere: ", size, ", at: 5, color: [1, 0, 0]}"), "ball.yaml");
        const Picture sheet = renderer().contactSheet({{{engine().assets().loadInPlace<Model>(ball)}}});
        // Red a fifth of the way down but not in row 2 means that the ball fills most of the
        // height and still leaves a margin. The same holds at both sizes, although the ball sits
        // away from the origin.
        EXPECT_TRUE(isRed(sheet.at(sheet.size.x / 2, sheet.size.y / 5)));
        EXPECT_FALSE(isRed(sheet.at(sheet.size.x / 2, 2)));
        sheet.savePng(folder / "ball.png");
        EXPECT_THROW(sheet.savePng(folder / "nowhere/ball.png"), std::runtime_error);

        // The file's rows run from the top, as `at` counts them.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> file(
            IMG_Load((folder / "ball.png").c_str()), SDL_FreeSurface);
        ASSERT_TRUE(file);
        int misplaced = 0;
        for (int y = 0; y < sheet.size.y; ++y) {
            // Rows are pitch bytes apart, which may be more than the pixels need. Each pixel is
            // read as four bytes with red first.
            const auto* row = static_cast<const std::uint8_t*>(file->pixels) + y * file->pitch;
            for (int x = 0; x < sheet.size.x; ++x)
                misplaced += row[x * 4] != std::lround(sheet.at(x, y).r * 255.0f);
        }
        EXPECT_EQ(misplaced, 0);
    }
    EXPECT_GT(std::filesystem::file_size(folder / "ball.png"), 1000U);
}

}  // namespace
}  // namespace engine
