/*
 * Plays the tutorial through the game's own controls, from the new-game button to the first health
 * upgrade, and checks the prompts, panels and edge pointers on the way. The fixture turns one set
 * of steps into either finger touches or keys and mouse, depending on settings.inputMode, which
 * must be set before startNewGame launches the game. The steps build on one another: start, wait
 * for the rules, leave them, rest, collect, make the pistol, then the door, the fight and the
 * elevator. awaitPrompt links them, since the text on screen tells that the game has taken the
 * last step.
 */
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EdgePointer.h"
#include "engine/ui/Hotkey.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiPainter.h"
#include "game/core/GameManager_Language.h"
#include "game/floors/Hall_Master.h"
#include "game/items/Item_Master.h"
#include "game/items/Item_Resource.h"
#include "game/progress/ProgressTest.h"
#include "game/ui/GameManager_ToggleTutorialUI.h"
#include "playtest/Pilot.h"

namespace test {
namespace {

using namespace Tolvane;
using engine::InputMode;
using engine::Object;
using engine::Ref;

/// Plays as a newcomer does: with fingers alone, or with keys and mouse alone.
class Tutorial : public ProgressTest {
protected:
    GameManager_ToggleTutorialUI& tutorial() { return manager<GameManager_ToggleTutorialUI>(); }
    static const GameManager_Language& texts() { return GameComponent::Texts(); }
    bool isDesktop() const { return settings.inputMode == InputMode::Desktop; }
    engine::Input& input() { return world().system<engine::Input>(); }

    /// On the desktop a control is held by the key that it shows.
    void hold(Object& control, bool down) {
        if (!isDesktop()) return down ? game().fingers().press(control) : game().fingers().release(control);
        // The control must carry a Hotkey, or there is no key to set; click needs none.
        input().setKey(control.get<engine::Hotkey>()->key, down);
        // Without this frame, operate would set the key down and up again before the game had run
        // in between.
        frames(1);
    }
    void operate(std::string_view path) {
        Object& control = object(path);
        // setKey knows nothing of the control, so a hidden one has to be refused here.
        if (!control.isActive()) throw playtest::Failure(control.path() + " is hidden");
        hold(control, true);
        hold(control, false);
    }
    void click(std::string_view path) {
        if (!isDesktop()) return game().fingers().tap(object(path));
        // Scrolling comes first, because the mouse is then sent to the centre of the place where
        // the control has ended up.
        world().system<engine::Ui>().scrollIntoView(object(path));
        input().moveMouse(engine::placementOf(object(path)).center(), {});
        play("frames 1\nkey Mouse1 down\nkey Mouse1 up");
    }
    void use(Object& target) {
        playtest::Pilot(game()).walk(target);
        operate("ButtonEquip");
    }
    // Compares the whole text. It throws where an ASSERT would merely return from this helper, so
    // the calling test stops as well.
    void awaitPrompt(const std::string& prompt) {
        if (!waitUntil([&] { return text("TextTutorialInfo") == prompt; }))
            throw playtest::Failure("no \"" + prompt + '"');
    }
    long pointers() {
        return std::ranges::count(world().system<engine::Ui>().edgePointers, true,
                                  &engine::EdgePointer::showInView);
    }

    /// Where the engine draws the edge pointers' arrows in this frame, in screen pixels.
    std::vector<engine::Box> arrows() {
        const Ref<engine::Camera> camera = world().system<engine::Renderer>().mainCamera();
        // The view matrix is the inverse of the camera's own placement as drawn.
        const engine::UiView view{inverse(camera->object().drawMatrix()), camera->projection()};
        const auto& ui = world().system<engine::Ui>();
        std::vector<engine::Box> found;
        const engine::UiPicture picture = painter_.paint(ui, view);
        for (const auto& batch : picture.screen.batches()) {
            // A batch is recognised by its sprite alone, so anything else drawn with a pointer's
            // sprite would count as an arrow too.
            const bool isArrow = std::ranges::any_of(
                ui.edgePointers,
                [&](const engine::EdgePointer* pointer) { return batch.material.sprite == pointer->sprite; });
            if (isArrow) found.insert(found.end(), batch.pieces.begin(), batch.pieces.end());
        }
        return found;
    }

