/*
 * Measures the controls a player can touch, on three screen widths, and expects each to be big
 * enough for a finger and clear of the others. The tests bring the game into a state by giving
 * items or playing script lines, then ask faults(), which takes the controls from targets() and
 * returns one text per problem, so an empty list is a pass.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/CarryingTest.h"

namespace {

using engine::Box;
using engine::Element;
using testing::IsEmpty;

constexpr float kFingerSize = 72.0f;  // UI units
constexpr float kRounding = 0.01f;

class TouchTargets : public test::CarryingTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        // The size must be set before the base class runs, because the engine reads the settings
        // at its first use.
        settings.screenSize = GetParam();
        CarryingTest::SetUp();
    }

    /// The shown controls above the topmost scrim.
    std::vector<Element> targets() {
        std::vector<Element> found;
        for (const Element& element : world().system<engine::Ui>().screenElements()) {
            const auto image = element.object->get<engine::Image>();
            const bool fillsScreen = element.placement.bounds().size().x >= GetParam().x - kRounding;
            // A tap-taking image as wide as the screen covers what was gathered before it, so the
            // list starts again. This relies on elements coming in drawing order, back to front.
            if (image && image->takesTaps && fillsScreen) {
                found.clear();
            } else if (!engine::pointerHandlersOf(*element.object).empty()) {
                found.push_back(element);
            }
        }
        return found;
    }

    std::vector<std::string> faults() {
        std::vector<std::string> found = play("textfaults");
        std::vector<std::pair<std::string, Box>> seen;
        for (const auto& [object, placement, order] : targets()) {
            const std::string path = object->path();
            // Uses the full size, not the clipped one, so a control half scrolled out of view is
            // not called small. 71.99 still passes.
            if (std::min(placement.size.x, placement.size.y) < kFingerSize - kRounding)
                found.push_back(path + " is too small");

            const Box whole = placement.bounds();
            // Shrinks the box a little so that neighbours sharing an edge do not count as
            // overlapping: with the edge at 100, one ends at 99.99 and the other starts at 100.01.
            const Box box = Box{whole.min + kRounding, whole.max - kRounding}.within(placement.clip);
            if (box.size().x <= 0.0f || box.size().y <= 0.0f) continue;  // scrolled away
            for (const auto& [otherPath, other] : seen) {
                if (box.overlaps(other)) found.push_back(engine::concat(path, " overlaps ", otherPath));
            }
            seen.emplace_back(path, box);
        }
        // Clipped-away controls never enter the list, so a screen where all are scrolled out of
        // sight is reported too, instead of passing for want of anything to compare.
        if (seen.empty()) found.emplace_back("nothing can be touched");
        return found;
    }

    /// Shows at once what the game offers only now and then.
    void showPrompts() {
        for (const char* prompt : {"ButtonEquip", "ButtonVaulting", "ButtonChoke", "PanelStrangledEscape"})
            object(prompt).setActive(true);
    }
};

TEST_P(TouchTargets, FitAFingerAndKeepApartWhateverIsInTheHands) {
    showPrompts();
    EXPECT_THAT(faults(), IsEmpty()) << "fists";

    give("FlashLight");
    give("Health");
    give("Mexit");
    for (const char* name : {"Axe", "Grenade", "Pistol"}) {
        engine::Object& item = give(name);
        frames(30);
        ASSERT_EQ(inHands(), name);
        for (const char* trigger : {"CanvasItemInfo/PanelVirtualShoot", "CanvasItemInfo/PanelVirtualThrow"}) {
            // Not every item has both triggers, and one that is missing is passed over.
            if (const auto control = item.find(trigger)) control->setActive(true);
        }
        showPrompts();
        EXPECT_THAT(faults(), IsEmpty()) << name;
    }
}

TEST_P(TouchTargets, FitAFingerAndKeepApartInEveryPanel) {
    give("Pistol");
    give("Axe");
    for (const char* opener : {"ButtonPlayerUIPopup", "ButtonPlayerLevel", "PanelImageMiniMapToggle",
                               "ButtonAirCleaner", "ButtonResourceShopToggle", "ButtonCoinsShopToggle",
                               "ButtonAdsFogToggle", "ButtonFarming", "CanvasExit/ButtonExit"}) {
        // Each opener is tapped from the bare screen, so the panel before it has to be closed at
        // the end of its round.
        play("frames 30\ntap ", opener, "\nframes 30");
        EXPECT_THAT(faults(), IsEmpty()) << opener;
        play("tap ButtonCloseCanvas");
    }
    for (const char* furniture : {"Room_Bed", "Room_Bench"}) {
        play("frames 5\nwalk ", furniture, "\nframes 10\ntap ButtonEquip\nframes 5");
        EXPECT_THAT(faults(), IsEmpty()) << furniture;
        play("tap ButtonCloseCanvas");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchTargets,
                         testing::Values(glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720)),
                         [](const auto& info) { return engine::concat(info.param.x, "x", info.param.y); });

}  // namespace
