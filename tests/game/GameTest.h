#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/Names.h"
#include "playtest/Playtest.h"
#include "support/EngineTest.h"

namespace test {

/// The real game, driven as playtest drives it, with its classes in reach for setting up and checking.
class GameTest : public testing::Test {
protected:
    GameTest();

    engine::EngineSettings settings = defaultSettings();

    /// Starts the program, in the main menu unless a scene is named. Starting it again is a restart: the
    /// store is kept for the length of the test.
    void launch(std::string_view scene = {});
    /// Starts a game on its first day, but as a loaded one, so without the tutorial: on the storage floor at
    /// the place where a new game starts, on any other as if the elevator had just arrived.
    void startFloor(std::string_view floor = floors::StorageFloor);
    /// The same for any two scenes that extend `Floor`: the game is begun and saved in the first.
    void startAsLoaded(std::string_view savedIn, std::string_view scene);

    /// Starts the program again, as a player who closed it would, and resumes, up to the first frame of the
    /// floor. Only what was saved comes back.
    void resume();

    /// Runs playtest commands, one a line, and returns the last value. A failure ends the test.
    playtest::Json play(std::string_view script);
    playtest::Json play(const auto& first, const auto& second, const auto&... rest) {
        return play(engine::concat(first, second, rest...));
    }
    void frames(int count) { play("frames ", count); }
    void wait(float seconds) { play("wait ", seconds); }
    /// Advances until the condition holds; false if it does not within the limit.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float limitSeconds = 10.0f);

    playtest::Playtest& game() { return playtest_.value(); }
    engine::World& world() { return game().world(); }
    engine::Store& store() { return game().engine().store(); }
    engine::Object& object(std::string_view path) { return game().object(path); }
    template <class T>
    T& get(std::string_view path) {
        return *object(path).get<T>();
    }

private:
    TemporaryFolder folder_;
    std::optional<playtest::Playtest> playtest_;
};

}  // namespace test
