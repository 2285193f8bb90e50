/*
 * Plays through fog and travel on a floor scene: the fog fills, its screen, light, camera and
 * music effects come and go, and the player leaves by elevator or, at full fog, by the stairs. The
 * shared fixture starts a floor, lets it run four seconds, and then writes the current floor's fog
 * directly, so a test reaches full fog without playing for it. Trips are two calls in order: use()
 * opens the panel at a tagged place, then choose() confirms a floor and waits for its scene.
 */
#include "engine/input/InputMode.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Light.h"
#include "engine/ui/Label.h"
#include "game/floors/FloorTest.h"
#include "game/floors/GameManager_ToggleFloorUI.h"
#include "game/floors/Hall_Fog.h"
#include "game/items/Item_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/controller/InputHandler.h"
#include "game/player/inventory/Player_ResourceBox.h"
#include "game/player/vitals/Player_Mind.h"

namespace test {
namespace {

using namespace engine;
using namespace Tolvane;
using testing::Contains;

class FogAndTravelTest : public FloorTest {
protected:
    void SetUp() override {
        startFloor();
        wait(4.0f);
    }

    // Hands out a reference into the hall's own array, so assigning to it changes the game. The
    // floor index is looked up at each call.
    float& fog() { return hall().currentFog[hall().FloorIndex()]; }
    float most() { return static_cast<float>(hall().maxFog[hall().FloorIndex()]); }
    // Sets just the amount and lets the running game notice it and raise isFogFull. A fatal
    // assertion leaves this helper alone, so the calling test goes on even if the wait fails.
    void fillFog() {
        fog() = most();
        ASSERT_TRUE(waitUntil([] { return hall().isFogFull; }));
    }
    ScreenFog& screenFog() { return get<ScreenFog>("@MainCamera"); }
    std::array<int, floors::Count>& levels() { return manager<GameManager_ToggleFloorUI>().isFloorLevel; }
    std::vector<std::string> sounds() { return play("sounds"); }

