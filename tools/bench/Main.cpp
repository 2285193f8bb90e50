
/*
 * Each part builds its own game from the same options, plays it through travel(), a Battle or a
 * Sitting, and prints its figures through report(). Memory and logic run without drawing; the
 * other three draw. main() runs the parts in a fixed order, or just the one named. An exception
 * ends the run, while a missed target is only printed and leaves the exit code as it is.
 */
#include <array>
#include <limits>

#include <CLI/CLI.hpp>

#include "bench/Battle.h"
#include "bench/Measures.h"
#include "bench/Sitting.h"
#include "engine/assets/AsideCheck.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager_Master.h"
#include "game/floors/Stage_EnableStage.h"
#include "playtest/SeedOption.h"

namespace bench {
namespace {

using engine::concat;
using playtest::Playtest;

constexpr double kLongestFrame = 100.0;  // milliseconds

// The defaults serve a run without arguments. Parts get the options as const, so one that needs
// other settings changes a copy and the next part starts from the same ones.
struct Options {
    engine::EngineSettings settings{.assetRoots = {engine::defaultAssetRoot()}};
    std::string scene{scenes::OfFloor(floors::OneFloor)};
    std::string picture;
    int battleSeconds = 30;

    int battleFrames() const { return battleSeconds * Playtest::kFramesPerSecond; }
};

// Callers subtract two readings taken around a frame, since the sum runs on for as long as the
// game does.
double librarySeconds(engine::World& world) {
    return world.system<engine::Physics>().librarySeconds() +
           world.system<engine::Navigation>().librarySeconds();
}

/// From the request to the end of the new floor's first frame.
void travel(Playtest& game, int trip) {
    // Going by the remainder visits the floors in turn and then starts over: with seven floors,
    // trip 7 goes to floor 0 again.
    const std::string_view floor = floors::All[static_cast<std::size_t>(trip) % floors::Count];
    const engine::Ref hub = game.object("@GameManager").get<Tolvane::GameManager_Master>();
    hub->CallEventGoToFloorScene(floor);
    while (hub) game.frames(1);  // NOLINT(bugprone-infinite-loop): it ends with its scene
    game.frames(1);
}

void measureMemory(const Options& options) {
    constexpr int kTrips = 100;
    // Two rounds of every floor come before the first reading, so that what stays loaded after a
    // first visit does not count as growth.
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
    // Each makeTrips() counts from 0. With seven floors the warm-up makes 14 + 100 % 7 = 16 trips,
    // the last being trip 15 to floor 1; the hundred end with trip 99, also to floor 1.
    const double before = residentMegabytes();
    makeTrips(kTrips);
    report("Memory without drawing", residentMegabytes(), "MB", 250);
    report("  growth over 100 floor changes", residentMegabytes() - before, "MB");
}

struct FrameCost {
    // Starts at the largest double, so that the first run of a frame replaces it.
    double whole = std::numeric_limits<double>::max();  ///< milliseconds
    // Milliseconds too, from the same run as `whole`, so that the two can be compared.
    double library = 0.0;
};

/// Plays a battle, and keeps the cost of each frame that ran faster than `best` has it. Returns how many
/// of its zombies fell.
std::size_t timeBattle(const Options& options, std::uint64_t seed, int zombies, std::span<FrameCost> best) {
    // The seed is added to the one in the options, in a copy: with 10 there, battles 0 to 4 play
    // seeds 10 to 14.
    engine::EngineSettings settings = options.settings;
    settings.seed += seed;
    Playtest game(settings);
    startOnFloor(game, options.scene);
    Battle battle(game, zombies);
    battle.warmUp();
    // The length of `best` decides how many frames are played. It is the caller's storage, so a
    // second run is compared with what the first one left.
    for (FrameCost& frame : best) {
        // Read before the timed call, so that reading the counters adds nothing to the frame.
        const double libraryBefore = librarySeconds(game.world());
        const double whole = millisecondsOf([&] { battle.advance(); });
        // Both numbers are replaced together. Taking the lowest of each by itself could pair a
        // frame with the library time of another run.
        if (whole < frame.whole) frame = {whole, (librarySeconds(game.world()) - libraryBefore) * 1000.0};
    }
    return battle.felled();
}

/// One crowd's battles: for each seed, the better of two runs of each frame.
struct LogicBattles {
    int zombies;
    double targetRatio;  ///< 0 for none
    // One inner vector for each seed, with one entry for each frame of its battle.
    std::vector<std::vector<FrameCost>> best;
    // Summed over the seeds, from one run of each.
    std::size_t fallen = 0;

