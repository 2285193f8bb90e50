/*
 * Tests the playtest commands that act through fingers: tap, press, release, stick and swipe. The
 * scripts go in as text, and the effect is read from the touches in Input and the pressed elements
 * in Ui. SwipeMeter is added to the world as a system, so it sees the touches of frames that pass
 * inside a command.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "game/GameTest.h"

namespace {

using engine::Vec2;
using testing::HasSubstr;

class FingersTest : public test::GameTest {
protected:
    const std::vector<engine::Touch>& touches() { return world().system<engine::Input>().touches(); }
    std::size_t pressedCount() { return world().system<engine::Ui>().pointers().pressed().size(); }
};

/// Adds up what the fingers on the right half do, as the camera would.
struct SwipeMeter : engine::System {
    using System::System;

    void endFrame() override {
        for (const engine::Touch& touch : world().system<engine::Input>().touches()) {
            if (touch.position.x >= 640.0f) travel += touch.delta;
        }
        // Once true it stays true, so a control touched in a single frame is not missed.
        touchedAControl |= !world().system<engine::Ui>().pointers().pressed().empty();
    }

    Vec2 travel{0.0f};
    bool touchedAControl = false;
};

TEST_F(FingersTest, ATapScrollsItsElementIntoView) {
    launch("Widget Gallery");
    auto& button = get<engine::Button>("Row5");
    int clicks = 0;
    button.clicked.subscribe(&button, [&] { ++clicks; });
    play("tap Row5/Text");
    EXPECT_EQ(clicks, 1);
}

TEST_F(FingersTest, RefusesWhatAPlayerCouldNotDo) {
    launch("Finger Arena");
    EXPECT_THAT(game().run("tap Cover").error, HasSubstr("hidden"));
    EXPECT_THAT(game().run("tap Outside").error, HasSubstr("off screen"));
    EXPECT_THAT(game().run("release Obstacle").error, HasSubstr("not pressed"));
    EXPECT_THAT(game().run("key Any down").error, HasSubstr("no key"));
    object("Cover").setActive(true);
    EXPECT_THAT(game().run("tap Obstacle").error, HasSubstr("covered by Canvas_UI/Cover"));
}

TEST_F(FingersTest, TheStickAndAButtonAreHeldAtOnce) {
    launch("Finger Arena");
    // Both commands leave their finger down, hence two pressed elements. The stick's finger lifts
    // only when it is centred again, below.
    play("stick 0.5 1\npress Obstacle");
    EXPECT_EQ(pressedCount(), 2U);
    EXPECT_EQ(touches().at(0).position, Vec2(150, 200));
    play("release Obstacle");
    EXPECT_EQ(pressedCount(), 1U);
    play("stick 0 0");
    EXPECT_EQ(pressedCount(), 0U);
}

TEST_F(FingersTest, ASwipeOfAnyLengthStaysOnFreeScreenInTheRightHalf) {
    launch("Finger Arena");
    const auto& meter = world().addSystem<SwipeMeter>();
    // Far wider than the half it must stay in, so one stroke cannot cover it. The deltas still add
    // up: -2000 + 10 = -1990 and 60 + 0 = 60.
    play("swipe -2000 60\nswipe 10 0");
    EXPECT_EQ(round(meter.travel), Vec2(-1990, 60));
    EXPECT_FALSE(meter.touchedAControl);
}

}  // namespace
