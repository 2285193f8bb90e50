/*
 * Asks physics about small scenes and compares the answers with geometry worked out by hand. Rays,
 * sphere casts, sweeps and overlaps all start at or near the origin and mostly look along +z, so
 * distances can be read off the positions in the text. Apart from loading a scene, the tests let
 * no frame pass between a change and a query, so every query has to see the current state.
 */
#include "engine/physics/PhysicsTest.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

class Queries : public PhysicsTest {
protected:
    std::string firstAhead(LayerMask layers = LayerMask::all(), Triggers triggers = Triggers::Ignore) {
        const auto hit = physics().raycast(kZero, kForward, 50.0f, layers, triggers);
        return hit ? hit->object().name() : "nothing";
    }
    std::vector<std::string> within(float radius, LayerMask layers = LayerMask::all()) {
        std::vector<std::string> names;
        // Keeps the order in which physics reports, which the last test depends on.
        for (const auto& found : physics().overlap(kZero, radius, layers))
            names.push_back(found->object().name());
        return names;
    }
};

TEST_F(Queries, CastsMeetEveryShapeExactly) {
    const struct {
        const char* target;
        // Of the sphere that is cast; 0 turns the cast into a ray.
        float radius;
        // How far the sphere's centre travels. The ball at x 1.2 with radius 1, met by a sphere of
        // radius 1, touches when the centres are 2 apart: the depth is then sqrt(4 - 1.44) = 1.6,
        // and 5 - 1.6 = 3.4.
        float distance;
        Vec3 normal;
    } cases[] = {
        {"components: {BoxCollider: {size: [200, 200, 2]}}", 0.0f, 4.0f, -kForward},
        {"components: {BoxCollider: {}}, scale: [1, 1, 4]", 0.5f, 2.5f, -kForward},
        {"components: {BoxCollider: {size: [9, 9, 2]}}, rotation: [0, 45, 0]", 0.0f, 5.0f - std::sqrt(2.0f),
         normalized(Vec3(-1, 0, -1))},
        {"components: {SphereCollider: {center: [0.6, 0, 0], radius: 1}}", 0.0f, 4.2f, {-0.6f, 0.0f, -0.8f}},
        {"components: {SphereCollider: {center: [1.2, 0, 0], radius: 1}}", 1.0f, 3.4f, {-0.6f, 0.0f, -0.8f}},
        {"components: {CapsuleCollider: {height: 4, axis: z}}", 0.0f, 3.0f, -kForward},
        {"components: {CapsuleCollider: {center: [1.4, 0, 0], height: 4, axis: x}}", 0.0f, 4.5f, -kForward},
    };
    for (const auto& [target, radius, distance, normal] : cases) {
        SCOPED_TRACE(target);
        loadScene(concat("Target: {position: [0, 0, 5], ", target, "}"));
        // The direction is three units long on purpose: distances must still come out in metres,
        // not in multiples of it.
        const auto hit = physics().sphereCast(kZero, radius, kForward * 3.0f, 10.0f);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, distance, 1e-3f);
        EXPECT_THAT(hit->normal, IsNear(normal, 1e-2f));
        // The contact lies one radius from the centre, against the normal. For the two spheres
        // that is (0, 0, 3.4) plus (0.6, 0, 0.8), or (0.6, 0, 4.2).
        EXPECT_THAT(hit->point, IsNear(kForward * distance - normal * radius, 1e-2f));
        // Ending 0.01 short of the contact has to miss.
        EXPECT_FALSE(physics().sphereCast(kZero, radius, kForward, distance - 0.01f));
    }
}

TEST_F(Queries, SeeSwitchesLayersAndTeleportsAtOnce) {
    loadScene(R"(
Holder: {children: {Near: {position: [0, 0, 2], components: {BoxCollider: {}}}}}
Far: {position: [0, 0, 9], components: {BoxCollider: {}}})");
    EXPECT_EQ(firstAhead(), "Near");
    collider("Near").setEnabled(false);
    EXPECT_EQ(firstAhead(), "Far");
    collider("Near").setEnabled(true);
    object("Near").setLayer("Item");
    EXPECT_EQ(firstAhead(layer("Default")), "Far");
    EXPECT_EQ(firstAhead(layer("Item")), "Near");
    // Moving the parent carries Near to z 22, behind Far at 9 but within the ray's 50.
    object("Holder").setPosition({0, 0, 20});
    EXPECT_EQ(firstAhead(), "Far");
    object("Far").setActive(false);
    EXPECT_EQ(firstAhead(), "Near");
    object("Holder").setPosition(kZero);
    EXPECT_THAT(within(2.0f), ElementsAre("Near"));
}

TEST_F(Queries, IgnoreWhatTheyStartInAndMissWithoutLength) {
    loadScene(R"(
Around: {components: {CapsuleCollider: {}}}
Wall: {position: [0, 0, 3], components: {BoxCollider: {}}})");
    EXPECT_EQ(firstAhead(), "Wall");
    // The centre is outside the capsule, whose surface is at -0.5, but the sphere reaches 0.1 into
    // it; that already counts as starting inside.
    EXPECT_EQ(physics().sphereCast({0, 0, -0.6f}, 0.2f, kForward, 9.0f)->object().name(), "Wall");
    EXPECT_EQ(physics().linecast(kZero, at("Wall"))->object().name(), "Wall");
    // The wall's face is 0.1 ahead, so it is the missing length, and on the next line the missing
    // direction, that makes this a miss.
    EXPECT_FALSE(physics().raycast({0, 0, 2.4f}, kForward, 0.0f));
    EXPECT_FALSE(physics().raycast({0, 0, 2.4f}, kZero, 5.0f));
    EXPECT_FALSE(physics().linecast(at("Wall"), at("Wall")));
}