    /// Returns the mean frame.
    double summarise() const {
        // The frames of all seeds go into one pool. The battles are equally long, so each weighs
        // the same in the mean.
        Timings frames;
        Timings inLibraries;
        for (const std::vector<FrameCost>& battle : best) {
            for (const FrameCost& frame : battle) {
                frames.add(frame.whole);
                inLibraries.add(frame.library);
            }
        }
        const double library = inLibraries.mean();
        report(concat("Battle with ", zombies, " zombies, without drawing: mean frame"), frames.mean(), "ms");
        report("  zombies felled in each", static_cast<double>(fallen) / static_cast<double>(best.size()),
               "");
        report("  inside Bullet and Detour", library, "ms");
        // A ratio of the two means, so single frames with hardly any library time cannot distort
        // it. A mean frame of 6 ms with 3 ms in the libraries gives 2.00, which still meets a
        // target of 2.
        report("  the frame over that", frames.mean() / library, "x", targetRatio);
        return frames.mean();
    }
};

/// One blast in the crowd can double a frame, so several battles are averaged. A seed always gives the same
/// battle, so the better of two runs of each frame leaves out what else the machine was doing; and the two
/// crowds take turns, so that a slower spell of the machine weighs on both alike.
void measureBattles(const Options& options) {
    constexpr int kSeeds = 5;
    std::array crowds{LogicBattles{30, 2.0, {}}, LogicBattles{64, 0.0, {}}};
    // Five seeds, two runs and two crowds make 20 battles, by default of 30 seconds of game time
    // each, besides their warm-ups.
    for (int seed = 0; seed < kSeeds; ++seed) {
        // Adds this seed's frames at their starting cost; both runs below then improve them
        // through best.back().
        for (LogicBattles& crowd : crowds)
            crowd.best.emplace_back(static_cast<std::size_t>(options.battleFrames()));
        for (int run = 0; run < 2; ++run) {
            for (LogicBattles& crowd : crowds) {
                const std::size_t fallen = timeBattle(options, seed, crowd.zombies, crowd.best.back());
                // Both runs of a seed fell the same zombies, so one is counted, and summarise()
                // can divide by the number of seeds.
                if (run == 1) crowd.fallen += fallen;
            }
        }
    }
    // summarise() prints as well as returns, so the order of these two calls is the order of the
    // output.
    const double thirty = crowds[0].summarise();
    // There are 64 / 30 = 2.13 times as many zombies, and their mean frame may take up to 2.5
    // times as long.
    report("  64 zombies over 30", crowds[1].summarise() / thirty, "x", 2.5);
}

/// Whatever is made when first needed: meshes, light, icons, glyphs, sounds, the driver's shaders.
void measureFirstTimes(const Options& options) {
    // One sitting serves all the measurements below. What one of them has caused to be made is no
    // longer new to the next, so changing their order can change the figures.
    Sitting sitting(options.settings);
    Playtest& game = sitting.game;
    // Half a second of frames, so that what a tap or a move brings up is drawn while the timing
    // still runs.
    const auto glance = [&] { game.frames(Playtest::kFramesPerSecond / 2); };
    const auto tap = [&](std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            sitting.run(concat("tap ", button));
            glance();
        }
    };
    const auto reportLongest = [&](std::string_view when, const auto& play) {
        report(concat("Longest frame ", when), sitting.timeFrames(play).percentile(100), "ms", kLongestFrame);
    };

