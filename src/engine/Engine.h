#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/input/InputMode.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"

namespace engine {

struct EngineSettings {
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path storeFile;  ///< empty: nothing is kept
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{1280, 720};  ///< pixels
    InputMode inputMode = InputMode::Touch;
    AudioOutput audioOutput = AudioOutput::None;
    /// The renderer begins at once what the first picture needs whatever the scene, while the scene loads.
    bool prepareDrawing = false;
};

/// A world with all the engine's systems, as the game, the tools and the tests run it. It starts with no
/// scene.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);

    Assets& assets() { return assets_; }
    Store& store() { return store_; }
    World& world() { return world_; }

private:
    Assets assets_;
    Store store_;
    World world_;
};

/// The game's assets: those installed beside the running program, or else those of the source tree.
std::filesystem::path defaultAssetRoot();

}  // namespace engine
