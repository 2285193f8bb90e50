/*
 * Checks how the Animator poses a human skeleton from clips, a gait, IK goals and a look target,
 * and how it recovers from a ragdoll. Each test gives load() a clip called tested, which the only
 * state plays, and may set goals in a pass that the probe runs during the Animator's IK step.
 * Expected places are mostly written in the rig's space and compared through placeOf, or turned
 * into world goals with inWorld, because the body is moved, turned and scaled.
 */
#include "engine/animation/AnimationProbe.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;

class HumanoidTest : public EngineTest {
protected:
    /// A body that is turned and scaled, so that a mix-up of spaces shows.
    void load(std::string_view clips) {
        loadScene(concat(R"(
Body:
  position: [3, 0, 1]
  rotation: [0, 90, 0]
  components:
    AnimationProbe: {}
    Animator: {skeleton: Bip001, controller: {layers: {Base: {states: {Only: tested}}}, clips: [{clips: {)",
                         clips, R"(}}]}}
  children:
    Rig:
      extends: HumanoidRig
      with: {longNeck: true}
      scale: 1.1
      components: {SkinnedMeshRenderer: ~}
      at: {Grip: {children: {Foregrip: {position: [0, 0, 0.15]}}}}
)"));
    }

    Animator& animator() { return get<Animator>("Body"); }
    Object& bone(HumanBone which) { return *animator().bone(which); }
    /// In the rig's own space.
    Vec3 placeOf(HumanBone which) { return object("Rig").toLocalPoint(bone(which).position()); }
    Vec3 inWorld(Vec3 point) { return object("Rig").toWorldPoint(point); }
    // Replaces the previous pass. An empty function is allowed and means no pass at all.
    void onIk(std::function<void(Animator&)> pass) { get<AnimationProbe>("Body").ikPass = std::move(pass); }
};

TEST_F(HumanoidTest, HandsAndFeetGoWhereAMirroredClipPutsThem) {
    // Mirroring swaps the sides and the sign of x: the left foot's -0.2 becomes the right foot's
    // 0.2, and the left hand's 0.1 the right hand's -0.1. The foot bone sits 0.08 above the height
    // written for the foot, and hand places count from the upper arm.
    load(R"(written: {keys: {0: {hips: [0, -0.3, 0], footL: [-0.2, 0, 0.3], handL: [0.1, 0, 0.4]}}},
            tested: {from: written, mirror: true})");
    frames(1);
    EXPECT_LT(distance(placeOf(HumanBone::RightFoot), Vec3(0.2f, 0.08f, 0.3f)), 0.002f);
    EXPECT_LT(
        distance(placeOf(HumanBone::RightHand) - placeOf(HumanBone::RightUpperArm), Vec3(-0.1f, 0, 0.4f)),
        0.002f);
    EXPECT_GT(placeOf(HumanBone::LeftCalf).z, 0.2f) << "knees bend forwards";
    EXPECT_LT(placeOf(HumanBone::RightForearm).y, placeOf(HumanBone::RightHand).y - 0.1f) << "elbows hang";
}

TEST_F(HumanoidTest, AGaitHoldsTheGroundAtAnySpeedAndInAnyDirection) {
    for (const Vec3 velocity :
         {Vec3(1.5f, 0, 0), Vec3(0.5f, 0, 0), Vec3(2.6f, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1)}) {
        load("tested: {length: 0.9, keys: {0: {hips: [0, -0.05, 0]}}, gait: {speed: 1.5, roll: 0}}");
        int framesDown = 0;
        // A height of 1 keeps the first comparison from counting as a foot on the ground.
        Vec3 before = kUp;
        for (int frame = 0; frame < 120; ++frame) {
            object("Body").setPosition(object("Body").position() + velocity * kFrame);
            frames(1);
            const Vec3 now = bone(HumanBone::LeftFoot).position();
            // Skips the start of the walk, then counts a frame only if the foot was low at both
            // its ends.
            if (frame > 30 && std::max(now.y, before.y) < 0.0885f) {
                ++framesDown;
                // At 2.6 units per second the body moves about 0.087 per frame, while a planted
                // foot may slip by less than 0.008.
                EXPECT_LT(distance(now, before), 0.008f) << velocity.x << ", " << velocity.z;
            }
            before = now;
        }
        // Without this, a foot that never came down would pass, as nothing would have been
        // compared.
        EXPECT_GT(framesDown, 30);
    }
}

TEST_F(HumanoidTest, GoalsPlaceTheGripAndTheFootAndLapseWhenNoLongerSet) {
    load("tested: {}");
    frames(1);
    const Vec3 hanging = object("Grip").position();
    const Vec3 grip = inWorld({0.1f, 1.4f, 0.4f});
    const Quat aim = euler(-20, 80, 10);
    // The pass refers to locals of this test, which is fine as long as it runs within it.
    onIk([&](Animator& body) {
        body.setIkPosition(IkGoal::RightHand, grip, 1);
        body.setIkRotation(IkGoal::RightHand, aim, 1);
        body.setIkPosition(IkGoal::LeftFoot, inWorld({-0.1f, 0.4f, 0.3f}), 1);
    });
    wait(0.5f);
    EXPECT_LT(distance(object("Grip").position(), grip), 0.002f);
    EXPECT_LT(angleBetween(object("Grip").rotation(), aim), 0.5f);
    EXPECT_LT(distance(placeOf(HumanBone::LeftFoot), Vec3(-0.1f, 0.48f, 0.3f)), 0.002f);
    // Nothing resets the goals; not setting them for one frame must be enough to let the hand hang
    // again.
    onIk({});
    frames(1);
    EXPECT_LT(distance(object("Grip").position(), hanging), 0.002f);
}

TEST_F(HumanoidTest, TheLeftHandStaysOnWhatTheMovingRightHandHolds) {
    load(
        "tested: {length: 0.5, loop: true, keys: {0: {handR: [-0.2, -0.3, 0.15]}, 0.5: {handR: [-0.2, -0.1, "
        "0.2]}}}");
    Object& foregrip = object("Foregrip");
    onIk([&](Animator& body) {
        // The goal is read while the pass runs and hangs on the right hand, so the left hand must
        // follow where the right one ends up in this same frame.
        body.setIkPosition(IkGoal::LeftHand, foregrip.position(), 1);
        body.setIkRotation(IkGoal::LeftHand, foregrip.rotation(), 1);
    });
    wait(0.5f);
    // 15 frames are one full round of the half-second clip, so the whole swing is covered.
    for (int frame = 0; frame < 15; ++frame) {
        frames(1);
        EXPECT_LT(distance(bone(HumanBone::LeftHand).toWorldPoint({-0.08f, 0, 0.028f}), foregrip.position()),
                  0.003f);
    }
}

TEST_F(HumanoidTest, TheHeadTurnsToALookTargetWithinItsClamp) {
    load("tested: {}");
    const auto facingAfterLookingAt = [&](Vec3 point) {
        // Copies the point, since the pass stays in place after this lambda has returned.
        onIk([=, this](Animator& body) { body.setLookAt(inWorld(point), {.body = 0.3f, .clamp = 1}); });
        wait(1);
        return object("Rig").toLocalDirection(bone(HumanBone::Head).up());
    };
    // The head is at a height of about 1.58, so the target lies along (5, 5, 8), some 41 degrees
    // off forward and within the clamp.
    EXPECT_LT(angleBetween(facingAfterLookingAt({5, 6.58f, 8}), Vec3(5, 5, 8)), 1);
    // This target is almost straight behind, so the head stops at 60 degrees.
    EXPECT_NEAR(angleBetween(facingAfterLookingAt({-1, 1.58f, -8}), kForward), 60, 1);
}

TEST_F(HumanoidTest, ItEasesOutOfThePoseThatARagdollLeft) {
    load("tested: {}");
    frames(1);
    const float standing = placeOf(HumanBone::Hips).y;
    // Switched off, the Animator leaves the bones alone, so the hips stay where the next line lays
    // them.
    animator().setEnabled(false);
    bone(HumanBone::Hips).setPosition(inWorld({0, 0.1f, 0}));
    frames(5);
    animator().setEnabled(true);
    frames(1);
    // One frame after switching on, the hips are still near the ground; a jump to the clip's pose
    // would fail here.
    EXPECT_LT(placeOf(HumanBone::Hips).y, 0.3f);
    wait(0.5f);
    EXPECT_NEAR(placeOf(HumanBone::Hips).y, standing, 1e-4f);
}

}  // namespace
}  // namespace test