    sitting.arrive(scenes::OfFloor(floors::StorageFloor));
    reportLongest("on opening each panel of the HUD", [&] {
        for (const char* opener :
             {"ButtonPlayerUIPopup", "ButtonPlayerLevel", "PanelImageMiniMapToggle", "ButtonAirCleaner",
              "ButtonResourceShopToggle", "ButtonCoinsShopToggle", "CanvasExit/ButtonExit"})
            tap({opener, "ButtonCloseCanvas"});
    });
    reportLongest("on walking to the bench and opening its pages", [&] {
        sitting.run("walk Room_Bench");
        glance();
        tap({"ButtonEquip"});
        for (const auto& tab : game.object("PanelBenchPopupButton").children()) {
            // A hidden tab has to be skipped, because tap() throws for it and would end the whole
            // run.
            if (!tab->isActive() || !tab->get<engine::Button>()) continue;
            game.fingers().tap(*tab);
            glance();
        }
        tap({"ButtonCloseCanvas"});
    });
    sitting.arrive(options.scene);
    reportLongest("on entering each stage", [&] {
        for (const auto& stage : game.world().findAll<Tolvane::Stage_EnableStage>()) {
            // back() needs at least one entry, so a stage without any is passed over.
            if (stage->listFloor.empty()) continue;
            game.object("@Player").setPosition(stage->listFloor.back()->position());
            glance();
        }
    });
}

void measureDrawing(const Options& options) {
    Sitting sitting(options.settings);
    Playtest& game = sitting.game;
    sitting.arrive(options.scene);
    Battle battle(game, 30);
    // The warm-up is timed apart, so that its first appearances do not enter the battle's
    // percentiles.
    const Timings opening = sitting.timeFrames([&] { battle.warmUp(); });
    const Timings frames = sitting.timeFrames([&] {
        for (int frame = 0; frame < options.battleFrames(); ++frame) battle.advance();
    });
    // Saved after the timing, so that neither this extra picture nor writing the file counts as
    // part of a frame.
    if (!options.picture.empty()) draw(game).savePng(options.picture);
    report("Battle with 30 zombies, drawn at 1280x720: median frame", frames.percentile(50), "ms");
    // The target is the time that one frame has: at 60 frames a second it would be 16.67 ms.
    report("  99th percentile", frames.percentile(99), "ms", 1000.0 / Playtest::kFramesPerSecond);
    report("  longest", frames.percentile(100), "ms", kLongestFrame);
    report("  longest while each kind of zombie first appears", opening.percentile(100), "ms", kLongestFrame);
}

void measureLoading(const Options& options) {
    // Both are optional so that they can be constructed inside the timed call and still live on
    // after it.
    std::optional<engine::AsideCheck> check;
    std::optional<Playtest> game;
    const auto start = [&] {
        // As in the game, the assets are checked and the drawing prepared beside the start.
        check.emplace(options.settings.assetRoots);
        engine::EngineSettings settings = options.settings;
        settings.prepareDrawing = true;
        game.emplace(settings);
        game->frames(1);
        draw(*game);
    };
    report("Start to the menu's first picture", millisecondsOf(start), "ms", 1000);
    // A player looks at the menu for a moment, and meanwhile the renderer readies the driver.
    for (int frame = 0; frame < Playtest::kFramesPerSecond; ++frame) {
        // Asked in each frame, so that a fault found meanwhile surfaces as an exception, which
        // main() logs and turns into exit code 1.
        check->throwIfFaulty();
        game->frames(1);
        draw(*game);
    }

    // This change and its picture stay untimed, because the figures below are for going from one
    // floor to another, not for leaving the menu.
    startOnFloor(*game, options.scene);
    draw(*game);
    Timings trips;
    for (int trip = 0; trip < static_cast<int>(floors::Count); ++trip) {
        trips.add(millisecondsOf([&] {
            travel(*game, trip);
            draw(*game);
        }));
        // Lets the new floor run a little, outside the timing, before it is left again.
        game->frames(10);
    }
    report("Floor change to its first picture: mean of the seven", trips.mean(), "ms");
    report("  longest", trips.percentile(100), "ms", 500);
}

}  // namespace
}  // namespace bench

// The try block spans the whole function, so an exception in one part also keeps the later parts
// from running.
int main(int argc, char** argv) try {
    // Memory comes first, before a graphics driver is in the process.
    const std::pair<std::string, void (*)(const bench::Options&)> parts[] = {
        {"memory", bench::measureMemory},
        {"loading", bench::measureLoading},
        {"first-times", bench::measureFirstTimes},
        {"logic", bench::measureBattles},
        {"drawing", bench::measureDrawing}};

    bench::Options options;
    std::string only;
    CLI::App app("Measures the real game and prints the figures beside their targets.");
    app.add_option("--scene", options.scene, "The floor of the battles");
    playtest::addSeedOption(app, options.settings.seed, "Each seed gives a different battle");
    app.add_option("--seconds", options.battleSeconds, "How long each battle lasts")
        ->check(CLI::PositiveNumber);
    app.add_option("--picture", options.picture, "Writes the drawn battle's last frame to this PNG file");
    app.add_option("part", only, "Only this one")
        ->check(CLI::IsMember({"memory", "loading", "first-times", "logic", "drawing"}));
    // Returns from main() by itself when the arguments are wrong or help was asked for, so nothing
    // is measured then.
    CLI11_PARSE(app, argc, argv);

    // Must exist before the first part runs: an error that is merely logged also makes the exit
    // code 1, even if all the figures were printed.
    const engine::log::ErrorCollector logged;
    for (const auto& [name, measure] : parts) {
        if (only.empty() || only == name) measure(options);
    }
    return logged.errors.empty() ? 0 : 1;
} catch (const std::exception& failure) {
    engine::log::error(failure.what());
    return 1;
}
