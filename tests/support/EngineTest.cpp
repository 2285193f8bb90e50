/*
 * Gives tests a running engine, time in whole steps of kFrame, and objects by name. All helpers
 * reach the world through engine(), which builds it on the first call and after a restart.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <sstream>

namespace test {

engine::EngineSettings defaultSettings() {
    const std::filesystem::path assets = engine::defaultAssetRoot();
    return {.assetRoots = {assets, assets.parent_path() / "test-assets"}};
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the chosen name over the X's in this very string.
    std::string pattern = std::filesystem::temp_directory_path() / "varnholm-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

engine::Engine& EngineTest::engine() {
    return engine_ ? *engine_ : engine_.emplace(settings);
}

void EngineTest::loadScene(std::string_view rootsYaml) {
    const std::string name = engine::concat("Test Scene ", ++scenesLoaded_);
    // A fresh number keeps scene names apart. Two spaces before each line nest the test's entries
    // under children.
    std::string yaml = name + ":\n children:\n";
    std::istringstream lines{std::string(rootsYaml)};
    for (std::string line; std::getline(lines, line);) yaml += "  " + line + "\n";
    define("scenes", yaml);
    world().loadScene(name);
}

void EngineTest::frames(int count) {
    for (int i = 0; i < count; ++i) world().advance(kFrame);
}

void EngineTest::wait(float seconds) {
    // Rounds to the nearest frame, since float division can fall just short: 2.2 s gives 66
    // frames.
    frames(static_cast<int>(std::lround(seconds / kFrame)));
}

engine::Object& EngineTest::object(std::string_view name) {
    for (engine::Object* root : world().roots()) {
        if (root->name() == name) return *root;
        if (const auto found = root->findDescendant(name)) return *found;
    }
    throw std::invalid_argument(engine::concat("there is no object \"", name, "\""));
}

}  // namespace test
