/*
 * Reads the command line, starts one game and hands it to either the monkey or the campaign. The
 * exit code is 1 for a fault the monkey found, a lost campaign or an exception, and 0 for a clean
 * monkey run or a campaign that was won or stopped.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "autoplay/Campaign.h"
#include "autoplay/monkey/Monkey.h"
#include "playtest/SeedOption.h"

namespace {

struct Options {
    engine::EngineSettings settings{.assetRoots = {engine::defaultAssetRoot()}};
    autoplay::Settings player;
    bool isMonkey = false;
    float minutes = 10.0f;
};

// The options are bound by reference and written during parsing, so they must outlive the app's
// parse.
void describeOptions(CLI::App& app, Options& options) {
    playtest::addSeedOption(app, options.settings.seed, "The seed of the random numbers");
    app.add_option("--store", options.settings.storeFile,
                   "The store file; a game in it is resumed, and without it nothing is kept");
    autoplay::Settings& player = options.player;
    app.add_flag("--idle", player.idle, "Do nothing but take the revives");
    app.add_option("--until-day", player.lastDay, "Save and stop at the first quiet moment of that day");
    app.add_option("--aim-error", player.aimError, "Degrees by which the aim wanders")->capture_default_str();
    app.add_option("--dawdle", player.dawdle, "Seconds lost before each errand");
    app.add_option("--shots", player.diary.shots, "A folder for a picture of each day's first gunfight");
    app.add_flag("--verbose", player.diary.verbose, "Also tell of errands, failures and the pack");
    app.add_flag("--monkey", options.isMonkey, "Touch at random, from saves of its own, and look for faults")
        ->excludes("--store");
    // The callback runs only if the flag is given; otherwise the input mode keeps its default.
    app.add_flag_callback(
           "--keys", [&] { options.settings.inputMode = engine::InputMode::Desktop; },
           "The monkey plays in desktop mode and also presses keys")
        ->needs("--monkey");
    app.add_option("--minutes", options.minutes, "How long the monkey plays")->capture_default_str();
}

}  // namespace

// The try covers the whole body, so the game is already destroyed when the handler logs the
// failure.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Plays Varnholm through touches alone, with no display or sound device.");
    describeOptions(app, options);
    // Returns from main by itself after a help request or a parse error, before a game is started.
    CLI11_PARSE(app, argc, argv);

    playtest::Playtest game(options.settings);
    if (options.isMonkey) {
        // The monkey borrows the diary's switches, so --verbose and --shots serve both players.
        const autoplay::Diary::Settings& diary = options.player.diary;
        const autoplay::Monkey::Settings monkey{options.settings.seed, options.minutes, diary.verbose,
                                                diary.shots};
        return autoplay::Monkey(game, std::cout, monkey).play() ? 0 : 1;
    }
    return autoplay::Campaign(game, std::cout, options.player).play() == autoplay::Outcome::Lost ? 1 : 0;
} catch (const std::exception& failure) {
    engine::log::error(failure.what());
    return 1;
}