    // The point two units ahead is in the tagged object's own space, so the player starts in front
    // of it whichever way it faces.
    void use(std::string_view tag) {
        player().setPosition(object(concat("@", tag)).toWorldPoint(kForward * 2.0f));
        play("walk @", tag, "\ntap ButtonEquip\nframes 2");
    }
    void choose(std::string_view floor) {
        play("tap Button", floor, "\nframes 1\ntap Panel", floor, "UI/ButtonYesFloor");
        ASSERT_TRUE(waitUntil([&] { return world().sceneName() == scenes::OfFloor(floor); }));
        frames(5);
    }
    void restartAndResume() {
        resume();
        frames(5);
    }
};

TEST_F(FogAndTravelTest, FullFogComesWithAllItsEffectsSurvivesARestartAndYieldsToTheAirCleaner) {
    fog() = 0.9f * most();
    wait(clock().waitForSecondsToday);
    EXPECT_THAT(sounds(), Contains("FogAlarm"));
    EXPECT_FALSE(hall().isFogFull);
    fillFog();
    EXPECT_THAT(sounds(), Contains("FogFullOn"));
    master().CallEventStateSave();
    frames(1);

    restartAndResume();
    wait(4.0f);
    EXPECT_TRUE(hall().isFogFull);
    EXPECT_EQ(fog(), most());
    EXPECT_EQ(screenFog().alpha, get<Hall_Fog>("Hall_01").maxFogAlpha);
    EXPECT_FALSE(shown("DirectionalLights") || shown("Stage_N_01/Lights"));
    EXPECT_TRUE(get<Light>("PointLightCamera").isEnabled());

    ObjectPooling_Item::instance->GetItemAllQueue("Fuse")->get<Item_Master>()->CallEventMoveRoom(
        object("@PlayerInventory"));
    play("frames 3\ntap ButtonAirCleaner\nframes 1\ntap PanelAirCleanerCheck/Content/[0]\nwait 4");
    const auto clearAir = [&] {
        EXPECT_FALSE(hall().isFogFull || screenFog().isEnabled() ||
                     get<Light>("PointLightCamera").isEnabled());
        EXPECT_TRUE(shown("DirectionalLights") && shown("Stage_N_01/Lights"));
    };
    clearAir();
    const float cleaned = fog();
    EXPECT_LT(cleaned, most());

    leaveToMainMenu();
    restartAndResume();
    wait(4.0f);
    // Play time passes between the reading and this check, before leaving and for four seconds
    // after resuming, hence the tolerance of one.
    EXPECT_NEAR(fog(), cleaned, 1.0f);
    clearAir();
}

TEST_F(FogAndTravelTest, EachSwitchOfTheFogShakesAndBlursTheViewAndChangesTheMusic) {
    // Samples just before and just after the expected end of the quake: for 1.0 seconds at 0.8 and
    // 1.2, for 3.0 at 2.8 and 3.2. The blur has to end in the same gap.
    const auto expectSwitch = [&](std::string_view sound, std::string_view music, float quakeSeconds) {
        SCOPED_TRACE(sound);
        const CameraQuake& quake = get<CameraQuake>("@MainCamera");
        const PostEffect& postEffect = get<PostEffect>("@MainCamera");
        wait(quakeSeconds - 0.2f);
        EXPECT_THAT(sounds(), testing::IsSupersetOf({std::string(sound), std::string(music)}));
        EXPECT_TRUE(quake.isEnabled());
        EXPECT_TRUE(postEffect.blur);
        wait(0.4f);
        EXPECT_FALSE(quake.isEnabled() || postEffect.blur);
    };
    sounds();
    fillFog();
    EXPECT_EQ(text("TextTutorialInfo"), "Fog full! Decrease Mental strength");
    expectSwitch("FogFullOn", "MusicAmbientFog", 1.0f);
    hall().CallEventHallFogDeduction(hall()._hallFloor, 20.0f);
    expectSwitch("FogFullOff", "MusicAmbient", 3.0f);
}

TEST_F(FogAndTravelTest, FullFogHarmsTheMindMoreAsTheDaysPass) {
    Player_Mind& mind = get<Player_Mind>("@Player");
    // Days 10 and 11 sit on either side of one rise in harm, 40 and 41 of another. The mind is not
    // refilled between passes, so each pass compares with its own starting value.
    for (const auto& [day, harm] : {std::pair{10, 0.1f}, {11, 0.5f}, {30, 1.0f}, {40, 1.5f}, {41, 2.0f}}) {
        clock().todayDate = day;
        const float before = mind.playerMind;
        hall().CallEventFogFullOn();
        EXPECT_NEAR(before - mind.playerMind, harm, 1e-4f) << day;
    }
}

TEST_F(FogAndTravelTest, FogThatFillsAgainDuringItsFadeStaysOnTheScreen) {
    fillFog();
    // Taking one unit off starts the fade, and adding two a few frames later fills the fog again
    // while it runs. The four seconds then let a fade that was not cancelled finish and show
    // itself.
    hall().CallEventHallFogDeduction(hall()._hallFloor, 1.0f);
    frames(5);
    hall().CallEventHallFogIncrease(hall()._hallFloor, 2.0f);
    wait(4.0f);
    EXPECT_TRUE(screenFog().isEnabled());
    EXPECT_EQ(screenFog().alpha, get<Hall_Fog>("Hall_01").maxFogAlpha);

    master().CallEventPlayerRespawn();
    EXPECT_EQ(fog(), 0.0f);
}

TEST_F(FogAndTravelTest, TheElevatorGoesOnlyToUnlockedFloors) {
    use(tags::Elevator);
    play("tap ButtonStorageFloor\ntap ButtonParkingFloor\nframes 1");
    EXPECT_FALSE(shown("PanelStorageFloorUI") || shown("PanelParkingFloorUI"));
    EXPECT_EQ(get<Label>("ButtonParkingFloor/TextFloorLevel").color, colors::red);

    playerMaster().playerLevel = levels().front();
    play("tap ButtonParkingFloor\nframes 1\ntap PanelParkingFloorUI/ButtonNoFloor");
    EXPECT_FALSE(shown("PanelParkingFloorUI"));
    // These are copies, so they still hold the values from before the trip when the resumed game
    // is compared with them.
    const auto drawn = std::pair{levels(), hall().maxFog};
    choose(floors::ParkingFloor);
    EXPECT_FALSE(master().isExiting);
    EXPECT_LT(distance(player().position(), hall().elevatorTransPlayer->position()), 1.0f);

    wait(4.0f);
    leaveToMainMenu();
    restartAndResume();
    EXPECT_EQ(hall()._hallFloor, floors::ParkingFloor);
    EXPECT_EQ(std::pair(levels(), hall().maxFog), drawn);
}

TEST_F(FogAndTravelTest, TheStairsTakeTwoSecondsAndSomeResourcesAStep) {
    use(tags::Stairs);
    EXPECT_FALSE(master().isElevatorUIOn);
    fillFog();
    use(tags::Stairs);
    EXPECT_EQ(text("PanelElevatorUI/TextElevator"), "Exit");
    choose(floors::ThreeFloor);

    std::vector<std::string> lost;
    master().EventCheckCanDropResource.subscribe(
        &master(), [&](std::string_view name, int) { lost.emplace_back(name); });
    // Readings fall at 0, 2.05, 4.1, 6.15 and 8.2 seconds, each a little further into its
    // two-second step, and the loop ends at 10.25, after the walk. Five labels go with four losses
    // in the count below.
    for (const std::string_view label : {"B 1", "B 1", "1", "2", "3"}) {
        EXPECT_TRUE(shown("CanvasExiting"));
        EXPECT_EQ(text("TextExiting"), label);
        wait(2.05f);
    }
    EXPECT_EQ(lost.size(), 4U);
    EXPECT_FALSE(master().isExiting || shown("CanvasExiting"));
    EXPECT_LT(distance(player().position(), hall().exitTransPlayer->position()), 1.0f);

    wait(2.0f);
    leaveToMainMenu();
    restartAndResume();
    EXPECT_FALSE(master().isExiting);
}

// The walk starts before the carried items are back, so the one that returns to the hands sets its own kick.
TEST_F(FogAndTravelTest, AGunInTheHandsKeepsItsKickOverAStairWalk) {
    Object& pistol = *ObjectPooling_Item::instance->GetItemAllQueue("Pistol");
    pistol.get<Item_Master>()->CallEventMoveRoom(world().findTagged(tags::PlayerInventory));
    frames(3);
    const auto kick = [&] {
        const auto& input = get<Kestrune::InputHandler>("@Player");
        return std::array{input.fovShake, input.crosshairWiggle, input.shakeRecoil};
    };
    const auto held = kick();
    // With a kick of zero the comparisons below would pass without proving anything.
    ASSERT_NE(held[0], 0.0f);

    fillFog();
    use(tags::Stairs);
    choose(floors::ThreeFloor);
    ASSERT_TRUE(master().isExiting);
    EXPECT_EQ(kick(), held);
    ASSERT_TRUE(waitUntil([&] { return !master().isExiting; }, 12.0f));
    EXPECT_EQ(kick(), held);
}

TEST_F(FogAndTravelTest, LostOrZeroKeysAreDrawnAnew) {
    // Each kind of value is spoiled in two ways: by removing its key, and by storing a number
    // below the range checked at the end, -3 for fog and 0 for a level.
    store().remove("MaxFog1");
    store().setInt("MaxFog2", -3);
    store().remove("IsLevelFiveFloor");
    store().setInt("IsLevelFourFloor", 0);
    frames(1);
    restartAndResume();
    EXPECT_THAT(hall().maxFog, testing::Each(testing::AllOf(testing::Ge(50), testing::Le(99))));
    EXPECT_GE(levels()[5], 40);
    EXPECT_GE(levels()[6], 45);
}

class DesktopTravelTest : public FogAndTravelTest {
protected:
    // The constructor runs before SetUp, so the mode is set by the time the floor starts.
    DesktopTravelTest() { settings.inputMode = InputMode::Desktop; }
};

// By touch the menu's button is hidden on the stairs, but Escape opens the menu from the keyboard. However
// the game is left, the resumed one has had the whole walk: its toll paid, and the player where the stairs
// come out.
TEST_F(DesktopTravelTest, AGameLeftOnTheStairsResumesWithTheWalkDone) {
    constexpr std::array kTolled{resources::Metal, resources::Cloth, resources::Alcohol, resources::Parts};
    constexpr int kEach = 10;
    constexpr int kSteps = 4;  // from B1 to 3, with one at the floor that is not there
    for (const std::string_view resource : kTolled) playerMaster().CallEventPickedUpResource(resource, kEach);
    fillFog();
    use(tags::Stairs);
    choose(floors::ThreeFloor);
    ASSERT_TRUE(master().isExiting);

    play("key Escape down\nframes 1\nkey Escape up\nframes 2");
    // If the menu does not offer the way out, the walk is allowed to finish first; both branches
    // meet at the main menu.
    if (shown("ButtonBackToMain")) {
        play("tap ButtonBackToMain");
    } else {
        ASSERT_TRUE(waitUntil([&] { return !master().isExiting; }, 12.0f));
        leaveToMainMenu();
    }
    ASSERT_TRUE(waitUntil([&] { return world().sceneName() == scenes::MainMenu; }));
    restartAndResume();

    EXPECT_LT(distance(player().position(), hall().exitTransPlayer->position()), 1.0f);
    int left = 0;
    for (const std::string_view resource : kTolled)
        left += get<Player_ResourceBox>("@Player").Carried(resource);
    // Four resources of ten make 40 units, and four steps take at least four, so at most 36 may be
    // left.
    EXPECT_LE(left, static_cast<int>(kTolled.size()) * kEach - kSteps) << "each step costs at least one";
}

}  // namespace
}  // namespace test
