
#include <CLI/CLI.hpp>

#include "bench/Battle.h"
#include "bench/Measures.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/core/GameManager_Master.h"

namespace bench {
namespace {

using engine::concat;
using playtest::Playtest;

struct Options {
    engine::EngineSettings settings{.assetRoots = {engine::defaultAssetRoot()}};
    std::string scene{scenes::OfFloor(floors::OneFloor)};
    std::string picture;
    int battleSeconds = 30;

    int battleFrames() const { return battleSeconds * Playtest::kFramesPerSecond; }
};

/// Drawn and read back, which a window's presenting costs too.
engine::Picture draw(Playtest& game) {
    return game.world().system<engine::Renderer>().capture();
}

double librarySeconds(engine::World& world) {
    return world.system<engine::Physics>().librarySeconds() +
           world.system<engine::Navigation>().librarySeconds();
}

/// From the request to the end of the new floor's first frame.
void travel(Playtest& game, int trip) {
    const std::string_view floor = floors::All[static_cast<std::size_t>(trip) % floors::Count];
    const engine::Ref hub = game.object("@GameManager").get<Tolvane::GameManager_Master>();
    hub->CallEventGoToFloorScene(floor);
    while (hub) game.frames(1);
    game.frames(1);
}

void measureMemory(const Options& options) {
    constexpr int kTrips = 100;
    constexpr int kWarmUpTrips = 2 * floors::Count;
    Playtest game(options.settings);
    startOnFloor(game, options.scene);
    const auto makeTrips = [&game](int count) {
        for (int trip = 0; trip < count; ++trip) {
            travel(game, trip);
            game.frames(10);
        }
    };
    // Both readings are taken on the same floor.
    makeTrips(kWarmUpTrips + kTrips % floors::Count);
    const double before = residentMegabytes();
    makeTrips(kTrips);
    report("Memory without drawing", residentMegabytes(), "MB", 250);
    report("  growth over 100 floor changes", residentMegabytes() - before, "MB");
}

/// Returns the mean frame.
double measureLogic(const Options& options, int zombies, double targetRatio) {
    Playtest game(options.settings);
    startOnFloor(game, options.scene);
    Battle battle(game, zombies);
    const double libraryBefore = librarySeconds(game.world());
    Timings frames;
    for (int frame = 0; frame < options.battleFrames(); ++frame)
        frames.add(millisecondsOf([&] { battle.advance(); }));
    const double library = (librarySeconds(game.world()) - libraryBefore) * 1000.0 / options.battleFrames();

    report(concat("Battle with ", zombies, " zombies, without drawing: mean frame"), frames.mean(), "ms");
    report("  inside Bullet and Detour", library, "ms");
    report("  the frame over that", frames.mean() / library, "x", targetRatio);
    return frames.mean();
}

void measureBattles(const Options& options) {
    const double thirty = measureLogic(options, 30, 2.0);
    report("  64 zombies over 30", measureLogic(options, 64, 0.0) / thirty, "x", 2.5);
}

void measureDrawing(const Options& options) {
    Playtest game(options.settings);
    startOnFloor(game, options.scene);
    draw(game);
    Battle battle(game, 30);
    Timings frames;
    for (int frame = 0; frame < options.battleFrames(); ++frame) {
        frames.add(millisecondsOf([&] {
            battle.advance();
            draw(game);
        }));
    }
    if (!options.picture.empty()) draw(game).savePng(options.picture);
    report("Battle with 30 zombies, drawn at 1280x720: median frame", frames.percentile(50), "ms");
    report("  99th percentile", frames.percentile(99), "ms", 1000.0 / Playtest::kFramesPerSecond);
    report("  longest", frames.percentile(100), "ms", 100);
}

void measureLoading(const Options& options) {
    std::optional<Playtest> game;
    const auto start = [&] {
        game.emplace(options.settings);
        game->frames(1);
        draw(*game);
    };
    report("Start to the menu's first picture", millisecondsOf(start), "ms", 1000);

    startOnFloor(*game, options.scene);
    draw(*game);
    Timings trips;
    for (int trip = 0; trip < static_cast<int>(floors::Count); ++trip) {
        trips.add(millisecondsOf([&] {
            travel(*game, trip);
            draw(*game);
        }));
        game->frames(10);
    }
    report("Floor change to its first picture: mean of the seven", trips.mean(), "ms");
    report("  longest", trips.percentile(100), "ms", 500);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
    // Memory comes first, before a graphics driver is in the process.
    const std::pair<std::string, void (*)(const bench::Options&)> parts[] = {
        {"memory", bench::measureMemory},
        {"loading", bench::measureLoading},
        {"logic", bench::measureBattles},
        {"drawing", bench::measureDrawing}};

    bench::Options options;
    std::string only;
    CLI::App app("Measures the real game and prints the figures beside their targets.");
    app.add_option("--scene", options.scene, "The floor of the battles");
    app.add_option("--seconds", options.battleSeconds, "How long each battle lasts")
        ->check(CLI::PositiveNumber);
    app.add_option("--picture", options.picture, "Writes the drawn battle's last frame to this PNG file");
    app.add_option("part", only, "Only this one")
        ->check(CLI::IsMember({"memory", "loading", "logic", "drawing"}));
    CLI11_PARSE(app, argc, argv);

    const engine::log::ErrorCollector logged;
    for (const auto& [name, measure] : parts) {
        if (only.empty() || only == name) measure(options);
    }
    return logged.errors.empty() ? 0 : 1;
} catch (const std::exception& failure) {
    engine::log::error(failure.what());
    return 1;
}