TEST_F(Queries, ASweepGoesNoDeeperIntoWhatItStartsIn) {
    loadScene(R"(
Wall: {position: [0, 0, 3], components: {BoxCollider: {}}}
Zone: {position: [0, 0, 3], components: {BoxCollider: {size: 3, isTrigger: true}}})");
    // Goes inwards by 0.1 for each unit sideways. After 0.4 the sphere is still in front of the
    // wall and deeper in it, so it is blocked at 0; after 3 it has passed the edge and is free.
    const Vec3 slightlyIn = normalized(Vec3(1, 0, 0.1f));
    const struct {
        float z;  ///< of the sphere's centre; the wall's face is at 2.5 and its edge at x 0.5
        Vec3 heading;
        float length;
        // How far the sphere gets before the wall stops it; empty if nothing does. With a radius
        // of 0.3 it touches at z 2.2, so larger values of z start inside.
        std::optional<float> distance;
    } cases[] = {
        {0.0f, kForward, 3.0f, 2.2f},
        {2.2f, kForward, 3.0f, 0.0f},
        {2.3f, kForward, 3.0f, 0.0f},
        {2.3f, slightlyIn, 0.4f, 0.0f},
        {2.3f, slightlyIn, 3.0f, std::nullopt},            // round the edge and away
        {2.3f, normalized(Vec3(1, 0, 0.5f)), 3.0f, 0.0f},  // and out, but through the wall
        {2.3f, -kForward, 3.0f, std::nullopt},
        {2.3f, kRight, 3.0f, std::nullopt},
        {2.3f, normalized(Vec3(1, 0, 1e-5f)), 0.4f, std::nullopt},
        {2.8f, kForward, 3.0f, std::nullopt},
    };
    for (const auto& [z, heading, length, distance] : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << z << " heading " << heading.x << ", " << heading.z << " for " << length);
        const auto hit = physics().sweep({0, 0, z}, 0.3f, heading, length, LayerMask::all());
        // Stops here if just one of the two is set, since both are read below.
        ASSERT_EQ(hit.has_value(), distance.has_value());
        if (!hit) continue;
        // Zone surrounds the wall and is met first, but a trigger does not stop a sweep.
        EXPECT_EQ(hit->object().name(), "Wall");
        EXPECT_NEAR(hit->distance, *distance, 1e-3f);
        EXPECT_THAT(hit->normal, IsNear(-kForward, 1e-3f));
        // The point lies on the wall's face even if the sphere starts 0.1 beyond touching it.
        EXPECT_NEAR(hit->point.z, 2.5f, 1e-3f);
    }
    // The same start as above, but a plain cast ignores what it starts in where the sweep reports
    // it.
    EXPECT_FALSE(physics().sphereCast({0, 0, 2.3f}, 0.3f, kForward, 1.0f));

    // Stopped by the post before it is round the edge, it would end deeper.
    loadScene(R"(
Post: {position: [1, 0, 2.4], components: {BoxCollider: {size: 0.2}}}
Wall: {position: [0, 0, 3], components: {BoxCollider: {}}})");
    const auto hit = physics().sweep({0, 0, 2.3f}, 0.3f, slightlyIn, 3.0f, LayerMask::all());
    ASSERT_TRUE(hit);
    // The post's side is at x 0.9, so it would stop the sphere at about x 0.6, where it still
    // overlaps the wall's edge at 0.5 and is deeper than at the start. The wall is therefore
    // reported, at distance 0.
    EXPECT_EQ(hit->object().name(), "Wall");
    EXPECT_EQ(hit->distance, 0.0f);
}

TEST_F(Queries, TriggersAreOverlappedButStopACastOnlyOnRequest) {
    loadScene(R"(
Room: {position: [0, 0, 6], components: {BoxCollider: {size: 10, isTrigger: true}}}
Enemy: {position: [0, 0, 6], components: {CapsuleCollider: {}}})");
    EXPECT_EQ(firstAhead(), "Enemy");
    // The room's near face is at z 1, ahead of the enemy inside it.
    EXPECT_EQ(firstAhead(LayerMask::all(), Triggers::Hit), "Room");
    EXPECT_THAT(within(1.1f), ElementsAre("Room"));
    EXPECT_FALSE(physics().anyOverlap(kZero, 0.9f));
    EXPECT_TRUE(physics().anyOverlap({0, 3, 6}, 0.1f)) << "deep inside";
    // The edge is 0.8 away along both x and y, which makes 1.13 in a straight line, more than the
    // radius.
    EXPECT_FALSE(physics().anyOverlap({5.8f, 5.8f, 6}, 1.0f)) << "off an edge, where only the bounds meet";
}

TEST_F(Queries, OverlapOrderDoesNotDependOnPlace) {
    loadScene(R"(
A: {position: [3, 0, 0], components: {SphereCollider: {}}}
B: {position: [0, 0, 1], layer: Item, components: {SphereCollider: {}, Rigidbody: {isKinematic: true}}}
C: {position: [-2, 0, 0], components: {SphereCollider: {}}})");
    EXPECT_THAT(within(5.0f), ElementsAre("A", "B", "C"));
    // A moves from one side to the other and still comes first, as in the scene's text; B is in
    // the list to mix a kinematic body with plain colliders.
    object("A").setPosition({-4, 0, 0});
    EXPECT_THAT(within(5.0f), ElementsAre("A", "B", "C"));
    EXPECT_THAT(within(5.0f, layer("Default")), ElementsAre("A", "C"));
}

}  // namespace
}  // namespace test
