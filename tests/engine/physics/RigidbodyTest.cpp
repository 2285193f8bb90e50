/*
 * Exercises single bodies and their colliders: how forces become velocity, how constraints, drag,
 * friction and bounce shape the motion, and when a body comes to rest or wakes. The tests load a
 * small scene from text, change a body or collider, advance by fixed steps or by seconds, and
 * compare positions and velocities with values worked out by hand. Rest is often checked as a
 * velocity of exactly zero, so a body that merely creeps fails. The last test looks at the drawn
 * position instead of the simulated one.
 */
#include "engine/physics/PhysicsTest.h"

namespace test {
namespace {

using namespace engine;
using Rigidbodies = PhysicsTest;

constexpr std::string_view kCrateOnGround = R"(
Ground: {extends: TestGround}
Crate: {extends: TestCrate, position: [0, 0.25, 0]})";

TEST_F(Rigidbodies, ForceModesAndDrag) {
    // The numbers fit a crate of mass 2 and a step of 0.02. A push of 10 gives 10 / 2 * 0.02 = 0.1
    // as a force, 10 / 2 = 5 as an impulse and 10 as a velocity change. Drag then scales the speed
    // by 1 - drag * step: 5 * 0.9 = 4.5 for drag 5. For drag 100 the factor would be -1, so it
    // must stop at zero and not reverse the motion.
    const struct {
        ForceMode mode;
        float drag;
        float speedAfterOneStep;
    } cases[] = {{ForceMode::Force, 0, 0.1f},
                 {ForceMode::Impulse, 0, 5},
                 {ForceMode::VelocityChange, 0, 10},
                 {ForceMode::Impulse, 5, 4.5f},
                 {ForceMode::Impulse, 100, 0}};
    for (const auto& [mode, drag, speed] : cases) {
        loadScene("Crate: {extends: TestCrate, components: {Rigidbody: {useGravity: false}}}");
        body("Crate").drag = drag;
        body("Crate").addForce(kRight * 10.0f, mode);
        steps(1);
        EXPECT_NEAR(body("Crate").velocity().x, speed, 1e-4f);
        // The position moves by the speed reached within this same step, not by the speed before
        // it.
        EXPECT_NEAR(at("Crate").x, speed * Time::kStep, 1e-4f);
    }
}

TEST_F(Rigidbodies, ConstraintsHoldAgainstAnOffCentreBlow) {
    loadScene(R"(
Free: {extends: TestCrate}
Held: {extends: TestCrate, position: [5, 0, 0], components: {Rigidbody: {freezeRotation: true, freezeHeight: true}}})");
    for (const char* name : {"Free", "Held"})
        body(name).addForceAt(kForward, at(name) - kRight * 0.25f, ForceMode::Impulse);
    steps(10);
    EXPECT_GT(object("Free").forward().x, 0.2f) << "pushed on its left, it turns right";
    EXPECT_LT(at("Free").y, -0.15f);
    EXPECT_THAT(object("Held").forward(), IsNear(kForward, 1e-4f));
    // The held crate still slides freely along z: an impulse of 1 on mass 2 gives speed 0.5, which
    // over ten steps of 0.02 makes 0.1.
    EXPECT_THAT(at("Held"), IsNear(Vec3(5, 0, 0.1f), 1e-3f));
}

TEST_F(Rigidbodies, ExplosionsFadeWithDistanceAndLift) {
    loadScene(R"(
Near: {extends: TestCrate, position: [1.25, 0, 0]}
Far: {extends: TestCrate, position: [-3.25, 0, 0]}
Beyond: {extends: TestCrate, position: [0, 0, 4.5]})");
    // Strength fades linearly with the distance to the crate's surface, 0.25 nearer than its
    // centre. Near is 1 away: 16 * (1 - 1 / 4) / 2 = 6. Far is 3 away: 16 * (1 - 3 / 4) / 2 = 2.
    // Beyond is 4.25 away, outside the radius of 4. The lift acts as if the blast came from 1.25
    // lower, so Near flies off at 45 degrees.
    for (const char* name : {"Near", "Far", "Beyond"})
        body(name).addExplosionForce(16, kZero, 4, 1.25f, ForceMode::Impulse);
    EXPECT_THAT(body("Near").velocity(), IsNear(normalized(Vec3(1, 1, 0)) * 6.0f, 1e-3f));
    EXPECT_NEAR(length(body("Far").velocity()), 2.0f, 1e-3f);
    EXPECT_LT(body("Far").velocity().x, 0.0f);
    EXPECT_EQ(body("Beyond").velocity(), kZero);
}

TEST_F(Rigidbodies, GoingKinematicOrInactiveForgetsVelocityAndForces) {
    loadScene("Crate: {extends: TestCrate, components: {Rigidbody: {useGravity: false}}}");
    Rigidbody& crate = body("Crate");
    const std::function<void(bool)> switches[] = {[&](bool off) { crate.setKinematic(off); },
                                                  [&](bool off) { crate.object().setActive(!off); }};
    for (const auto& setOff : switches) {
        crate.setVelocity(kRight);
        steps(2);
        // This force is still pending when the body is switched off, and the impulse below arrives
        // while it is off. Neither may act once the body is on again.
        crate.addForce(kUp * 100.0f);
        setOff(true);
        crate.addForce(kUp, ForceMode::Impulse);
        setOff(false);
        const Vec3 before = at("Crate");
        steps(2);
        EXPECT_EQ(crate.velocity(), kZero);
        EXPECT_EQ(at("Crate"), before);
    }
}

TEST_F(Rigidbodies, EveryShapeComesToExactRestOnTheGround) {
    for (const char* shape : {"BoxCollider: {size: [0.06, 0.2, 0.7]}", "SphereCollider: {radius: 0.1}",
                              "CapsuleCollider: {radius: 0.05, height: 0.3}"}) {
        SCOPED_TRACE(shape);
        loadScene(concat(R"(
Ground: {extends: TestGround}
Item: {position: [7, 1.5, -9], rotation: [20, 30, 40], components: {Rigidbody: {}, )",
                         shape, "}}"));
        body("Item").setVelocity({3, 0, 2});
        wait(8);
        EXPECT_EQ(body("Item").velocity(), kZero);
        const Volume volume = collider("Item").volume();
        // The centre's height less the vertical reach is the lowest point, which should lie on the
        // ground at 0 whichever way the item came to lie.
        EXPECT_NEAR(volume.center.y - volume.reach().y, 0.0f, 0.01f);
    }
}

TEST_F(Rigidbodies, ARestingBodyNoticesWhatChangesAroundIt) {
    loadScene(R"(
Ground: {extends: TestGround}
Shelf: {position: [0, 1, 0], components: {BoxCollider: {size: [2, 0.1, 2]}}}
Door: {position: [-2, 0.5, 0], components: {BoxCollider: {}}}
Crate: {extends: TestCrate, position: [0, 1.3, 0]})");
    wait(2);
    ASSERT_EQ(body("Crate").velocity(), kZero);
    // The crate is at rest here, so losing its support has to wake it, or it would hang in the
    // air.
    collider("Shelf").setEnabled(false);
    wait(3);
    EXPECT_NEAR(at("Crate").y, 0.25f, 0.01f);
    // The door is moved by setting its position, from x = -2 to 0 in steps of 0.02. Its face ends
    // at 0.5, which puts the pushed crate's centre near 0.75.
    for (int i = 0; i < 100; ++i) {
        object("Door").setPosition(at("Door") + kRight * 0.02f);
        steps(1);
    }
    EXPECT_GT(at("Crate").x, 0.65f);
    wait(2);
    object("Crate").setPosition({9, 3, 0});
    wait(2);
    EXPECT_THAT(at("Crate"), IsNear(Vec3(9, 0.25f, 0), 0.1f));
}

TEST_F(Rigidbodies, FrictionCombinesByTheStrongerMode) {
    // Against ground of friction 0.6; a slide from speed v is v * v / (2 * friction * g) long.
    const struct {
        // Without a mode the two frictions are averaged: (0.2 + 0.6) / 2 = 0.4. Every other mode
        // ranks above that default and wins although the ground keeps its own: minimum 0.2,
        // product 0.12, maximum 0.6.
        PhysicsMaterial material;
        float friction;
    } cases[] = {{{.friction = 0.2f}, 0.4f},
                 {{.friction = 0.2f, .frictionCombine = Combine::Minimum}, 0.2f},
                 {{.friction = 0.2f, .frictionCombine = Combine::Multiply}, 0.12f},
                 {{.friction = 0.2f, .frictionCombine = Combine::Maximum}, 0.6f}};
    for (const auto& [material, friction] : cases) {
        loadScene(kCrateOnGround);
        wait(1);
        collider("Crate").material = material;
        body("Crate").setVelocity(kRight * 4.0f);
        wait(5);
        const float slide = 16.0f / (2.0f * friction * -kGravity.y);
        EXPECT_NEAR(at("Crate").x, slide, slide * 0.1f);
    }
}

TEST_F(Rigidbodies, ABouncyBallKeepsItsShareOfSpeed) {
    loadScene(R"(
Ground: {extends: TestGround}
Ball:
  position: [0, 1, 0]
  components:
    Rigidbody: {useGravity: false}
    SphereCollider: {radius: 0.05, material: {bounciness: 0.5, bounceCombine: maximum}})");
    body("Ball").setVelocity(kUp * -20.0f);
    // At 0.4 a step the ball crosses the 0.95 gap in the third step. The remaining steps leave the
    // rebound unchanged, since gravity is off.
    steps(10);
    EXPECT_THAT(body("Ball").velocity(), IsNear(kUp * 10.0f, 0.5f));
}

TEST_F(Rigidbodies, ChildCollidersMoveWithTheBodyAndCanBeSwitched) {
    loadScene(R"(
Ground: {extends: TestGround}
Stool:
  position: [0, 2, 0]
  components: {Rigidbody: {freezeRotation: true}, BoxCollider: {size: [0.5, 0.2, 0.5]}}
  children: {Leg: {position: [0, -0.5, 0], components: {BoxCollider: {size: [0.1, 1, 0.1]}}}})");
    wait(2);
    EXPECT_NEAR(at("Stool").y, 1.0f, 0.01f);
    EXPECT_EQ(collider("Leg").body(), Ref(body("Stool")));
    // The leg reaches 1 below the stool's centre and has carried it so far. As a trigger it no
    // longer supports anything, so the stool drops onto its seat, which is 0.1 thick below the
    // centre.
    collider("Leg").isTrigger = true;
    wait(2);
    EXPECT_NEAR(at("Stool").y, 0.1f, 0.01f);
}

TEST_F(Rigidbodies, APushedCapsuleWalksStraightOverSeamsAndStopsAtAWall) {
    loadScene(R"(
Left: {extends: TestGround, position: [-30, 0, 17]}
Right: {extends: TestGround, position: [30, 0, 17]}
Wall: {position: [6, 1, 0], components: {BoxCollider: {size: [0.1, 3, 9]}}}
Walker:
  position: [-6, 0, 0]
  components:
    Rigidbody: {drag: 5, freezeRotation: true}
    CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8, material: {friction: 0, frictionCombine: multiply}})");
    for (int i = 0; i < 250; ++i) {
        body("Walker").addForce(kRight * 30.0f);
        steps(1);
        ASSERT_NEAR(at("Walker").y, 0.0f, 0.003f) << i;
        // The wall's face is at 5.95 and the capsule's radius is 0.3, so it should stop at 5.65.
        // The extra 0.08 allows for pressing in briefly on impact.
        ASSERT_LT(at("Walker").x, 5.65f + 0.08f) << i;
        // By now the speed has levelled off but the wall is still ahead. With mass 1, thrust adds
        // 30 * 0.02 = 0.6 a step and drag keeps 0.9 of the sum, which balances at (5.4 + 0.6) *
        // 0.9 = 5.4.
        if (i == 80) EXPECT_NEAR(body("Walker").velocity().x, 5.4f, 0.05f);
    }
    EXPECT_THAT(at("Walker"), IsNear(Vec3(5.65f, 0, 0), 0.01f));
    EXPECT_TRUE(physics().raycast(at("Walker") + kUp * 0.1f, -kUp, 0.1f))
        << "a ray down to the soles finds the ground";
}

TEST_F(Rigidbodies, DrawnMotionIsEvenAtAFrameRateOffTheStepRate) {
    loadScene("Crate: {extends: TestCrate, components: {Rigidbody: {useGravity: false}}}");
    body("Crate").setVelocity(kRight * 3.0f);
    frames(2);
    float before = object("Crate").drawMatrix()[3].x;
    for (int i = 0; i < 20; ++i) {
        // Some frames at this rate contain no physics step, so the drawn position has to be
        // blended between steps to advance by the same 3 / 144 each time.
        world().advance(1.0f / 144.0f);
        const float now = object("Crate").drawMatrix()[3].x;
        EXPECT_NEAR(now - std::exchange(before, now), 3.0f / 144.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace test
