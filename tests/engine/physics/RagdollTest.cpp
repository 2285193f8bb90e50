/*
 * Drives a figure's ragdoll through its life: hit boxes tracking the animation, collapse under
 * blows, rest, recovery, and brief reactions to hits. The fixture loads a fresh ground and figure,
 * and the tests act on the figure through setLimp, impulses or hit reactions. They then let
 * simulated time pass and read the outcome from bone colliders, bodies and local poses.
 */
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/Ragdoll.h"

namespace test {
namespace {

using namespace engine;

class Ragdolls : public PhysicsTest {
protected:
    void SetUp() override {
        loadScene(R"(
Ground: {extends: TestGround}
Figure: {extends: TestFigure})");
    }
    std::vector<Ref<RagdollBone>> bones() { return object("Figure").getAllInChildren<RagdollBone>(); }
};

TEST_F(Ragdolls, HitBoxesFollowTheAnimationAtOnce) {
    wait(1);
    EXPECT_THAT(at("Figure"), IsNear(kZero, 0.005f)) << "its own bones do not push it";
    // The ray crosses from x = -5 to x = 5 at z = 0.6, ahead of the figure, so it stays clear
    // until an arm swings forward. No time passes after the turn, so the query itself must see the
    // new pose.
    const auto inFront = [&] { return physics().raycast({-5, 1.47f, 0.6f}, kRight, 10, layer("Choke")); };
    EXPECT_FALSE(inFront());
    object("LeftArm").setRotation(euler(-90, 0, 0));
    ASSERT_TRUE(inFront());
    EXPECT_EQ(inFront()->object().parent()->name(), "LeftArm");
}

TEST_F(Ragdolls, FallInOnePieceWithinTheirLimitsAndComeToRest) {
    for (const float blow : {0.0f, 400.0f, 5000.0f}) {
        SCOPED_TRACE(blow);
        // Reloads the scene so that each blow meets a standing figure, not the heap left by the
        // last one.
        SetUp();
        setLimp(object("Figure"), true);
        body("Head").addForce(Vec3(0.3f, -0.3f, 1) * blow, ForceMode::Impulse);
        wait(8);
        for (const auto& bone : bones()) {
            SCOPED_TRACE(bone->object().path());
            const float height = bone->get<Collider>()->volume().center.y;
            EXPECT_GT(height, 0.04f);
            EXPECT_LT(height, 0.45f);
            EXPECT_EQ(bone->get<Rigidbody>()->velocity(), kZero);
            if (bone->object().name() != "Lower") continue;
            // The joint must not stretch: the offset from the parent bone stays as it was built.
            EXPECT_THAT(bone->object().localPosition(), IsNear(Vec3(0, -0.42f, 0), 1e-5f));
            const Quat turn = bone->object().localRotation();
            EXPECT_THAT(turn * kRight, IsNear(kRight, 0.1f)) << "a hinge";
            // Measures the turn about x by where it sends the up axis: a quarter turn from y to z
            // gives atan2(1, 0), or 90 degrees.
            const float bend = std::atan2((turn * kUp).z, (turn * kUp).y) * kRadToDeg;
            EXPECT_THAT(bend, testing::AllOf(testing::Gt(-4.0f), testing::Lt(124.0f)));
        }
    }
}

TEST_F(Ragdolls, LieStillWhileTheRootIsPushedAndStandUpAgain) {
    setLimp(object("Figure"), true);
    wait(8);
    const Vec3 lying = at("Head");
    body("Figure").addForce(kRight * 5.0f, ForceMode::VelocityChange);
    wait(1);
    EXPECT_GT(at("Figure").x, 0.3f);
    EXPECT_THAT(at("Head"), IsNear(lying, 0.03f));

    setLimp(object("Figure"), false);
    object("Pelvis").setLocalPose(kUp * 2.0f, kNoRotation);
    wait(1);
    EXPECT_EQ(object("Pelvis").localPosition(), kUp * 2.0f);
}

TEST_F(Ragdolls, AHitKnocksTheBoneAlongAndLeavesNoTrace) {
    auto& ragdoll = get<Ragdoll>("Figure");
    auto& head = get<RagdollBone>("Head");
    ASSERT_EQ(head.ragdoll(), Ref(ragdoll));
    wait(0.5f);
    const Vec3 before = collider("Head").volume().center;
    ragdoll.startHitReaction(head, kForward * 100.0f);
    ragdoll.startHitReaction(head, kRight * 100.0f);
    frames(3);
    const Vec3 knock = collider("Head").volume().center - before;
    EXPECT_GT(knock.z, 0.1f);
    EXPECT_NEAR(knock.x, 0.0f, 1e-3f) << "the second hit came within the interval";
    // The knock shows in the collider while the animated pose stays untouched.
    EXPECT_EQ(object("Pelvis").localRotation(), kNoRotation);
    wait(1);
    EXPECT_THAT(collider("Head").volume().center, IsNear(before, 1e-3f));
}

}  // namespace
}  // namespace test
