/*
 * Checks that drawing gives the same picture whether or not its programs were prepared beforehand,
 * and that draw calls can be noted as shapes and replayed. Pictures are compared byte for byte
 * between captures with no frame in between, so a difference comes from the drawing and not from a
 * scene that moved on. Noting runs from startNoting to stopNoting, which returns the shapes
 * gathered.
 */
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ForesightTest : public test::EngineTest {
protected:
    ForesightTest() { settings.screenSize = {320, 180}; }

    Renderer& renderer() { return world().system<Renderer>(); }
};

TEST_F(ForesightTest, TheFirstPictureIsTheOneThatFollowsIt) {
    world().loadScene("Showroom");
    frames(3);
    const Picture first = renderer().capture();
    EXPECT_EQ(first.rgba, renderer().capture().rgba);
}

TEST_F(ForesightTest, TheFirstPictureIsTheOneThatFollowsItWhenTheDriverMustCompileEverything) {
    // The driver reads this when the program's context is made, so it counts where the test runs alone.
    const test::TemporaryFolder emptyCache;
    // The last argument replaces a value that is already set. The folder has to outlive the
    // drawing, so it is a local of the whole test.
    setenv("MESA_SHADER_CACHE_DIR", (emptyCache / "").c_str(), 1);
    world().loadScene("Showroom");
    frames(3);
    const Picture first = renderer().capture();
    EXPECT_EQ(first.rgba, renderer().capture().rgba);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ForesightTest, DrawingPreparedWhileTheSceneLoadsDrawsTheSamePicture) {
    // The first engine also makes the context.
    settings.prepareDrawing = true;
    world().loadScene("Showroom");
    frames(3);
    const Picture prepared = renderer().capture();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // A second engine draws the same scene unprepared, and its setting is changed before the scene
    // loads.
    restart();
    settings.prepareDrawing = false;
    world().loadScene("Showroom");
    frames(3);
    EXPECT_EQ(prepared.rgba, renderer().capture().rgba);
}

TEST_F(ForesightTest, EachShapeIsNotedOnceInsteadOfDrawnAndDrawsOverAgainCleanly) {
    world().loadScene("Showroom");
    frames(3);
    const Picture before = renderer().capture();

    std::vector<gl::DrawShape> heard;
    gl::startNoting([&](const gl::DrawShape& shape) { heard.push_back(shape); });
    renderer().capture();
    const std::vector<gl::DrawShape> shapes = gl::stopNoting();
    // The listener hears the shapes in the same order as the final list holds them.
    EXPECT_EQ(heard, shapes);
    // The surfaces alone take several shaders; the rest come one for each pass.
    EXPECT_GT(shapes.size(), 8U);
    for (auto shape = shapes.begin(); shape != shapes.end(); ++shape) {
        EXPECT_NE(shape->program, nullptr);
        // Looking at later entries alone is enough to rule out duplicates, as earlier pairs were
        // already compared.
        EXPECT_EQ(std::find(shape + 1, shapes.end(), *shape), shapes.end());
    }

    for (const gl::DrawShape& shape : shapes) {
        for (const bool inItsContext : {true, false}) {
            // Drawn over, it has the same shape; only a copy of its program is another, and gone.
            gl::startNoting();
            gl::drawShape(shape, inItsContext);
            std::vector<gl::DrawShape> again = gl::stopNoting();
            ASSERT_EQ(again.size(), 1U);
            again.front().program = shape.program;
            EXPECT_EQ(again.front(), shape);

            // With noting over, this call really draws, which is when the driver could report an
            // error.
            gl::drawShape(shape, inItsContext);
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
    }
    // Replaying the shapes must leave no state behind that changes the next picture.
    EXPECT_EQ(before.rgba, renderer().capture().rgba);
}

TEST_F(ForesightTest, AnInputReadsTheBufferAttachedToItLast) {
    // Drawing once makes the context, which the buffers and the array below need.
    renderer().capture();
    const gl::Buffer first;
    const gl::Buffer second;
    gl::VertexArray array;
    array.attach(first, 12, {{0, 3, GL_FLOAT, 0}});
    // Takes input 0 over from the first buffer, whose layout of stride 12 then feeds nothing and
    // must vanish. The next call brings that buffer back with stride 8 for input 2, so two layouts
    // remain.
    array.attach(second, 16, {{0, 4, GL_FLOAT, 0}, {1, 4, GL_UNSIGNED_BYTE, 12}});
    array.attach(first, 8, {{2, 2, GL_FLOAT, 0}});

    gl::startNoting();
    array.drawVertices(0, 3);
    const std::vector<gl::DrawShape> shapes = gl::stopNoting();
    ASSERT_EQ(shapes.size(), 1U);
    const std::vector<gl::VertexLayout> expected{{16, {{0, 4, GL_FLOAT, 0}, {1, 4, GL_UNSIGNED_BYTE, 12}}},
                                                 {8, {{2, 2, GL_FLOAT, 0}}}};
    EXPECT_EQ(shapes.front().vertices, expected);
}

}  // namespace
}  // namespace engine
