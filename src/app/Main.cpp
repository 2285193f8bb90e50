#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include <SDL.h>

#include "app/Options.h"
#include "app/Window.h"
#include "engine/Engine.h"
#include "engine/assets/AsideCheck.h"
#include "engine/input/Devices.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Project.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "Varnholm";
constexpr std::chrono::milliseconds kMinimisedPoll{50};

std::filesystem::path defaultStoreFile() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "varnholm"), SDL_free);
    if (!folder) throw std::runtime_error("there is no folder to save the game in; name a file with --store");
    return std::filesystem::path(folder.get()) / "store.json";
}

/// Paces the frames and measures them.
class FrameClock {
public:
    /// Waits until the next frame is due (at once for a rate of 0) and returns the seconds since the last.
    float next(int framesPerSecond) {
        if (framesPerSecond > 0) {
            // Counted from when the last frame was due, so that oversleeping does not add up.
            due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
            std::this_thread::sleep_until(due_);
        }
        const Clock::time_point previous = std::exchange(last_, Clock::now());
        return std::chrono::duration<float>(last_ - previous).count();
    }

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = Clock::time_point::min();  ///< the first frame is due at once
};

void play(const Options& options) {
    engine::AsideCheck check({engine::defaultAssetRoot()});
    Window window(kTitle, options.size, options.fullscreen);
    engine::Engine engine({
        .assetRoots = {engine::defaultAssetRoot()},
        .storeFile = options.store ? *options.store : defaultStoreFile(),
        .seed = options.seed.value_or(std::random_device()()),
        .screenSize = window.size(),
        .inputMode = options.input.value_or(engine::devices::naturalMode()),
        .audioOutput = engine::AudioOutput::Device,
        .prepareDrawing = true,
    });
    engine::World& world = engine.world();
    engine::Display& display = world.display();
    world.loadScene(world.project().firstScene);

    // A frame is shown only once the next one has been updated: a software rasteriser's threads finish
    // drawing it meanwhile.
    bool drawn = false;
    for (FrameClock clock; !display.quitRequested;) {
        const float seconds = clock.next(display.targetFrameRate);
        check.throwIfFaulty();
        engine::devices::poll(world.system<engine::Input>());
        if (window.isMinimised()) {
            // The game stands still while nobody can see it.
            std::this_thread::sleep_for(kMinimisedPoll);
            continue;
        }
        world.advance(seconds);
        if (std::exchange(drawn, false)) window.present();
        window.apply(display);
        world.system<engine::Renderer>().draw();
        drawn = true;
    }
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
    const auto parsed = app::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    try {
        app::play(std::get<app::Options>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        engine::log::error("Varnholm cannot run: ", failure.what());
        return EXIT_FAILURE;
    }
}
