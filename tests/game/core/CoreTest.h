/*
 * Gives the tests of the game's core short ways to reach the managers on one shared object, read
 * the screen and use the menu. Tests change the managers' state directly, then let events, taps
 * and frames carry the effects through.
 */
#pragma once

#include "game/GameTest.h"
#include "game/core/GameManager_Master.h"
#include "game/core/GameManager_TodayDate.h"

namespace test {

class CoreTest : public GameTest {
protected:
    template <class T>
    T& manager() {
        return get<T>("@GameManager");
    }
    Tolvane::GameManager_Master& master() { return manager<Tolvane::GameManager_Master>(); }
    Tolvane::GameManager_TodayDate& clock() { return manager<Tolvane::GameManager_TodayDate>(); }

    bool shown(std::string_view path) { return object(path).isActive(); }
    std::string text(std::string_view path) { return play("text ", path); }
    /// Counts the raises of an event from now until the scene ends.
    std::shared_ptr<int> count(engine::Event<>& event) {
        // Shared with the subscription, so the counter stays valid whichever of the two is dropped
        // first.
        auto raises = std::make_shared<int>();
        event.subscribe(&master(), [raises] { ++*raises; });
        return raises;
    }

    void openMenu() { play("tap CanvasExit/ButtonExit\nframes 1"); }
    void closePanel() { play("tap ButtonCloseCanvas\nframes 1"); }
    void leaveToMainMenu() {
        openMenu();
        play("tap ButtonBackToMain\nframes 5");
    }
    /// Lets the day turn to `day` with one tick.
    void beginDay(int day) {
        // For day 12 the clock is put at the very end of day 11; one ordinary tick then carries it
        // over.
        clock().todayDate = day - 1;
        clock().todayTime = clock().oneDayTime;
        master().CallEventTodayDateIncrease(clock().flowTime);
    }
};

}  // namespace test
