/*
 * Builds models from short YAML texts and checks the resulting meshes: closed volume, position,
 * error messages and skinning to bones. Most tests are tables of a text and its expected outcome,
 * so a new kind of part can be covered by adding a row. The skinning tests load a scene as well,
 * because bones are objects found by name. The last test builds the models and effects that come
 * with the game.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

class ModelTest : public test::EngineTest {
protected:
    Asset<Model> model(std::string_view yaml) {
        // The text is parsed under the name "model.yaml", which is the name error messages then
        // give.
        return engine().assets().loadInPlace<Model>(parseYaml(yaml, "model.yaml"));
    }
};

/// Right only for a closed surface whose every triangle faces outwards.
float volumeOf(const Mesh& mesh, Vec3 apex) {
    float sum = 0.0f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position - apex; };
        // The signed volume of the tetrahedron between the apex and this triangle. Triangles
        // facing away from the apex add and those facing it subtract, so the surplus cancels and
        // the enclosed volume is left.
        sum += dot(corner(0), cross(corner(1), corner(2))) / 6.0f;
    }
    return sum;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // Four sides make a square cross-section of area 2 * r * r, which keeps the volumes simple:
    // radius 1 and height 2 give 4, and the closed ring between radii 1 and 2 gives 8 - 2 = 6. A
    // taper to 0 makes a pyramid, a third of the box. The negative scale turns triangles inside
    // out unless their winding is flipped, which would show as -1. Mirroring over x and z makes
    // four boxes.
    const std::vector<std::pair<std::string_view, float>> cases{
        {"{box: [1, 2, 3]}", 6.0f},
        {"{box: 1, bevel: 0.1}", 0.945f},
        {"{box: 1, taper: 0}", 1.0f / 3.0f},
        {"{box: 1, taper: [1, 0], lean: [0, 0.5]}", 0.5f},
        {"{box: 1, scale: [-1, 1, 1]}", 1.0f},
        {"{box: 1, at: 2, mirror: xz}", 4.0f},
        {"{cylinder: [1, 2], sides: 4, axis: z}", 4.0f},
        {"{cylinder: [1, 3, 0], sides: 4, axis: x}", 2.0f},
        {"{sphere: 1, sides: 96}", 4.18f},
        {"{lathe: [[1, 1], [1, 0]], sides: 4}", 2.0f},
        {"{lathe: [[1, 0], [2, 0], [2, 1], [1, 1]], closed: true, sides: 4}", 6.0f},
        {"{extrude: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 1}", 5.0f},
        {"{extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0], [0, 0]], depth: 1, axis: x}", 3.0f},
        {"{tube: [[0, 0, 0], [2, 0, 0]], radius: 1, sides: 4}", 4.0f},
        {"{loft: [{at: [0, 2, 0], size: [1, 2], square: 1}, {at: 0}], sides: 4}", 4.0f},
    };
    for (const auto& [yaml, volume] : cases) {
        // A hole would make the sum depend on the apex.
        for (const Vec3 apex : {kZero, Vec3(3, -5, 7)})
            EXPECT_NEAR(volumeOf(model(yaml)->mesh(), apex), volume, 0.01f) << yaml;
    }
}

TEST_F(ModelTest, PartsLandWhereTheyAreWritten) {
    define("models", "Post: {params: {height: 1}, box: [1, $height, 1], base: 0}");
    // Overrides the post's default height of 1. Three copies at a step of 2 stand at x = 0, 2 and
    // 4, so the fence spans -0.5 to 4.5 and is 3 high.
    define("models", "Fence: {parts: [{extends: Post, with: {height: 3}, copies: 3, step: [2, 0, 0]}]}");
    // In the first row the quarter turn about x swaps height and depth, and the base then puts the
    // underside at y = 1, so the box reaches 1 + 4 = 5. In the lathe row the stretch of zero
    // radius from 0 to 1 yields no surface, so the bounds start at z = 1. In the row with a spin,
    // the second copy swings round the origin from z = 2 to x = 2.
    const std::vector<std::pair<Asset<Model>, Bounds>> cases{
        {model("{box: [1, 2, 4], turn: [90, 0, 0], base: [5, 1, 0]}"), {{4.5f, 1, -1}, {5.5f, 5, 1}}},
        {model("{span: [[1, 2, 3], [0, 0, 0]]}"), {kZero, {1, 2, 3}}},
        {model("{extrude: [[0, 0], [3, 0], [0, 2]], depth: 1, axis: x}"), {{-0.5f, 0, 0}, {0.5f, 2, 3}}},
        {model("{extrude: [[0, 0], [3, 0], [0, 2]], depth: 1, axis: y}"), {{0, -0.5f, 0}, {3, 0.5f, 2}}},
        {model("{lathe: [[0, 0], [0, 1], [0.001, 2], [0, 3]], axis: z}"), {{0, 0, 1}, {0, 0, 3}}},
        {model("{box: 1, at: [0, 0, 2], copies: 2, spin: [0, 90, 0]}"), {Vec3(-0.5f), {2.5f, 0.5f, 2.5f}}},
        {engine().assets().load<Model>("Fence"), {{-0.5f, 0, -0.5f}, {4.5f, 3, 0.5f}}},
    };
    for (int row = 0; const auto& [built, expected] : cases) {
        const Bounds& bounds = built->mesh().bounds;
        EXPECT_LT(distance(bounds.low, expected.low) + distance(bounds.high, expected.high), 0.01f)
            << "row " << row++;
    }
}

TEST_F(ModelTest, FaultsNameTheirPlace) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"{box: 1, sphere: 1}", "exactly one"},
        {"{at: 1}", "exactly one"},
        {"{box: [1, 0, 1]}", "above 0"},
        {"{cylinder: [1]}", "radius, height"},
        {"{tube: [[0, 0], [1, 1]]}", "x, y, z"},
        {"{extrude: [[0, 0], [1, 1]]}", "3 points"},
        {"{text: 'A~B'}", "lettering"},
        {"{box: 1, mirror: w}", "mirror"},
        {"{box: 1, bone: [A, B, C, D, E]}", "at most 4"},
    };
    for (const auto& [part, message] : cases) {
        // Puts the part on the second line, so the message has to point at "model.yaml:2", the
        // place of the fault, and not at the start of the text.
        const std::string yaml = concat("parts:\n  - ", part);
        EXPECT_THAT([&] { model(yaml); },
                    testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("model.yaml:2"), HasSubstr(message))));
    }
}

TEST_F(ModelTest, SkinFollowsItsBonesAndTheirMirrorImages) {
    loadScene(R"(
Body:
  position: [10, 0, 0]
  rotation: [0, 180, 0]
  children:
    Geo:
      components:
        SkinnedMeshRenderer:
          model:
            mirror: x
            loft: [{at: [1, 0, 0], size: 0.01, bone: RightArm}, {at: [1, 1, 0], bone: {RightArm: 1, Hips: 3}}]
    Hips:
      children: {RightArm: {position: [1, 1, 0]}, LeftArm: {position: [-1, 1, 0], rotation: [0, 0, 40]}}
)");
    // Moves one arm by 4 in world space after loading. Its initial tilt of 40 degrees belongs to
    // the rest pose and must not bend the skin.
    object("LeftArm").setPosition(object("LeftArm").position() + kForward * 4.0f);
    frames(1);

    const auto& skin = get<SkinnedMeshRenderer>("Geo");
    const Mesh& mesh = skin.model->mesh();
    const std::vector<Vec3> posed = mesh.posed(skin.boneMatrices());
    for (size_t i = 0; i < posed.size(); ++i) {
        const Vec3 rest = mesh.vertices[i].position;
        // The mirrored half, at negative x, follows LeftArm in place of RightArm. Its lower end
        // hangs on the arm alone and moves the full 4. Its upper end has weights 1 and 3, so the
        // arm's share is a quarter: 4 * 1 / 4 = 1.
        const float moved = rest.x > 0.0f ? 0.0f : (rest.y < 0.5f ? 4.0f : 1.0f);
        EXPECT_LT(distance(posed[i], object("Body").toWorldPoint(rest) + kForward * moved), 1e-3f);
        EXPECT_LT(mesh.posedBounds(skin.boneMatrices()).distanceTo(posed[i]), 1e-3f);
    }
}

TEST_F(ModelTest, AMissingBoneIsReported) {
    // Has to exist before the scene loads, since the error is reported during loading and does not
    // stop it.
    const log::ErrorCollector collector;
    loadScene("Geo: {components: {SkinnedMeshRenderer: {model: {box: 1, bone: Tail}}}}");
    EXPECT_THAT(collector.errors, testing::ElementsAre(HasSubstr("Tail")));
}

TEST_F(ModelTest, EveryModelAndEffectOfTheGameBuilds) {
    Assets& assets = engine().assets();
    for (const std::string& name : assets.names(Model::kFolder)) {
        if (!assets.definition(Model::kFolder, name).find("parts")) continue;  // it may be just a base
        const Mesh& mesh = assets.load<Model>(name)->mesh();
        EXPECT_TRUE(std::ranges::none_of(mesh.vertices, [](const auto& vertex) {
            return any(isnan(vertex.position));
        })) << name;
    }
    // Loading is the whole check here: a faulty effect would throw and fail the test.
    for (const std::string& name : assets.names(ParticleEffect::kFolder)) assets.load<ParticleEffect>(name);
}

}  // namespace
}  // namespace engine