    float away(const Ref<Object>& thing) { return distance(thing->position(), player().position()); }
    // Gives null when nothing carries the tag, since min needs at least one element.
    Ref<Object> nearest(std::string_view tag) {
        const auto things = world().findAllTagged(tag);
        return things.empty() ? nullptr
                              : std::ranges::min(things, {}, [&](const auto& any) { return away(any); });
    }

    void startNewGame() {
        launch();
        frames(2);
        click("ButtonNew");
        click("ButtonYesNewGameStart");
        // This ends as soon as the menu scene is left, when the rules may not be up yet;
        // awaitRules waits for those.
        ASSERT_TRUE(waitUntil([&] { return world().sceneName() != scenes::MainMenu; }));
    }
    void awaitRules() {
        ASSERT_TRUE(waitUntil([&] { return shown("PanelTutorialBasicAll"); }));
    }

    // Expects the rules to have been left. Ends at the prompt to make an item, with nothing made
    // yet, so a test can look around before it goes to the bench.
    void restAndCollect() {
        awaitPrompt(texts().restTutorialInfo);
        use(object("Room_Bed"));
        click("ButtonShortRestTime");

        awaitPrompt(texts().pickUpResourceTutorialInfo);
        // operate throws on a hidden control, so the canvas is closed only if the rest has left it
        // open.
        if (shown("CanvasBed")) operate("ButtonCloseCanvas");
        for (const auto& resource : tutorial().listTutorialResources) {
            // The roll is overwritten before use picks the thing up, so that the outcome does not
            // hang on chance.
            auto& pickup = *resource->get<Item_Resource>();
            pickup.ranQuantity = pickup.quantity;  // the smallest roll must do
            use(*resource);
        }

        EXPECT_FALSE(player().canMakeKitHealthSmall) << "a field kit could use up what the pistol needs";
        awaitPrompt(texts().makeItemTutorialInfo);
    }
    // Goes on from restAndCollect to a made pistol, and ends with the storage door's prompt
    // reached and the bench closed.
    void restCollectAndMake() {
        restAndCollect();
        use(object("Room_Bench"));
        click("ButtonMakePistol");
        awaitPrompt(texts().openStorageDoorTutorialInfo);
        operate("ButtonCloseCanvas");
    }

