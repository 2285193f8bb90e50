/*
 * Walks agents through a small level of two rooms and checks the mesh, the paths and the walking
 * itself. Each test starts from the same scene; it asks Navigation for points or paths directly,
 * or gives an agent a destination and lets frames run. Obstacles carve the mesh while the game
 * runs, whereas plain colliders count when the surface is built. The last tests send whole crowds
 * through the doorway and compare runs with equal seeds.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/Ragdoll.h"

namespace test {
namespace {

using namespace engine;

/// Two rooms, x < 0 and x > 0, joined by a doorway at z = 6. The agent comes first, ahead of its mesh.
constexpr std::string_view kRooms = R"(
Agent: {position: [-5, 0.8, 0], components: {NavMeshAgent: {speed: 3}}}
Level:
  components: {NavMeshSurface: {}}
  children:
    Ground: {components: {BoxCollider: {center: [0, -0.25, 0], size: [30, 0.5, 20]}}}
    Ceiling: {components: {BoxCollider: {center: [0, 3.1, 0], size: [30, 0.2, 20]}}}
    South: {components: {BoxCollider: {center: [0, 1.5, -2.3], size: [0.1, 3, 15.4]}}}
    North: {components: {BoxCollider: {center: [0, 1.5, 8.3], size: [0.1, 3, 3.4]}}}
    Block: {position: [10, 1.5, -6], components: {BoxCollider: {size: [4, 3, 4]}}}
    Table: {position: [10, 0.4, 6], components: {BoxCollider: {size: [3, 0.8, 3]}}}
    Kerb: {position: [-11, 0.1, -7], components: {BoxCollider: {size: [4, 0.2, 4]}}}
    Zone: {components: {BoxCollider: {size: 40, isTrigger: true}}}
Door:
  position: [0, 0, 5.4]
  components:
    NavMeshObstacle: {isDoor: true}
    BoxCollider: {enabled: false, center: [0, 1, 0.6], size: [0.1, 2, 1.2]}
Prop: {active: false, components: {NavMeshObstacle: {}, BoxCollider: {center: [0, 0.5, 0], size: [0.4, 1, 4]}}})";

class Navigating : public PhysicsTest {
protected:
    void SetUp() override { loadScene(kRooms); }

    Navigation& navigation() { return world().system<Navigation>(); }
    NavMeshAgent& agent() { return get<NavMeshAgent>("Agent"); }
    // The small radius makes this a question about the point itself, not about ground nearby.
    bool isWalkable(Vec3 point) { return navigation().samplePosition(point, 0.1f).has_value(); }

    /// Seconds until the agent arrives; 60 if it does not.
    float walk() {
        int count = 0;
        // 1800 frames make up the 60 seconds, at 30 frames a second.
        for (; count < 1800 && !agent().hasArrived(); ++count) frames(1);
        return static_cast<float>(count) * kFrame;
    }

    /// Figures that all make for the far room.
    std::vector<Ref<Object>> addHorde(int count) {
        define("templates",
               "Walker: {extends: TestFigure, components: {NavMeshAgent: {speed: 2, stoppingDistance: 1}}}");
        std::vector<Ref<Object>> horde;
        for (int i = 0; i < count; ++i) {
            // Rows of eight, a metre apart: walker 17 stands at x -9 and z 2, as i / 8 drops the
            // remainder. The shift of up to 0.2 comes from the world's random numbers, so the seed
            // shapes the crowd.
            const Vec3 place{-10.0f + static_cast<float>(i % 8) + world().random().range(0.0f, 0.2f), 0,
                             i / 8};
            horde.push_back(
                world().instantiate(world().templateNamed("Walker"), nullptr, {{place, kNoRotation}}));
            horde.back()->get<NavMeshAgent>()->setDestination({12, 0, 0});
        }
        return horde;
    }
};

TEST_F(Navigating, SamplingFindsOnlyGroundThatCanBeStoodOn) {
    // The ground is 2.9 below, within 3 but not within 2.8. The top of the ceiling is a mere 0.3
    // away and still is no answer.
    EXPECT_THAT(*navigation().samplePosition({5, 2.9f, 0}, 3), IsNear(Vec3(5, 0, 0), 0.01f));
    EXPECT_FALSE(navigation().samplePosition({5, 2.9f, 0}, 2.8f));
    // The ground ends at (15, 10), and the mesh about 0.4 before that. This leaves 2.4 along each
    // axis, but 3.4 in a straight line.
    EXPECT_FALSE(navigation().samplePosition({17, 0, 12}, 3)) << "the distance is a radius, not a box";
    // The sides are exactly 2 away from the block's centre, and walkable ground begins beyond
    // them.
    EXPECT_FALSE(navigation().samplePosition({10, 0, -6}, 2)) << "inside the block";
    EXPECT_FALSE(navigation().samplePosition({10, 0.8f, 6}, 1.5f)) << "on the table";
    // The wall's face is at 0.05, and an agent's centre keeps about 0.4 from it.
    EXPECT_NEAR(navigation().samplePosition({0.1f, 0, 0}, 1)->x, 0.45f, 0.12f) << "a radius off the wall";
}

TEST_F(Navigating, AnAgentSnapsPlansAtOnceAndWalksThroughTheDoorway) {
    EXPECT_THAT(at("Agent"), IsNear(Vec3(-5, 0, 0), 0.01f));
    EXPECT_EQ(agent().remainingDistance(), 0.0f);
    ASSERT_TRUE(agent().setDestination({5, 0, 0}));
    // The wall allows no straight line of 10. By way of the doorway, near z 5.8, each half is
    // about 7.7, and rounding the wall's ends adds a little.
    EXPECT_NEAR(agent().remainingDistance(), 15.7f, 0.4f);
    // Off the ground, so it is refused; the earlier path stays, and the walk below still ends at x
    // 5.
    EXPECT_FALSE(agent().setDestination({99, 0, 0}));
    wait(1);
    EXPECT_NEAR(length(agent().velocity()), 3.0f, 0.3f);
    EXPECT_LT(angleBetween(object("Agent").forward(), agent().velocity()), 5.0f);
    EXPECT_LT(walk(), 6.0f);
    EXPECT_THAT(at("Agent"), IsNear(Vec3(5, 0, 0), 0.11f));

    agent().setDestination({-11, 0, -7});
    walk();
    // The kerb's top at 0.2 is low enough to step onto, while the table's at 0.8 is not.
    EXPECT_NEAR(at("Agent").y, 0.2f, 0.011f) << "on the kerb";
}

TEST_F(Navigating, StoppingKeepsThePathAndSwitchingOffForgetsIt) {
    agent().stoppingDistance = 2.0f;
    agent().setDestination({-5, 0, 8});
    wait(0.5f);
    agent().isStopped = true;
    const Vec3 halted = at("Agent");
    wait(1);
    EXPECT_THAT(at("Agent"), IsNear(halted, 1e-3f));
    agent().isStopped = false;
    wait(5);
    // The destination is z 8 and the stopping distance 2.
    EXPECT_NEAR(at("Agent").z, 6.0f, 0.15f);
    EXPECT_TRUE(agent().hasArrived());

    agent().setEnabled(false);
    EXPECT_FALSE(agent().setDestination(kZero));
    agent().setEnabled(true);
    // Switching off dropped the path, and switching on again does not bring it back.
    EXPECT_EQ(agent().remainingDistance(), 0.0f);
}

TEST_F(Navigating, AClosedDoorGivesAPartialPathThatEndsInArrival) {
    // The door's collider starts disabled, so the doorway is open until this line; the frame lets
    // the obstacle take effect.
    collider("Door").setEnabled(true);
    frames(1);
    // There is a path, but it stops on the near side of the door.
    EXPECT_FALSE(navigation().findPath({-5, 0, 0}, {5, 0, 6})->complete);
    const auto through = navigation().findPath({-5, 0, 0}, {5, 0, 0}, Doors::Open);
    EXPECT_TRUE(through->complete);
    EXPECT_THAT(through->corners, testing::Contains(IsNear(Vec3(0, 0, 5.9f), 0.6f)));
    {
        // The same obstacle as a loose body: only shoving it aside gets past it.
        auto& obstacle = get<NavMeshObstacle>("Door");
        obstacle.isDoor = false;
        obstacle.isLoose = true;
        // Once it is no door, planning with doors open no longer helps.
        EXPECT_FALSE(navigation().findPath({-5, 0, 0}, {5, 0, 0}, Doors::Open)->complete);
        EXPECT_TRUE(
            navigation().findPath({-5, 0, 0}, {5, 0, 0}, Doors::AsTheyAre, Loose::PushedAside)->complete);
        EXPECT_FALSE(navigation().findPath({-5, 0, 0}, {5, 0, 0})->complete);
        // The rest of the test needs a door again.
        obstacle.isDoor = true;
        obstacle.isLoose = false;
    }

    ASSERT_TRUE(agent().setDestination({5, 0, 6}));
    EXPECT_LT(walk(), 5.0f);
    // A partial path is accepted as a destination, and its end in front of the door counts as
    // arrival.
    EXPECT_NEAR(at("Agent").x, -0.5f, 0.3f);

    object("Agent").setPosition({-9, 0, 0});
    agent().setDestination({5, 0, 0});
    wait(0.5f);
    // The panel reaches from the hinge at z 5.4 to 6.6. Turned by 170 degrees it points back along
    // the south wall and leaves the gap free.
    object("Door").setRotation(euler(0, 170, 0));
    walk();
    EXPECT_THAT(at("Agent"), IsNear(Vec3(5, 0, 0), 0.11f)) << "it takes the door that swung open on its way";
}

TEST_F(Navigating, PropsCarveWhereTheyStandWhileTheyAreOn) {
    object("Prop").setPose({-5, 0, 4}, euler(0, 45, 0));
    object("Prop").setActive(true);
    // Turned by 45 degrees, the 4 m box runs from about (-6.4, 2.6) to (-3.6, 5.4). This point is
    // inside it; the next one is merely within its upright bounds and stays walkable.
    EXPECT_FALSE(isWalkable({-3.7f, 0, 5.3f}));
    EXPECT_TRUE(isWalkable({-6.3f, 0, 5.3f}));
    agent().setDestination({-5, 0, 8});
    for (int i = 0; i < 200; ++i) {
        frames(1);
        // Checked on every frame, so that cutting a corner on the way shows up too.
        ASSERT_FALSE(collider("Prop").volume().touchesSphere(at("Agent"), 0.15f));
    }
    EXPECT_TRUE(agent().hasArrived());
    object("Prop").setActive(false);
    EXPECT_TRUE(isWalkable({-5, 0, 4}));
}

TEST_F(Navigating, HundredsOfPropsAtOnceAllCarve) {
    define("templates", "Post: {components: {NavMeshObstacle: {}, BoxCollider: {size: [0.2, 2, 0.2]}}}");
    std::vector<Ref<Object>> posts;
    for (int i = 0; i < 200; ++i) {
        const Vec3 place{-14.0f + static_cast<float>(i % 20) * 1.45f, 0,
                         -9.0f + static_cast<float>(i / 20) * 2.0f};
        posts.push_back(world().instantiate(world().templateNamed("Post"), nullptr, {{place, kNoRotation}}));
    }
    // No frame has passed since the posts were placed, so the query itself has to see all 200.
    for (const auto& post : posts) EXPECT_FALSE(isWalkable(post->position()));
    // Posts stand 1.45 apart. Less their width of 0.2 and about 0.4 of clearance on either side, a
    // gap of some 0.45 remains.
    EXPECT_TRUE(navigation().findPath({-5, 0, 0}, {5, 0, 0})->complete);
}

TEST_F(Navigating, AnAgentFollowsItsObjectButNotThroughWalls) {
    for (int i = 0; i < 40; ++i) {
        object("Agent").setPosition(at("Agent") + kRight * 0.2f);
        frames(1);
    }
    // Forty pushes of 0.2 add up to 8 and would end at x 3; the wall holds the agent a radius
    // short of its face.
    EXPECT_NEAR(at("Agent").x, -0.45f, 0.15f);
    agent().setDestination({5, 0, 0});
    // A single long jump is taken as a teleport, even across the wall, and the path is measured
    // from the new place at once.
    object("Agent").setPosition({5, 0, -3});
    EXPECT_NEAR(agent().remainingDistance(), 3.0f, 0.01f);
    EXPECT_LT(walk(), 2.0f);
}

TEST_F(Navigating, RebuildingBakesWhatIsThereNowAndKeepsDestinations) {
    agent().setDestination({5, 0, 0});
    object("South").setActive(false);
    // South is a plain collider without an obstacle, so the mesh learns of its absence from the
    // rebuild. The straight way of 10 is then open, at 3 m/s some 3.3 s.
    get<NavMeshSurface>("Level").rebuild();
    EXPECT_NEAR(agent().remainingDistance(), 10.0f, 0.3f);
    EXPECT_LT(walk(), 4.5f);
}

TEST_F(Navigating, AHordeOfSixtyFourGetsThroughOneDoorway) {
    const auto horde = addHorde(64);
    wait(60);
    for (const auto& walker : horde) {
        EXPECT_GT(walker->position().x, 3.0f);
        EXPECT_NEAR(walker->position().y, 0.0f, 0.02f);
        // Exactly one collider at the head means that the hit shapes still follow the walking
        // figure and that no other figure's overlaps there.
        EXPECT_EQ(
            physics().overlap(walker->find("Pelvis/Chest/Head")->position(), 0.01f, layer("Choke")).size(),
            1U);
    }
}

TEST_F(Navigating, TwoRunsWithOneSeedEndIdentical) {
    const auto run = [this](std::uint64_t seed) {
        restart();
        // Set after the restart and before the scene is loaded, so that it governs the whole run.
        settings.seed = seed;
        loadScene(kRooms);
        const auto horde = addHorde(20);
        for (int victim = 0; victim < 10; ++victim) {
            wait(0.5f);
            // The agent is switched off before the bones fall, so it no longer steers a figure
            // that physics moves.
            horde[victim]->get<NavMeshAgent>()->setEnabled(false);
            setLimp(*horde[victim], true);
            const Vec3 blast = horde[victim]->position() + kRight * world().random().range(-1.0f, 1.0f);
            for (const auto& found : physics().overlap(blast, 3.0f, layer("Choke"))) {
                found->body()->addExplosionForce(30.0f, blast, 3.0f, 1.0f, ForceMode::Impulse);
            }
        }
        wait(3);
        std::vector<Mat4> poses;
        for (const auto& part : world().findAll<Rigidbody>()) poses.push_back(part->object().worldMatrix());
        return poses;
    };
    const auto first = run(7);
    const auto other = run(8);
    // Seed 7 runs again after seed 8, so anything left over from another run would show. The
    // matrices are compared exactly, without a tolerance.
    EXPECT_TRUE(run(7) == first);
    EXPECT_FALSE(other == first);
}

}  // namespace
}  // namespace test
