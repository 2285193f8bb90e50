/*
 * Puts the player in a known place, starts an action by a play script, a direct event call or raw
 * finger input, lets frames pass, and judges the outcome from the body's position and speed, the
 * state flags, the shown panels and the messages. The parametrized tests run once with touch and
 * once with keys, and share their expectations between both. Most checks lean on order:
 * endsByItself() has to follow the start of an action directly, because it first expects the
 * player to be blocked two frames later. Steps inside a test build on the state that the earlier
 * steps left.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/NPC_Master.h"
#include "game/player/PlayerTest.h"
#include "game/player/controller/PlayerConfinement.h"
#include "playtest/Pilot.h"

namespace test {
namespace {

using namespace engine;

class ControllerTest : public PlayerTest {
protected:
    float speed() { return length(get<Rigidbody>("@Player").velocity()); }
    Input& input() { return world().system<Input>(); }
};

/// The same actions with fingers and with keys.
class BothInputsTest : public ControllerTest, public testing::WithParamInterface<InputMode> {
protected:
    // The mode is set in the constructor because that runs before SetUp, which launches the game.
    BothInputsTest() { settings.inputMode = GetParam(); }

    // Runs just one of the two scripts. Both must lead to the same state, since the checks that
    // follow do not ask which one ran.
    void either(std::string_view touch, std::string_view desktop) {
        play(GetParam() == InputMode::Touch ? touch : desktop);
    }
    // A key needs both edges to equal a tap: with "C" the desktop script is "key C down" followed
    // by "key C up". Without the second line the key would stay held for the rest of the test.
    void use(std::string_view button, std::string_view key) {
        either(concat("tap ", button), concat("key ", key, " down\nkey ", key, " up"));
    }
};

INSTANTIATE_TEST_SUITE_P(, BothInputsTest, testing::Values(InputMode::Touch, InputMode::Desktop));

// The forward input stays held from the first step until the last one releases it, so each step in
// between changes only the gait. The order matters: the crouch is entered from the run, and the
// sprint has to lift it again.
TEST_P(BothInputsTest, EachGaitHasItsPaceAndOnlyRunningIsHeard) {
    stand({-10, 0, -15});
    either("stick 0 0.55", "key 'Left Alt' down\nkey W down");
    wait(1);
    EXPECT_THAT(speed(), testing::AllOf(testing::Gt(1.0f), testing::Lt(2.1f)));
    EXPECT_FALSE(states().isNoise);

    either("stick 0 1", "key 'Left Alt' up");
    wait(1);
    EXPECT_NEAR(speed(), 3.6f, 0.1f);
    EXPECT_TRUE(states().isNoise);

    use("ButtonCrouch", "C");
    wait(1);
    EXPECT_NEAR(speed(), 1.6f, 0.1f);
    EXPECT_FALSE(states().isNoise);

    // Touch needs a double tap here while the desktop holds a key down. The pace must rise from
    // 1.6 to 5.35, which also shows that the crouch no longer slows the player.
    either("tap PanelSprint\ntap PanelSprint", "key 'Left Shift' down");
    wait(1);
    EXPECT_NEAR(speed(), 5.35f, 0.1f);
    EXPECT_FALSE(states().crouching);

    // On the desktop only W is released and Shift stays down, so the sprint has to end because the
    // movement ended, not because its key was let go.
    either("stick 0 0", "key W up");
    wait(0.5f);
    EXPECT_FALSE(states().isSprint);
    EXPECT_LT(speed(), 0.01f);
}

TEST_P(BothInputsTest, DodgeVaultAndPunchEndByThemselves) {
    use("PanelDodge", "Space");
    EXPECT_TRUE(endsByItself());
    EXPECT_GT(body().position().z, 1.8f);

    // On the desktop Space is bound to the dodge as well as the vault, so place and facing decide
    // which one starts. From x 2.3 the body must land beyond 3.45 and be back at floor height.
    stand({2.3f, 0, 0}, kRight);
    use("ButtonVaulting", "Space");
    EXPECT_TRUE(endsByItself());
    wait(0.5f);
    EXPECT_GT(body().position().x, 3.45f);
    EXPECT_NEAR(body().position().y, 0.0f, 0.02f);

    use("PanelPlayerFist", "Mouse1");
    EXPECT_TRUE(endsByItself());
    EXPECT_TRUE(states().NextAttack);
}

TEST_P(BothInputsTest, WalksRoundAWallToAnItemAndPicksItUp) {
    play("spawn Pistol 0 0.2 17\nwait 1");
    // The spawned item gets a name of its own, so that the walk command cannot mean another
    // object.
    game().object("@Gun").setName("Prize");
    play("walk Prize");
    EXPECT_GT(body().position().z, 14.5f);
    EXPECT_TRUE(shown("PanelDetectInfo"));
    use("ButtonEquip", "E");
    frames(3);
    EXPECT_EQ(carried().size(), 1U);
}

TEST_P(BothInputsTest, AimPutsTheViewOnATargetBehindThePlayer) {
    play("aim Lift");
    const Object& lens = object("@MainCamera");
    // The angle is measured from the lens, not from the body, because the camera stands apart from
    // the player. The next check makes sure that aiming turned the view without moving the body.
    EXPECT_LT(angleBetween(lens.forward(), playtest::Pilot::centerOf(object("Lift")) - lens.position()),
              1.0f);
    EXPECT_LT(length(flat(body().position())), 0.01f);
}

TEST_P(BothInputsTest, EveryHudPanelOpensAndCloses) {
    // A row holds the touch button, the key and the panel that both must open. The first row
    // spells out std::tuple to give the list its type. In the last row Escape opens a panel and
    // then closes it, which works only if the row before left nothing open.
    for (const auto& [button, key, panel] : {std::tuple{"ButtonPlayerLevel", "U", "CanvasExperience"},
                                             {"ButtonPlayerUIPopup", "Tab", "CanvasPlayerPopup"},
                                             {"PanelImageMiniMapToggle", "M", "PanelImageMiniMapUI"},
                                             {"ButtonChangeInventory", "Q", "CanvasInventoryWeapon"},
                                             {"ButtonFarming", "R", "CanvasFarmingItem"},
                                             {"ButtonExit", "Escape", "CanvasBackToMain"}}) {
        SCOPED_TRACE(panel);
        use(button, key);
        frames(3);
        EXPECT_TRUE(shown(panel));
        use("ButtonCloseCanvas", "Escape");
        frames(3);
        EXPECT_FALSE(shown(panel));
        // An open panel stops movement, and closing it has to give movement back before the next
        // row begins.
        EXPECT_FALSE(hub().isMoveStop);
    }
    use("ButtonCrouch", "C");
    EXPECT_TRUE(states().crouching) << "the crouch button outlives the movement lock";
}

TEST_P(BothInputsTest, GetsAboutTheStorageFloorAndUsesWhatIsThere) {
    startFloor();
    // Leaves the panel closed again, since the next walk could not start while an open panel stops
    // movement.
    const auto visit = [&](std::string_view thing, std::string_view panel) {
        play("walk ", thing);
        use("ButtonEquip", "E");
        EXPECT_TRUE(shown(panel)) << thing;
        use("ButtonCloseCanvas", "Escape");
        wait(0.3f);
    };
    visit("Room_Bed", "CanvasBed");
    visit("Room_Bench", "CanvasBenchPopup");

    play("walk DoorC_Storage");
    use("ButtonEquip", "E");
    EXPECT_TRUE(endsByItself());
    wait(1);
    visit("@Elevator", "CanvasElevatorUI");

    const Object& wall = object("@Vaulting");
    // Place and facing are derived from the wall itself, so the test holds wherever the wall
    // stands and however it is turned. The player starts 0.6 behind the wall's origin along its
    // forward axis, where local z is negative. A finished vault must bring local z above 0.4, on
    // the other side.
    stand(flat(wall.position() - wall.forward() * 0.6f), wall.forward());
    use("ButtonVaulting", "Space");
    EXPECT_TRUE(endsByItself());
    wait(0.5f);
    EXPECT_GT(wall.toLocalPoint(body().position()).z, 0.4f);
}

TEST_F(ControllerTest, TheCameraStaysOutOfWallsAllTheWayRound) {
    Physics& physics = world().system<Physics>();
    for (const Vec3 place : {Vec3(19.4f, 0, 19.4f), Vec3(0, 0, 13.4f), Vec3(-19.4f, 0, 0)}) {
        stand(place);
        for (int frame = 0; frame < 90; ++frame) {
            // Sweeps the view sideways by 30 a frame while it tilts one way and then back past the
            // start: 45 frames of 6 make 270, then 45 of -8 make -360.
            game().fingers().dragView({30, frame < 45 ? 6 : -8});
            frames(1);
            const Vec3 lens = object("@MainCamera").position();
            // Two checks are needed. The ball finds a lens that touches a wall, and the line from
            // head height finds one that has passed through and hangs free on the far side.
            ASSERT_FALSE(physics.anyOverlap(lens, 0.12f, states().layerMask)) << frame;
            ASSERT_FALSE(physics.linecast(place + kUp * 1.5f, lens, states().layerMask)) << frame;
        }
    }
}

TEST_F(ControllerTest, OnTheStorageFloorTheCameraStaysOutOfWallsAndFurniture) {
    startFloor();
    Physics& physics = world().system<Physics>();
    // The overlap query can also return trigger colliders, which do not block the view, so a hit
    // counts only if one of the colliders is solid.
    const auto inSomethingSolid = [&](Vec3 lens) {
        const auto touched = physics.overlap(lens, 0.12f, states().layerMask);
        return std::ranges::any_of(touched,
                                   [](const Ref<Collider>& collider) { return !collider->isTrigger; });
    };
    // Beside each thing, and then through the doorway, which the den's door opens onto.
    for (const auto& [thing, after] : {std::pair{"Room_Bed", ""},
                                       {"Room_Bench", ""},
                                       {"DoorC_Storage", "walk DoorC_Storage\ntap ButtonEquip\nwait 2"},
                                       {"@Elevator", ""},
                                       {"@Vaulting", ""}}) {
        play("walk ", thing);
        // Taken once for all 120 frames, because the drags turn the view and leave the body where
        // the walk ended.
        const Vec3 head = body().position() + kUp * 1.5f;
        for (int frame = 0; frame < 120; ++frame) {
            game().fingers().dragView({30, frame < 60 ? 6 : -8});
            frames(1);
            const Vec3 lens = object("@MainCamera").position();
            ASSERT_FALSE(inSomethingSolid(lens)) << thing << " " << frame;
            ASSERT_FALSE(physics.linecast(head, lens, states().layerMask)) << thing << " " << frame;
        }
        // Most rows have an empty script, whose first character is the terminator, so nothing is
        // played. The door's script opens it and waits, so that the walk to the elevator can pass.
        if (*after) play(after);
    }
}

TEST_F(ControllerTest, TheViewStopsWhenTheLookFingerLeavesItsHalfOrIsCancelled) {
    input().fingerDown(100, {700, 400});
    frames(1);
    input().fingerMove(100, {670, 400});
    frames(1);
    // The first move stays in the look half and this one leaves it. The drag to the left must have
    // turned the view below -5 by then, and the finger is still down afterwards, so the 20 further
    // frames show that it no longer steers.
    input().fingerMove(100, {600, 400});
    frames(5);
    const float angle = camera().lookAngle;
    EXPECT_LT(angle, -5.0f);
    frames(20);
    EXPECT_NEAR(camera().lookAngle, angle, 0.01f);

    input().fingerMove(100, {700, 400});
    frames(1);
    // There is no fingerUp here: the swipe flag has to clear when the input system drops its
    // fingers.
    input().releaseAll();
    frames(1);
    EXPECT_FALSE(camera().rightSwipe);
}

TEST_F(ControllerTest, APanelOpenedMidVaultLeavesThePlayerOnTheFloor) {
    stand({2.3f, 0, 0}, kRight);
    play("tap ButtonVaulting\nframes 4\ntap ButtonFarming\nwait 2");
    // Asserted first, because the height proves nothing unless the panel really opened four frames
    // into the vault.
    ASSERT_TRUE(hub().isMoveStop);
    EXPECT_GT(body().position().y, -0.05f);
}

TEST_F(ControllerTest, NeitherAVaultNorAHoldNorACrushTakesThePlayerOutOfTheRoom) {
    constexpr float kWallFace = 19.75f;
    play("place Hurdle 19.3 0 0");
    // The hurdle at 19.3 leaves only 0.45 before the wall face at 19.75, so a vault of the usual
    // length would end inside or behind the wall.
    stand({18.6f, 0, 0}, kRight);
    play("tap ButtonVaulting");
    EXPECT_TRUE(endsByItself());
    EXPECT_LT(body().position().x, kWallFace);

    stand({19, 0, 5});
    play("spawn Npc_Duster_AA_A 15 0 5\nframes 1");
    Object& anchor = object("Npc_Duster_AA_A/NpcChokePosition");
    // The anchor lies at x 21, beyond the wall, so the hold pulls the player outwards. The body's
    // centre must come to rest about 0.3 short of the face, near 19.45.
    anchor.setPosition({21, 0, 5});
    player().CallEventPlayerStrangledLoop(anchor);
    wait(0.5f);
    EXPECT_NEAR(body().position().x, kWallFace - 0.3f, 0.15f);
    player().CallEventStrangledEscape();

    // Between the hurdle and the wall is a gap narrower than the body.
    play("place Hurdle 19.1 0 0");
    stand({19.45f, 0, -2});
    // The way to z 0 leads into the gap, so the move must stop short of z -0.9. The result is read
    // at once, with no frame in between.
    get<Kestrune::PlayerConfinement>("@Player").MoveTowards({19.52f, 0, 0});
    EXPECT_LT(body().position().z, -0.9f);
    // But a body pressed into the gap by a crowd can walk along it.
    body().setPosition({19.479f, 0, 0});
    // Only the part of this move along the gap is possible: z goes from 0 to 0.5, while x stays at
    // 19.479 and does not reach 19.6.
    get<Kestrune::PlayerConfinement>("@Player").MoveTowards({19.6f, 0, 0.5f});
    EXPECT_NEAR(body().position().z, 0.5f, 0.01f);
    EXPECT_NEAR(body().position().x, 19.479f, 0.01f);

    // Pressed into the wall by a crowd, the body is already within a ball's reach of it.
    stand({19.3f, 0, 3});
    body().setPosition({19.6f, 0, 3});
    // The body was placed with setPosition because stand() lets time pass afterwards, in which
    // physics could push it back out before the move is tried.
    get<Kestrune::PlayerConfinement>("@Player").MoveTowards({20.6f, 0, 3});
    EXPECT_LT(body().position().x, kWallFace);

    // Pressed deeper into the east wall, and slid along the north wall into the corner.
    stand({19.3f, 0, 19});
    body().setPosition({19.74f, 0, 19.45f});
    get<Kestrune::PlayerConfinement>("@Player").MoveTowards({19.9f, 0, 19.8f});
    EXPECT_LT(body().position().x, kWallFace);

    // Starts below the floor, and the wait inside stand() is all the time the player has to get
    // back up to it.
    stand({0, -1.5f, 0});
    EXPECT_NEAR(body().position().y, 0.0f, 0.02f);
}

TEST_F(ControllerTest, AVaultThatEndsBetweenTwoWallsLeavesTheWayOutOpen) {
    // In the lobby two sandbag walls meet at a slant, leaving a seam narrower than the body, and a vault
    // along them can end in it. The way out is back towards the doors, where the seam is narrowest.
    startFloor(floors::OneFloor);
    const Vec3 along = normalized(Vec3(-0.85f, 0, 0.52f));
    stand({1.2f, 0, -6.65f}, along);
    // Puts the body straight into the seam instead of playing a vault that ends there, so the
    // starting point is the same in each run.
    body().setPose({-0.0625f, 0, -6.012f}, lookRotation(along));
    wait(0.5f);
    // The stick moves the player relative to the view, so the camera is turned first. Pushing
    // forward must then take z from -6.012 to below -6.8.
    camera().LookAlong(-kForward);
    play("stick 0 1");
    wait(1);
    EXPECT_LT(body().position().z, -6.8f);
}

TEST_F(ControllerTest, ACrowdThatHoldsThePlayerInACornerDoesNotLiftItOffTheFloor) {
    // The walls leave the crowd no way to push the body but up, and its runners are the broadest.
    stand({19.4f, 0, 19.4f}, -kRight);
    for (const Vec3 place : {Vec3(18.6f, 0, 19.4f), Vec3(19.4f, 0, 18.6f), Vec3(18.7f, 0, 18.7f),
                             Vec3(18.0f, 0, 19.2f), Vec3(19.2f, 0, 18.0f), Vec3(18.1f, 0, 18.1f)})
        play(concat("spawn Npc_Duster_AB_B ", place.x, " 0 ", place.z));
    hub().isBattle = true;
    health() = 1e6f;
    wait(3);

    float highest = 0.0f;
    const auto zombies = world().findAll<Tolvane::NPC_Master>();
    for (const Ref<Tolvane::NPC_Master>& zombie : zombies) {
        // Refilled before each hold, so that the crowd's damage cannot end the test before the
        // last zombie has had its turn.
        health() = 1e6f;
        player().CallEventPlayerStrangledLoop(*zombie->object().find("NpcChokePosition"));
        for (int frame = 0; frame < 120; ++frame) {
            frames(1);
            // The peak is kept over all frames of all holds, since a short lift would be missed by
            // a look at the end.
            highest = std::max(highest, body().position().y);
        }
        player().CallEventStrangledEscape();
        wait(0.5f);
    }
    EXPECT_LT(highest, 0.05f);
}

TEST_F(ControllerTest, APunchAfterAWeaponDroppedMidFinisherEndsTheFinisher) {
    Object& hammer = give("Hammer");
    wait(0.5f);
    player().CallEventFinishedOn(object("Hurdle"));
    frames(5);
    hammer.get<Tolvane::Item_Master>()->CallEventObjectDrop();
    frames(5);
    // Shows that the finisher outlived the loss of its weapon. Otherwise the punch would have
    // nothing to end and the last check would pass for no reason.
    ASSERT_TRUE(states().finished);
    play("tap PanelPlayerFist\nwait 3");
    EXPECT_FALSE(states().finished);
}

TEST_F(ControllerTest, ADoorsPushDoesNotPileUpUnderPause) {
    player().CallEventOpenDoor(object("DoorExit"), 2);
    world().time().scale = 0;
    // Frames go on while the time scale is 0. A push added in each of these 60 frames would show
    // as a burst of speed in the first frame after the pause.
    frames(60);
    world().time().scale = 1;
    frames(1);
    EXPECT_LT(speed(), 4.0f);
    EXPECT_TRUE(endsByItself());
}

TEST_F(ControllerTest, HitsEndByThemselvesAndYieldToTheRightActions) {
    player().CallEventPlayerStartHitBody(1);
    EXPECT_TRUE(endsByItself());
    // A hit on the upper body is followed through its own flag, not through endsByItself(), which
    // would demand that the player is blocked.
    player().CallEventPlayerStartHitUpper(1);
    EXPECT_TRUE(states().hitUpper);
    EXPECT_TRUE(waitUntil([&] { return !states().hitUpper; }, 2));

    play("tap PanelPlayerFist");
    // The same hits now meet an action under way: a punch keeps an upper hit from starting, a body
    // hit breaks off the punch, and a dodge keeps even the body hit out.
    player().CallEventPlayerStartHitUpper(1);
    EXPECT_FALSE(states().hitUpper);
    player().CallEventPlayerStartHitBody(2);
    EXPECT_FALSE(states().actualAttack);
    EXPECT_TRUE(endsByItself());

    play("tap PanelDodge");
    player().CallEventPlayerStartHitBody(1);
    EXPECT_FALSE(states().hitBody);
}

TEST_F(ControllerTest, StairStepsGetLouderNearerTheFloorEvenWhenItIsReached) {
    hub().isExiting = true;
    hub().isUseElevator = false;
    // The first two volumes are one divided by the floors left, 1/4 and 1/2. With no floors left
    // that division has no result, and the volume must be 1.
    for (const auto& [floorsLeft, volume] : {std::pair{4, 0.25f}, {2, 0.5f}, {0, 1.0f}}) {
        hub().currentFloor = 5;
        hub().pastFloor = 5 - floorsLeft;
        wait(0.5f);
        EXPECT_EQ(hub().exitingVol, volume);
    }
}

TEST_F(ControllerTest, AHeldControlIsReleasedWhenItIsHiddenOrLiftedUnderPause) {
    play("press PanelPlayerFist");
    // The gun replaces the fist panel while the finger is still on it, so the held punch must be
    // dropped without a release from the player.
    give("Pistol");
    EXPECT_EQ(play("get @Player Player_PunchInput.isPunchTouch"), false);
    play("release PanelPlayerFist\nwait 1\npress @PlayerInventory/PanelVirtualAim\nframes 3");
    EXPECT_TRUE(states().aiming);

    world().time().scale = 0;
    // Released while time stands still. The aim has to be gone once time runs again, even though
    // no release follows then.
    play("release @PlayerInventory/PanelVirtualAim");
    world().time().scale = 1;
    frames(2);
    EXPECT_FALSE(states().aiming);
}

TEST_F(ControllerTest, UseIsRefusedWithAReason) {
    play("walk Stairwell\ntap ButtonEquip");
    EXPECT_THAT(messages, testing::ElementsAre("The zombies are inside. Use a safe elevator"));
    EXPECT_TRUE(heard("ErrorSound"));

    play("walk DoorExit\ntap ButtonEquip");
    EXPECT_EQ(messages.back(), concat("D-DAY ", hub().remainingDays));
    EXPECT_FALSE(heard("ErrorSound"));
    EXPECT_FALSE(states().isOpenDoor);

    // With a battle on, the lift must refuse: the error sounds, and movement stays free because no
    // panel opened.
    hub().isBattle = true;
    play("walk Lift\ntap ButtonEquip");
    EXPECT_TRUE(heard("ErrorSound"));
    EXPECT_FALSE(hub().isMoveStop);
}

TEST_F(ControllerTest, NothingIsOfferedThroughAWall) {
    play("spawn Cabinet_A 0 0 14.7");
    stand({0, 0, 13.3f});
    // The cabinet is only 1.4 away and in the middle of the view, but behind the wall. Being
    // offered it after walking round shows that the wall was what withheld it.
    play("aim @Farming");
    EXPECT_FALSE(shown("ButtonEquip"));
    play("walk @Farming");
    EXPECT_TRUE(shown("ButtonEquip"));
}

}  // namespace
}  // namespace test
