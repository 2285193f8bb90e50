/*
 * Checks which contact and trigger events reach a component, in what order and how often. A
 * logging component placed in the scenes records events as text; tests move or switch colliders,
 * advance the physics, then take the log and compare it. A hook in the same component lets tests
 * change the scene from inside a collision callback. Scenes cover rest, teleports, layers, fast
 * bodies, and objects destroyed while contacts are being reported.
 */
#include "engine/physics/PhysicsTest.h"
#include "engine/scene/Register.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps events as "hit", "enter" or "leave" plus the other object's name, in order of arrival. The
// hook runs after the event and the collision are stored, so the record is complete even if the
// hook hides or destroys an object.
class TouchLog : public Component {
public:
    std::vector<std::string> events;
    Collision lastCollision;
    std::function<void(const Collision&)> whenHit;

    void onCollisionEnter(const Collision& collision) override {
        events.push_back("hit " + collision.object().name());
        lastCollision = collision;
        if (whenHit) whenHit(collision);
    }
    void onTriggerEnter(Collider& other) override { events.push_back("enter " + other.object().name()); }
    void onTriggerExit(Collider& other) override { events.push_back("leave " + other.object().name()); }
};
REGISTER_COMPONENT(TouchLog);

class Touches : public PhysicsTest {
protected:
    std::vector<std::string> take(std::string_view name) {
        // Empties the log as it reads it, so the next check sees new events alone.
        return std::exchange(get<TouchLog>(name).events, {});
    }
};

TEST_F(Touches, AContactBeginsOnceLastsThroughRestAndCanBeginAgain) {
    loadScene(R"(
Ground: {extends: TestGround, components: {TouchLog: {}}}
Crate: {extends: TestCrate, position: [2, 0.5, 0], components: {TouchLog: {}}})");
    wait(3);
    EXPECT_THAT(take("Crate"), ElementsAre("hit Ground"));
    EXPECT_THAT(take("Ground"), ElementsAre("hit Crate"));
    // The normal points towards the object that receives the event: up for the crate, down for the
    // ground.
    EXPECT_THAT(get<TouchLog>("Crate").lastCollision.normal, IsNear(kUp, 0.01f));
    EXPECT_THAT(get<TouchLog>("Ground").lastCollision.normal, IsNear(-kUp, 0.01f));
    EXPECT_THAT(get<TouchLog>("Crate").lastCollision.point, IsNear(Vec3(2, 0, 0), 0.4f));
    // Throwing the crate up ends the contact, so landing counts as a second hit, while seconds of
    // lying still added none.
    body("Crate").setVelocity(kUp * 5.0f);
    wait(3);
    EXPECT_THAT(take("Crate"), ElementsAre("hit Ground"));
}

TEST_F(Touches, ABladeSwitchedOnInsideAHitBoxStrikesItButNotItsBearer) {
    loadScene(R"(
Limb: {layer: Choke, components: {Rigidbody: {isKinematic: true}, CapsuleCollider: {}}}
Bearer:
  components: {Rigidbody: {isKinematic: true}, BoxCollider: {}}
  children:
    Blade: {components: {Rigidbody: {isKinematic: true}, BoxCollider: {enabled: false, size: 0.3}, TouchLog: {}}})");
    collider("Blade").setEnabled(true);
    steps(2);
    EXPECT_THAT(take("Blade"), IsEmpty()) << "two kinematic bodies make no contact";
    for (int swing = 0; swing < 2; ++swing) {
        // Switching the collider off and on makes the next contact a new one. Otherwise the second
        // swing would merely continue the first and log nothing.
        collider("Blade").setEnabled(false);
        object("Blade").setPosition(kZero);
        collider("Blade").setEnabled(true);
        body("Blade").setKinematic(false);
        steps(1);
        // The bearer's own box overlaps the blade too, but the blade is its child and must not
        // strike it.
        EXPECT_THAT(take("Blade"), ElementsAre("hit Limb"));
    }
}

TEST_F(Touches, LayersThatMakeNoContactPassThroughEachOther) {
    loadScene(R"(
Shelf: {layer: Player, components: {BoxCollider: {}}}
Zone: {layer: Zone, components: {BoxCollider: {size: 9, isTrigger: true}, TouchLog: {}}}
Crate: {extends: TestCrate, position: [0, 0.75, 0]})");
    steps(10);
    EXPECT_NEAR(at("Crate").y, 0.75f, 0.01f);
    // The crate rests on the shelf when its layer changes, so the existing contact has to be
    // dropped for it to fall.
    object("Crate").setLayer("Item");
    wait(1);
    EXPECT_LT(at("Crate").y, -2.0f);
    EXPECT_THAT(take("Zone"), IsEmpty());
}

