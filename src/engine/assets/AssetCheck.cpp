/*
 * Goes through the definitions and throws at the first fault that counts. Kinds of asset register
 * their loaders in a shared map. The check expands the folders first, since only that shows which
 * definitions are bases of others, then loads the complete ones of each kind and builds the scenes
 * and templates. Unread columns and files are looked for last, because they can be judged only
 * when everything else has been read.
 */
#include "engine/assets/AssetCheck.h"

#include <map>

#include "engine/assets/Definitions.h"
#include "engine/scene/Project.h"
#include "engine/scene/Register.h"
#include "engine/scene/Spawner.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

constexpr std::string_view kScenes = "scenes";
constexpr std::string_view kTemplates = "templates";

// The map is local to the function because registrations run during static initialisation, in no
// fixed order between .cpp files, and the first of them must already find it built. The keys are
// views, so a folder's name must outlive the map.
std::map<std::string_view, detail::AssetLoader>& kinds() {
    static std::map<std::string_view, detail::AssetLoader> loaders;
    return loaders;
}

std::optional<AssetError> faultOf(const auto& work) {
    try {
        work();
        return std::nullopt;
    } catch (const AssetError& fault) {
        return fault;
    }
}

/// Shows which definitions are extended. The faults of the rest come up again when they are loaded.
void expandEverything(Definitions& definitions) {
    std::vector<std::string_view> folders{"tables", "settings", kScenes, kTemplates};
    for (const auto& [folder, load] : kinds()) folders.push_back(folder);
    // A file that cannot be read spoils its whole folder, so that is never let pass.
    for (const std::string_view folder : folders) definitions.names(folder, {});
    // Skips the first entry, "tables", whose names are listed above but not expanded. A folder
    // added to the list has to come after it.
    for (const std::string_view folder : std::span(folders).subspan(1)) {
        for (const std::string& name : definitions.names(folder, {}))
            faultOf([&] { definitions.find(folder, name); });
    }
}

std::vector<std::string> completeOnes(Definitions& definitions, std::string_view folder) {
    std::vector<std::string> names = definitions.names(folder, {});
    // Relies on expandEverything() having run; before that, bases would not yet be known as
    // extended.
    std::erase_if(names, [&](const std::string& name) { return definitions.isExtended(folder, name); });
    return names;
}

void checkProject(Assets& assets) {
    const Node& project = assets.definition("settings", "project");
    // Looked up only for the error, which is then blamed on the place where firstScene is written.
    assets.definition(kScenes, assets.project().firstScene, project.at("firstScene").source());
    for (const auto& [type, priority] : assets.project().priorities) {
        if (!ComponentType::find(type))
            project.at("priorities").at(type).fail(concat("unknown component \"", type, "\""));
    }
}

void buildTemplate(World& world, const std::string& name) {
    Spawner spawner(world);
    spawner.add(name, world.assets().definition(kTemplates, name), nullptr);
    spawner.readFields();
}

/// A template's fields may point into the scene, so it is enough that it can be built in one of them.
void checkObjects(Assets& assets, const std::vector<std::string>& scenes,
                  std::vector<std::string> templates) {
    std::optional<AssetError> firstFault;
    for (const std::string& scene : scenes) {
        Store store;
        World world(assets, store, 0);
        Spawner spawner(world);
        spawner.addScene(assets.definition(kScenes, scene));
        spawner.readFields();

        // Starts afresh for each scene, so a fault counts only if its template still fails in the
        // last one. With scenes A and B, a template that fails in A but builds in B leaves the
        // list in B, and its fault from A is forgotten.
        firstFault.reset();
        std::erase_if(templates, [&](const std::string& name) {
            const auto fault = faultOf([&] { buildTemplate(world, name); });
            if (!firstFault) firstFault = fault;
            return !fault;
        });
    }
    if (firstFault) throw AssetError(*firstFault);
}

}  // namespace

bool detail::addAssetKind(std::string_view folder, AssetLoader load) {
    // emplace() keeps an existing entry, so a second loader for the same folder is ignored and the
    // result is false.
    return kinds().emplace(folder, load).second;
}

void checkAssets(Assets& assets) {
    Definitions& definitions = assets.definitions();
    expandEverything(definitions);
    checkProject(assets);
    for (const auto& [folder, load] : kinds()) {
        for (const std::string& name : completeOnes(definitions, folder)) load(assets, name);
    }
    checkObjects(assets, completeOnes(definitions, kScenes), completeOnes(definitions, kTemplates));
    definitions.rejectUnreadColumns();
    definitions.rejectUnreadFiles();
}

}  // namespace engine