    /// Fires at whatever is nearest, until the score card comes up.
    void shootUntilTheCardOpens() {
        constexpr int kLongestFight = 180 * playtest::Playtest::kFramesPerSecond;
        constexpr float kRange = 7.0f;
        constexpr float kRaiseWithin = 10.0f;  // degrees
        playtest::Pilot pilot(game());
        // The deadline is a frame number, 180 seconds' worth from now, and not a count of rounds,
        // because fireBurst runs many frames within a single round.
        for (const auto end = world().time().frame + kLongestFight; !shown("CanvasScore"); frames(1)) {
            ASSERT_LT(world().time().frame, end);
            ASSERT_FALSE(master().isGameOver);
            const Ref<Object> zombie = nearest(tags::Enemy);
            // Getting free goes before walking and aiming in any round that finds this panel up.
            if (shown("PanelStrangledEscape")) {
                operate("PanelStrangledEscape");
            } else if (zombie && (away(zombie) > kRange || !canSee(*zombie))) {
                // Too far away or out of sight, so go nearer. Without a route the round just lets
                // a frame pass, and the next one asks again.
                if (auto route = pilot.routeTo(*zombie)) pilot.follow(*route);
            } else if (zombie) {
                pilot.steer({});
                // If turnTowards gives 12, the next round turns further; if it gives 8, the burst
                // begins.
                if (pilot.turnTowards(playtest::Pilot::centerOf(*zombie)) < kRaiseWithin)
                    fireBurst(pilot, zombie);
            }
        }
        pilot.rest();
    }
    // Only what lies on the Default layer can block the line from the camera to the target's
    // centre.
    bool canSee(const Object& zombie) {
        return !world().system<engine::Physics>().linecast(
            object("@MainCamera").position(), playtest::Pilot::centerOf(zombie),
            engine::LayerMask::of(master().layerNamed(layers::Default)));
    }
    // Holds the sights, keeps turning towards the target and holds the trigger once it is there to
    // be pressed. The item in hand must have both controls among its descendants, as neither
    // lookup is checked for null.
    void fireBurst(playtest::Pilot& pilot, const Ref<Object>& zombie) {
        constexpr int kLongestBurst = 45;  // frames
        constexpr float kAimingHaste = 2.0f;
        Object& sights = *player().currentHandItem->findDescendant("PanelVirtualAim");
        Object& trigger = *player().currentHandItem->findDescendant("PanelVirtualShoot");
        // Nothing is held yet, so there is nothing to release; the caller tries again in a later
        // frame.
        if (!sights.isActive()) return;
        pilot.rest();
        frames(1);  // the view follows the finger that landed first
        hold(sights, true);
        bool isFiring = false;
        // The target may vanish or lose its Enemy tag during the burst, so both are checked before
        // each turn towards it.
        for (int frame = 0; frame < kLongestBurst && zombie && zombie->hasTag(tags::Enemy);
             ++frame, frames(1)) {
            pilot.turnTowards(playtest::Pilot::centerOf(*zombie), kAimingHaste);
            // The exchange runs only when the trigger is active. It gives false the first time and
            // true from then on, so the trigger is pressed once and stays held.
            if (trigger.isActive() && !std::exchange(isFiring, true)) hold(trigger, true);
        }
        // A trigger that never became active was not pressed, and must not be released.
        if (isFiring) hold(trigger, false);
        hold(sights, false);
    }
    /// Makes for the first stage, whose door opens by itself.
    void walkIntoBattle() {
        constexpr int kPatienceFrames = 60 * playtest::Playtest::kFramesPerSecond;
        playtest::Pilot pilot(game());
        const engine::Vec3 goal = object("Stage_N_01/Floors/[0]").position();
        for (int frame = 0; frame < kPatienceFrames && !master().isBattle; ++frame, frames(1)) {
            // Planned anew in each frame from where the player then stands. Doors::Open is asked
            // for because the way leads through the door that opens by itself.
            auto path =
                world().system<engine::Navigation>().findPath(player().position(), goal, engine::Doors::Open);
            ASSERT_TRUE(path);
            pilot.follow(path->corners);
        }
        pilot.rest();
        // The loop also ends when its 60 seconds' worth of frames run out; this tells the two
        // endings apart.
        ASSERT_TRUE(master().isBattle);
    }
    void collectExperience() {
        // Read before the frames below, so that whatever they add to the experience counts towards
        // the expected sum.
        const int before = experience();
        frames(2);
        const int total = card().scoreExp;
        EXPECT_GT(total, 0);
        operate("ButtonAdMob");
        // The advert doubles the card's reward: with 40 before and 25 on the card, this waits for
        // exactly 90.
        ASSERT_TRUE(waitUntil([&] { return experience() == before + 2 * total; }, 30.0f));
        operate("ButtonScoreContinue");
    }

private:
    engine::UiPainter painter_;
};

class FirstMinutes : public Tutorial, public testing::WithParamInterface<InputMode> {};

TEST_P(FirstMinutes, LeadFromAnEmptyStoreToTheFirstUpgrade) {
    // Has to come before startNewGame, which launches the game.
    settings.inputMode = GetParam();
    startNewGame();
    awaitRules();
    const Object& pages = object("PanelTutorialBasicRule");
    ASSERT_EQ(pages.childCount(), 22);
    // Going back from the first page must change nothing, which the first round of the loop
    // confirms.
    operate("ButtonTutorialBasicBack");
    for (const auto& page : pages.children()) {
        EXPECT_EQ(std::ranges::count_if(pages.children(), [](const auto& any) { return any->isActive(); }),
                  1);
        EXPECT_TRUE(page->isActive()) << page->name();
        operate("ButtonTutorialBasicNext");
    }
    // The loop pressed Next 22 times, but only 21 presses had a page to turn to. The last one must
    // leave the final page up.
    EXPECT_TRUE(pages.children().back()->isActive());
    // While the rules are open, none of the tutorial's targets has its tag yet.
    for (const auto* target : {"Room_Bed", "Room_Bench", "DoorC_Storage", "Hall_01/Elevator"})
        EXPECT_EQ(object(target).tag(), tags::Untagged) << target;
    operate("ButtonTutorialBasicStart");

    restCollectAndMake();
    ASSERT_TRUE(waitUntil([&] { return !!tutorial().tutorialWeaponTrans; }));
    use(*tutorial().tutorialWeaponTrans);
    EXPECT_EQ(pointers(), 1) << "only the door is still pointed at";
    use(object("DoorC_Storage"));

    awaitPrompt(texts().killTheDusterTutorialInfo);
    // An ASSERT that fails inside the helper leaves only the helper; this macro makes it end the
    // test too.
    ASSERT_NO_FATAL_FAILURE(shootUntilTheCardOpens());
    collectExperience();

    awaitPrompt(texts().UseTheElevatorTutorialInfo);
    use(object("Hall_01/Elevator"));
    click("ButtonThreeFloor");
    click("PanelThreeFloorUI/ButtonYesFloor");
    ASSERT_TRUE(waitUntil([&] { return world().sceneName() == scenes::OfFloor(floors::ThreeFloor); }));
    wait(4);
    // The wait gives the tutorial time to appear, so this shows that it does not begin again on
    // the next floor.
    EXPECT_FALSE(shown("PanelTutorialBasicAll") || shown("PanelTutorialInfo"));

    ASSERT_NO_FATAL_FAILURE(walkIntoBattle());
    ASSERT_NO_FATAL_FAILURE(shootUntilTheCardOpens());
    collectExperience();

    operate("ButtonPlayerLevel");
    click("ButtonHealthUpgrade");
    EXPECT_EQ(player().healthLevel, 2);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, FirstMinutes, testing::Values(InputMode::Touch, InputMode::Desktop),
                         [](const auto& test) {
                             // Becomes the end of the test's name, so it must be unique and free
                             // of spaces.
                             return test.param == InputMode::Touch ? "Touch" : "Desktop";
                         });

TEST_F(Tutorial, TheRulesWaitForAPanelThatIsOpen) {
    startNewGame();
    // The popup has to open within the first frames, before the rules do; the wait then gives them
    // time to break in if they would.
    play("frames 5\ntap ButtonPlayerUIPopup\nwait 2");
    EXPECT_FALSE(shown("PanelTutorialBasicAll"));
    closePanel();
    EXPECT_TRUE(shown("PanelTutorialBasicAll") && shown("ButtonCloseCanvas") && master().isPaused);
}

// The zombie dies while the storage door is still shut, so the tutorial has to skip the prompt for
// the fight.
TEST_F(Tutorial, AZombieKilledEarlyStillUnlocksTheElevatorAndAStowedWeaponStaysStowed) {
    startNewGame();
    awaitRules();
    closePanel();
    restCollectAndMake();
    ASSERT_TRUE(waitUntil([&] { return !!tutorial().tutorialNpcTrans; }));
    EXPECT_EQ(Hall_Master::_instance->_enemyQuantity, 1);
    // A reference of the test's own, so that the last check looks at this weapon whatever the
    // tutorial refers to by then.
    const Ref<Object> weapon = tutorial().tutorialWeaponTrans;
    weapon->get<Item_Master>()->CallEventMoveRoom(object("@RoomStorage"));
    frames(2);
    kill(*tutorial().tutorialNpcTrans);
    awaitCard();
    closePanel();
    ASSERT_TRUE(waitUntil([&] { return !tutorial().tutorialNpcTrans; }));

    use(object("DoorC_Storage"));
    // Opening the door leads straight to the elevator's prompt, as the fight is already over.
    awaitPrompt(texts().UseTheElevatorTutorialInfo);
    EXPECT_EQ(object("Hall_01/Elevator").tag(), tags::Elevator);
    EXPECT_FALSE(weapon->isSwitchedOn());
}

TEST_F(Tutorial, TheGuideMarkerKeepsClearOfThePromptAndUnderEveryPanel) {
    startNewGame();
    awaitRules();
    closePanel();
    awaitPrompt(texts().restTutorialInfo);
    operate("ButtonChangeInventory");
    EXPECT_TRUE(shown("CanvasInventoryWeapon") && shown("PanelTutorialInfo"));
    EXPECT_TRUE(arrows().empty());
    const auto drawn = world().system<engine::Ui>().screenElements();
    // The prompt counts as shown, yet none of its elements may be among those that are drawn.
    EXPECT_FALSE(std::ranges::any_of(drawn, [&](const auto& element) {
        return element.object->isInside(object("PanelTutorialInfo"));
    })) << "the prompt reads through the inventory";
    closePanel();

    // At the bench the arrow that stands above it would lie under the prompt, wherever the player looks.
    restAndCollect();
    playtest::Pilot(game()).walk(object("Room_Bench"));
    const engine::Box prompt = engine::placementOf(object("PanelTutorialInfo")).bounds();
    // Looks 0 to 6 swing the view by six swipes of -20, to -120 in all, and looks 7 to 12 bring it
    // back to where it began. Each check comes before its swipe.
    for (int look = 0; look <= 12; ++look) {
        const auto seen = arrows();
        // Without an arrow the overlap check below would pass and prove nothing.
        EXPECT_FALSE(seen.empty());
        EXPECT_FALSE(std::ranges::any_of(seen, [&](const engine::Box& arrow) {
            return arrow.overlaps(prompt);
        })) << look;
        play("swipe 0 ", look < 6 ? -20 : 20, "\nframes 2");
    }
    use(object("Room_Bench"));
    click("ButtonMakePistol");
    awaitPrompt(texts().openStorageDoorTutorialInfo);
    operate("ButtonCloseCanvas");

    // The first fight: the door is still pointed at when the score card comes up.
    ASSERT_TRUE(waitUntil([&] { return !!tutorial().tutorialNpcTrans; }));
    // Shows that there are arrows before the fight ends, so that their absence over the score card
    // means something.
    EXPECT_FALSE(arrows().empty());
    kill(*tutorial().tutorialNpcTrans);
    awaitCard();
    EXPECT_TRUE(arrows().empty()) << "over the score card";
    closePanel();

    use(object("DoorC_Storage"));
    awaitPrompt(texts().UseTheElevatorTutorialInfo);
    EXPECT_FALSE(arrows().empty());
    master().CallEventGameOver();
    frames(3);
    ASSERT_TRUE(shown("PanelGameOver"));
    EXPECT_TRUE(arrows().empty()) << "over the game-over screen";
}

TEST_F(Tutorial, ADoorOpenedAtOnceIsNotMissed) {
    startNewGame();
    awaitRules();
    closePanel();
    restCollectAndMake();
    // The event is raised directly instead of walking to the door, so it comes right after the
    // bench is closed, when the tutorial has had the least time to get ready for it.
    player().CallEventOpenDoor(object("DoorC_Storage"), 2.0f);
    awaitPrompt(texts().killTheDusterTutorialInfo);
}

}  // namespace
}  // namespace test