TEST_F(Touches, TriggersNoticeTeleportsAndReachDisabledComponents) {
    loadScene(R"(
East: {position: [10, 0, 0], components: {BoxCollider: {size: 4, isTrigger: true}, TouchLog: {enabled: false}}}
West: {position: [-10, 0, 0], components: {BoxCollider: {size: 4, isTrigger: true}}}
Pillar: {position: [10, 0, 0], components: {BoxCollider: {}}}
Walker:
  components: {Rigidbody: {isKinematic: true}, TouchLog: {}}
  children: {Shape: {components: {CapsuleCollider: {}}}})");
    // East ends at x = 12 and z = 2, so the walker is 0.4 off on both axes, about 0.57 from the
    // edge. That is beyond the capsule's round side although the bounding boxes overlap.
    object("Walker").setPosition({12.4f, 0, 2.4f});
    steps(2);
    EXPECT_THAT(take("East"), IsEmpty()) << "beside the corner, where only the bounds meet";
    object("Walker").setPosition({12.3f, 2.2f, 2.3f});
    steps(2);
    EXPECT_THAT(take("East"), ElementsAre("enter Shape"));
    collider("Shape").isTrigger = true;
    steps(2);
    object("Walker").setPosition({-10, 0, 0});
    steps(1);
    EXPECT_THAT(take("East"), ElementsAre("leave Shape"));
    // Events of the child collider go to the walker, which holds the body, while East is told the
    // collider's own name. Becoming a trigger inside East caused no extra leave or enter.
    EXPECT_THAT(take("Walker"), ElementsAre("enter East", "leave East", "enter West"));
}

TEST_F(Touches, FastProjectilesStopAtTheSurfaceOfThinThings) {
    for (const char* target : {"BoxCollider: {size: [4, 4, 0.04]}",
                               "CapsuleCollider: {radius: 0.02}, Rigidbody: {isKinematic: true}",
                               "SphereCollider: {radius: 0.02}, Rigidbody: {useGravity: false}"}) {
        // At 190 the arrow covers 3.8 in a step of 0.02, far more than the target's thickness of
        // 0.04, so checking end positions alone would miss it.
        for (const float speed : {8.0f, 45.0f, 190.0f}) {
            SCOPED_TRACE(concat(target, " at ", speed));
            loadScene(concat("Target: {position: [0, 0, 7], components: {", target, R"(}}
Arrow:
  components:
    Rigidbody: {mass: 0.1, useGravity: false}
    CapsuleCollider: {radius: 0.015, height: 0.7, axis: z}
    TouchLog: {})"));
            // Makes the arrow stick: it follows the target as its child, stops moving by itself
            // and no longer collides, so no second hit may follow.
            get<TouchLog>("Arrow").whenHit = [this](const Collision& collision) {
                object("Arrow").setParent(collision.object());
                body("Arrow").setKinematic(true);
                collider("Arrow").isTrigger = true;
            };
            body("Arrow").addForce(kForward * speed, ForceMode::VelocityChange);
            wait(1.5f);
            EXPECT_THAT(take("Arrow"), testing::Contains("hit Target").Times(1));
            EXPECT_THAT(get<TouchLog>("Arrow").lastCollision.point, IsNear(Vec3(0, 0, 6.98f), 0.02f));
            // Half the arrow's length plus half the target's thickness is 0.35 + 0.02 = 0.37. It
            // is measured from the target, since the sphere is free to move.
            EXPECT_NEAR(at("Arrow").z - at("Target").z, -0.37f, 0.03f);
        }
    }
}

TEST_F(Touches, ACallbackMayHideOrDestroyEitherSide) {
    loadScene(R"(
A: {components: {BoxCollider: {}}}
B: {components: {BoxCollider: {}}}
Bottle: {extends: TestCrate, components: {TouchLog: {}}})");
    get<TouchLog>("Bottle").whenHit = [this](const Collision& collision) {
        // The bottle overlaps both boxes at once. After the first hit hides it, the hit on B must
        // be withheld until it is active again.
        collision.object().destroy();
        object("Bottle").setActive(false);
    };
    steps(3);
    EXPECT_THAT(take("Bottle"), ElementsAre("hit A"));
    object("Bottle").setActive(true);
    steps(3);
    EXPECT_THAT(take("Bottle"), ElementsAre("hit B"));
}

}  // namespace
}  // namespace test
