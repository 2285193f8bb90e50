/*
 * Holds the definitions and what has been decoded from them in one Library, so that assets are
 * shared instead of decoded again. The loading templates in the header ask cacheSlot() for a
 * place, fill it if it is empty and cast it back to their kind. Definitions written in place use
 * the same map, with a fingerprint of their content as the name.
 */
#include "engine/assets/Assets.h"

#include <unordered_map>

#include "engine/assets/Definitions.h"
#include "engine/scene/Project.h"

namespace engine {
namespace {

// Each node ends in a zero byte, so neighbours cannot run together: [ab, c] and [a, bc] get
// different texts. Map entries count in the order that entries() gives them.
void appendFingerprint(const Node& node, std::string& text) {
    if (node.isScalar()) {
        text += node.text();
    } else if (node.isList()) {
        text += '[';
        for (const Node& item : node.items()) appendFingerprint(item, text);
    } else if (node.isMap()) {
        text += '{';
        for (const auto& [key, value] : node.entries()) {
            (text += key) += ':';
            appendFingerprint(value, text);
        }
    }
    text += '\0';
}

}  // namespace

struct Assets::Library {
    Definitions definitions;
    std::optional<Project> project;
    // The type is erased here and restored by an unchecked cast, so two kinds must not share a
    // folder.
    std::unordered_map<std::string, std::shared_ptr<const void>> loaded;
};

Assets::Assets(std::vector<std::filesystem::path> roots)
    : library_(std::make_unique<Library>(Library{Definitions(std::move(roots))})) {}

// Defined here because unique_ptr needs the complete Library to delete it, and the header only
// declares it.
Assets::~Assets() = default;

const Project& Assets::project() {
    std::optional<Project>& project = library_->project;
    if (!project) project = settings<Project>("project");
    return *project;
}

const Node* Assets::find(std::string_view folder, std::string_view name) {
    return library_->definitions.find(folder, name);
}

const Node& Assets::definition(std::string_view folder, std::string_view name, Source wantedAt) {
    const Node* found = find(folder, name);
    if (!found) throw AssetError(wantedAt, concat("there is no \"", name, "\" in ", folder));
    return *found;
}

std::vector<std::string> Assets::names(std::string_view folder, std::string_view subfolder) {
    return library_->definitions.names(folder, subfolder);
}

std::optional<std::string> Assets::readFile(std::string_view relativePath) const {
    return library_->definitions.readFile(relativePath);
}

bool Assets::hasFile(std::string_view relativePath) const {
    return library_->definitions.hasFile(relativePath);
}

void Assets::addDefinitions(std::string_view folder, std::string_view yaml) {
    library_->definitions.add(folder, parseYaml(yaml, concat("<", folder, ">")));
}

Definitions& Assets::definitions() {
    return library_->definitions;
}

std::shared_ptr<const void>& Assets::cacheSlot(std::string_view folder, std::string_view name) {
    // Decoding may load further assets into this map while the caller holds the reference. That
    // works because an unordered_map keeps its elements in place when it grows.
    return library_->loaded[concat(folder, "/", name)];
}

std::string Assets::fingerprint(const Node& node) {
    std::string text;
    appendFingerprint(node, text);
    return text;
}

}  // namespace engine
