/*
 * Checks cameras, particle effects and the trajectory line by their numbers, without comparing
 * pictures. Scenes are loaded from text, time is advanced where the component needs it, and
 * results are compared with values that follow from simple geometry or ballistics.
 */
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using RenderComponents = test::EngineTest;

TEST_F(RenderComponents, CamerasProjectOntoTheirPixels) {
    loadScene(R"(
Eye: {position: [1, 2, 3], rotation: [0, 90, 0], components: {Camera: {fieldOfView: 90}}}
Map: {position: [0, 20, 0], rotation: [90, 0, 0], components: {Camera: {orthographicSize: 10, textureSize: 200}}}
)");
    const auto& eye = get<Camera>("Eye");
    const Vec3 upAndRight(5, 6, 1);
    // The eye looks along +x, so the point is 4 ahead, 4 up and 2 to the right. At 90 degrees, 4
    // up at depth 4 is the top edge, 720, and 2 / 4 * 360 = 180 right of the middle. The third
    // value is the depth.
    EXPECT_LT(distance(eye.worldToScreen(upAndRight), Vec3(640 + 180, 720, 4)), 0.01f);
    EXPECT_LT(eye.worldToScreen({-5, 2, 3}).z, 0.0f);
    EXPECT_LT(distance(get<Camera>("Map").worldToScreen({5, 0, 10}), Vec3(150, 200, 20)), 0.01f);
}

TEST_F(RenderComponents, ABurstStartsWhereItsObjectEndsUpAndFadesWithItsLight) {
    loadScene(R"(
Puff:
  active: false
  components:
    ParticleSystem:
      effect: {light: {fade: 0.2}, emitters: [{burst: 5, life: 1, speed: 3, gravity: 20, bounce: 0}, {burst: 2, delay: 0.5}]}
)");
    // A copy of the generator: if the effect drew numbers from the world's own, the two would
    // differ at the end.
    Random untouched = world().random();
    const auto& puff = get<ParticleSystem>("Puff");
    object("Puff").setActive(true);
    object("Puff").setPosition({7, 1, 0});
    frames(1);
    ASSERT_EQ(puff.particles().size(), 5U);
    EXPECT_EQ(puff.particles()[0].position, Vec3(7, 1, 0));
    EXPECT_EQ(puff.lightLevel(), 1.0f);

    wait(0.8f);
    EXPECT_EQ(puff.particles().size(), 7U);
    EXPECT_NEAR(puff.particles()[0].position.y, 0.05f, 0.05f);
    EXPECT_EQ(puff.lightLevel(), 0.0f);
    wait(1.0f);
    EXPECT_FALSE(puff.isAlive());
    EXPECT_EQ(world().random().value(), untouched.value());
}

TEST_F(RenderComponents, AStreamKeepsItsRateInScaledTimeUntilStopped) {
    loadScene(
        "Fire: {components: {ParticleSystem: {effect: {loop: true, emitters: [{rate: 10, life: 2}]}}}}");
    auto& fire = get<ParticleSystem>("Fire");
    wait(1.0f);
    EXPECT_EQ(fire.particles().size(), 10U);
    world().time().scale = 0.0f;
    wait(3.0f);
    EXPECT_EQ(fire.particles().size(), 10U);

    world().time().scale = 1.0f;
    // Stopping ends the supply but lets living particles run out their 2 seconds, so all ten are
    // still there half a second later.
    fire.stop();
    wait(0.5f);
    EXPECT_EQ(fire.particles().size(), 10U);
    wait(2.0f);
    EXPECT_FALSE(fire.isAlive());
}

TEST_F(RenderComponents, ATrajectoryEndsOnTheFirstObstacleOrAtItsLimit) {
    loadScene(R"(
Floor: {position: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}
Arc: {components: {TrajectoryLine: {accuracy: 0.99, iterationLimit: 600}}}
)");
    auto& arc = get<TrajectoryLine>("Arc");
    const Vec3 gravity(0, -10, 0);
    EXPECT_LT(distance(arc.predict({0, 5, 0}, {0, 0, 8}, gravity), Vec3(0, 0, 8)), 0.05f);
    arc.iterationLimit = 50;
    // Fifty iterations cover 0.5 s, 0.01 s each: the fall is 5 * 0.25 = 1.25 and the way forward 8
    // * 0.5 = 4.
    EXPECT_LT(distance(arc.predict({0, 5, 0}, {0, 0, 8}, gravity), Vec3(0, 3.75f, 4)), 0.05f);
}

}  // namespace
}  // namespace engine
