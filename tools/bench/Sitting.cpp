/*
 * Plays a game whose pictures are drawn off screen and whose sound goes to a null device.
 * timeFrames() hooks into the game's afterFrame for as long as the given function advances it, so
 * all that is played inside is drawn and timed.
 */
#include "bench/Sitting.h"

#include <chrono>
#include <cstdlib>

#include "bench/Battle.h"

namespace bench {
namespace {

// Has to run before the game opens its sound device, hence the call in the initialiser of `game`.
// OpenAL Soft's null driver plays nothing.
engine::EngineSettings withUnheardSound(engine::EngineSettings settings) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    settings.audioOutput = engine::AudioOutput::Device;
    return settings;
}

}  // namespace

engine::Picture draw(playtest::Playtest& game) {
    return game.world().system<engine::Renderer>().capture();
}

Sitting::Sitting(engine::EngineSettings settings) : game(withUnheardSound(std::move(settings))) {
    timeFrames([this] { game.frames(2 * playtest::Playtest::kFramesPerSecond); });
}

Timings Sitting::timeFrames(const std::function<void()>& play) {
    using Clock = std::chrono::steady_clock;
    // As in the game, a frame is shown once the next one has been updated.
    engine::Renderer& renderer = game.world().system<engine::Renderer>();
    bool drawn = false;
    Timings frames;
    Clock::time_point last = Clock::now();
    game.afterFrame = [&] {
        // The first frame has no earlier picture to finish.
        if (std::exchange(drawn, true)) renderer.finishPicture();
        renderer.startPicture();
        const Clock::time_point before = std::exchange(last, Clock::now());
        frames.add(std::chrono::duration<double, std::milli>(last - before).count());
    };
    play();
    game.afterFrame = nullptr;
    // The last picture has no next frame to finish it, and this wait is in none of the timings.
    if (drawn) renderer.finishPicture();
    return frames;
}

void Sitting::arrive(std::string_view scene) {
    startOnFloor(game, scene);
    draw(game);
}

void Sitting::run(const std::string& command) {
    if (const auto answer = game.run(command); !answer.ok) throw playtest::Failure(answer.error);
}

}  // namespace bench
