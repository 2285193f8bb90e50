/*
 * Starts, restarts and steers the game for the tests. The other ways in go through launch(), which
 * replaces the running playtest, so references into the earlier world are no longer valid after
 * any of them.
 */
#include "game/GameTest.h"

#include <sstream>

#include "game/core/GameManager_Master.h"

namespace test {

GameTest::GameTest() {
    settings.storeFile = folder_ / "store.json";
}

void GameTest::launch(std::string_view scene) {
    playtest_.reset();
    playtest_.emplace(settings, scene);
}

void GameTest::startFloor(std::string_view floor) {
    startAsLoaded(scenes::OfFloor(floors::StorageFloor), scenes::OfFloor(floor));
}

void GameTest::startAsLoaded(std::string_view savedIn, std::string_view scene) {
    // Long enough for every new-game and load handler, some of which take a frame an item.
    constexpr int kSettleFrames = 10;

    launch(savedIn);
    frames(kSettleFrames);
    auto& master = get<Tolvane::GameManager_Master>("@GameManager");
    master.isNewGame = false;
    // Only a start in the scene it was saved in counts as resuming. The flags must be set before
    // the save, and the save committed before the next launch.
    master.isResumeStart = scene == savedIn;
    master.CallEventStateSave();
    store().commit();

    launch(scene);
    frames(kSettleFrames);
}

void GameTest::resume() {
    launch();
    play("frames 2\ntap ButtonResume");
    ASSERT_TRUE(waitUntil([&] { return world().sceneName() != scenes::MainMenu; }));
}

playtest::Json GameTest::play(std::string_view script) {
    playtest::Json value;
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        if (!playtest::isCommand(line)) continue;
        const playtest::Playtest::Answer answer = game().run(line);
        if (!answer.ok) throw playtest::Failure(line + ": " + answer.error);
        value = answer.value;
    }
    return value;
}

bool GameTest::waitUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The limit is turned into whole frames. The condition is tested before each one, so none runs
    // if it holds at once, and again after the last.
    for (auto left = std::lround(limitSeconds / kFrame); left > 0 && !condition(); --left) frames(1);
    return condition();
}

}  // namespace test
