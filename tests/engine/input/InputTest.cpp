/*
 * Feeds raw finger, key and mouse events to Input and checks what a game sees frame by frame.
 * Events come in between frames, and frames(1) turns them into touches, buttons and axes, so each
 * check follows a frame. The main rule is that nothing shorter than a frame gets lost.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class InputTest : public test::EngineTest {
protected:
    Input& input() { return world().system<Input>(); }

    /// The touches of the next frame, as id and phase.
    std::vector<std::pair<int, TouchPhase>> nextTouches() {
        // Each call uses up a frame, so calls in a row show successive frames.
        frames(1);
        std::vector<std::pair<int, TouchPhase>> found;
        for (const Touch& touch : input().touches()) found.emplace_back(touch.fingerId, touch.phase);
        return found;
    }
};

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST_F(InputTest, ATapShorterThanAFrameShowsEveryPhase) {
    input().fingerDown(70, {10, 10});
    input().fingerUp(70);
    EXPECT_THAT(nextTouches(), ElementsAre(Pair(0, TouchPhase::Began)));
    // Down and up arrived before the same frame, so the end is held back for the next one. The
    // device's id 70 became 0.
    EXPECT_THAT(nextTouches(), ElementsAre(Pair(0, TouchPhase::Ended)));
    EXPECT_THAT(nextTouches(), IsEmpty());
}

TEST_F(InputTest, FingersKeepTheirIdsAndAddUpTheirMovement) {
    input().fingerDown(70, {10, 10});
    input().fingerDown(71, {900, 10});
    frames(1);
    input().fingerMove(71, {905, 10});
    input().fingerMove(71, {912, 14});
    input().fingerUp(70);
    EXPECT_THAT(nextTouches(), ElementsAre(Pair(0, TouchPhase::Ended), Pair(1, TouchPhase::Moved)));
    // Movement adds up over the frame: from (900, 10) by way of (905, 10) to (912, 14) makes (12,
    // 4).
    EXPECT_EQ(input().touches()[1].delta, Vec2(12, 4));

    input().fingerDown(72, {10, 10});
    // The new finger takes over id 0, which was free again, but is listed after the older finger:
    // order follows arrival, not id.
    EXPECT_THAT(nextTouches(), ElementsAre(Pair(1, TouchPhase::Stationary), Pair(0, TouchPhase::Began)));
    EXPECT_EQ(input().touches()[0].delta, Vec2(0));
}

TEST_F(InputTest, AKeyPressShorterThanAFrameLastsOne) {
    input().setKey("Mouse1", true);
    input().setKey("Mouse1", false);
    frames(1);
    // The release came before the frame, yet the button counts as held for this one.
    EXPECT_TRUE(input().buttonPressed("Fire1") && input().buttonHeld("Fire1"));
    frames(1);
    EXPECT_TRUE(input().buttonReleased("Fire1") && !input().buttonHeld("Fire1"));
    frames(1);
    EXPECT_FALSE(input().buttonReleased("Fire1"));
}

TEST_F(InputTest, AxesFollowKeysButtonsAndTheMouse) {
    for (const char* key : {"A", "W", "S", "Mouse2"}) input().setKey(key, true);
    input().moveMouse({0, 0}, {30, 0});
    frames(1);
    EXPECT_EQ(input().axis("Horizontal"), -1.0f);
    // W and S are both down and cancel out.
    EXPECT_EQ(input().axis("Vertical"), 0.0f);
    EXPECT_EQ(input().axis("Fire2"), 1.0f);
    EXPECT_GT(input().axis("Mouse X"), 0.0f);
    frames(1);
    // Mouse movement lasts one frame, unlike a key that stays down.
    EXPECT_EQ(input().axis("Mouse X"), 0.0f);
    EXPECT_THROW(input().axis("Sideways"), std::invalid_argument);
    EXPECT_THROW(input().keyHeld("Any"), std::invalid_argument);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    input().fingerDown(1, {10, 10});
    input().setKey("W", true);
    frames(1);
    input().releaseAll();
    // Cancelled rather than Ended, so that a lost focus does not pass for a tap.
    EXPECT_THAT(nextTouches(), ElementsAre(Pair(0, TouchPhase::Cancelled)));
    EXPECT_TRUE(input().keyReleased("W"));
}

}  // namespace
}  // namespace engine
