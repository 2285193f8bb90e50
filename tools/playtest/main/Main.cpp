/*
 * Runs a game from text commands and reports each outcome as JSON on standard output. Command-line
 * options fill the engine settings, from which the game is built; its assets are checked before
 * the first command is read. Commands come from a script file or, without one, from standard
 * input. The exit code is 0 only if every command run succeeded and the error collector stayed
 * empty.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/assets/AssetCheck.h"
#include "playtest/Playtest.h"
#include "playtest/SeedOption.h"

namespace {

struct Options {
    engine::EngineSettings settings{.assetRoots = {engine::defaultAssetRoot()}};
    std::string scene;
    std::string script;
};

// The callbacks run later, during parsing, so options must outlive the parse and not just this
// call.
void describeOptions(CLI::App& app, Options& options) {
    engine::EngineSettings& settings = options.settings;
    app.add_option("--store", settings.storeFile, "The store file; without it nothing is kept");
    playtest::addSeedOption(app, settings.seed, "The seed of the random numbers");
    // The delimiter splits 1280x720 into 1280 and 720, and the range check applies to each side.
    app.add_option_function<std::pair<int, int>>(
           "--size", [&](std::pair<int, int> size) { settings.screenSize = {size.first, size.second}; },
           "The screen in pixels, as 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
    app.add_option_function<std::string>(
           "--input",
           [&](const std::string& mode) {
               settings.inputMode = mode == "touch" ? engine::InputMode::Touch : engine::InputMode::Desktop;
           },
           "The input mode")
        ->check(CLI::IsMember({"touch", "desktop"}));
    app.add_option_function<std::string>(
           "--assets", [&](const std::string& root) { settings.assetRoots.emplace_back(root); },
           "A second asset folder, such as tests/assets")
        ->check(CLI::ExistingDirectory);
    app.add_option("--scene", options.scene, "Start here and not in the main menu");
    app.add_option("script", options.script, "The commands; without it, standard input")
        ->check(CLI::ExistingFile);
}

/// Returns whether every command succeeded.
bool runCommands(playtest::Playtest& game, std::istream& commands, bool stopAtFailure) {
    // Stays false after one failure, even if later commands succeed; input without commands
    // returns true.
    bool allSucceeded = true;
    for (std::string line; std::getline(commands, line);) {
        if (!playtest::isCommand(line)) continue;
        const auto answer = game.run(line);
        // Invalid UTF-8 is replaced when dumped, since the default handler would throw and end the
        // run.
        const playtest::Json detail = answer.ok ? answer.value : playtest::Json(answer.error);
        std::cout << (answer.ok ? R"({"ok":true,"value":)" : R"({"ok":false,"error":)")
                  << detail.dump(-1, ' ', false, playtest::Json::error_handler_t::replace) << "}\n"
                  << std::flush;
        allSucceeded &= answer.ok;
        if (!answer.ok && stopAtFailure) {
            engine::log::info("stopped at: ", line);
            break;
        }
    }
    return allSucceeded;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Runs Varnholm under a script, with no display or sound device.");
    describeOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    // Built before the game so that it is alive during start-up and the asset check.
    const engine::log::ErrorCollector outsideCommands;
    playtest::Playtest game(options.settings, options.scene);
    engine::checkAssets(game.engine().assets());
    std::ifstream script(options.script);
    // A script stops at its first failed command, while standard input is read to its end.
    const bool succeeded =
        options.script.empty() ? runCommands(game, std::cin, false) : runCommands(game, script, true);
    return succeeded && outsideCommands.errors.empty() ? 0 : 1;
} catch (const std::exception& failure) {
    engine::log::error(failure.what());
    return 1;
}
