/*
 * Builds the world with its systems and finds the assets. The world is constructed from the assets
 * and the store, so both must stay declared before it in the class.
 */
#include "engine/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/services/Adverts.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Ui.h"

namespace engine {

Engine::Engine(const EngineSettings& settings)
    : assets_(settings.assetRoots), store_(settings.storeFile), world_(assets_, store_, settings.seed) {
    world_.display().size = settings.screenSize;

    // Within each phase of the frame the systems run in this order.
    world_.addSystem<Input>(settings.inputMode);
    world_.addSystem<Ui>();
    world_.addSystem<Physics>();
    world_.addSystem<Navigation>();
    world_.addSystem<Animation>();
    world_.addSystem<Audio>(settings.audioOutput);
    world_.addSystem<Renderer>();
    world_.addSystem<Adverts>();
    world_.addSystem<GameServices>();
    // Comes last, once the screen size is set and every system has been added.
    if (settings.prepareDrawing) world_.system<Renderer>().prepare();
}

// Starts from the program's real path, so the working directory does not matter. An "assets" entry
// beside the program wins; otherwise /usr/bin/game leads to a folder in /usr/share.
std::filesystem::path defaultAssetRoot() {
    // The build folder holds a link to the source tree's assets.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share" / ENGINE_ASSET_FOLDER;
    return std::filesystem::exists(programFolder / "assets") ? programFolder / "assets" : installed;
}

}  // namespace engine
