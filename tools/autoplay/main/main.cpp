#include <CLI/CLI.hpp>

#include "playtest/Playtest.h"

namespace {

struct Options {
    engine::EngineSettings settings{.assetRoots = {engine::defaultAssetRoot()}};
};

void describeOptions(CLI::App& app, Options& options) {
    app.add_option("--seed", options.settings.seed, "The seed of the random numbers");
    app.add_option("--store", options.settings.storeFile, "The store file; without it nothing is kept");
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Plays Varnholm through touches alone, with no display or sound device.");
    describeOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    playtest::Playtest game(options.settings);
    return 1;
} catch (const std::exception& failure) {
    engine::log::error(failure.what());
    return 1;
}
