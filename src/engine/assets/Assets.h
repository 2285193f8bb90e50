#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Codec.h"
#include "engine/assets/Node.h"

namespace engine {

class Definitions;
struct Project;

/// The game's data. Every .yaml file below a top folder of assets/ is a map of named definitions, and the
/// names of one folder share one space (ui/ shares that of templates/). Any map inside a definition may use:
///
///     extends: Base            # or [A, B]: maps merge key by key, anything else is replaced, `~` removes
///     params: {size: 1}        # the variables this definition takes, with their defaults
///     with: {size: 2}          # arguments for what it extends; they reach the bases of those too
///     when: $lit               # leaves this map out of its parent unless true
///     repeat: guns             # one copy of this map in its parent list or map for each row of a table
///     where: {kind: rifle}     # ... only for the matching rows (a list gives alternatives)
///     sortBy: $price           # ... in the order of this number
///
/// `repeat` takes the name of a table in assets/tables/, a table written in place, or a count. Each copy sees
/// the row's columns and `index` (from 0) as variables and passes them on to what it extends; its key may use
/// them. A table is a list of maps, a list of plain values (the variable `item`), or
/// `{columns: [a, b], rows: [[1, 2], [3, 4]]}`, optionally with `defaults: {c: 0}`.
///
/// `$name` stands for a variable, of any type when it is the whole value. `$(size.x / 2 + 1)` is an
/// expression of + - * / % < > <= >= == != && || !, `a ? b : c`, 'text', members (.x .y .z, .0, .key, .(i +
/// 1)) and sin cos (degrees) sqrt abs floor min max count. Both also work inside a longer text; `$$` is a
/// dollar sign. Inside [] or {}, quote an expression that holds a comma or a colon.
class Assets {
public:
    /// Several roots add up; tests use that to put arenas beside the game's own assets.
    explicit Assets(std::vector<std::filesystem::path> roots);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    const Project& project();

    /// The fully expanded definition, or null.
    const Node* find(std::string_view folder, std::string_view name);
    /// The same, but an unknown name is an error blamed on `wantedAt`.
    const Node& definition(std::string_view folder, std::string_view name, Source wantedAt = {});
    /// The names defined in a folder, or in one subfolder of it, in the order written.
    std::vector<std::string> names(std::string_view folder, std::string_view subfolder = {});

    /// Loads a definition once and shares it. A kind `T` is any default-constructible field type with
    /// `static constexpr std::string_view kFolder`, made known by REGISTER_ASSET_KIND.
    template <class T>
    Asset<T> load(std::string_view name, Source wantedAt = {}) {
        std::shared_ptr<const void>& slot = cacheSlot(T::kFolder, name);
        if (!slot) slot = decode<T>(definition(T::kFolder, name, wantedAt));
        return {std::string(name), std::static_pointer_cast<const T>(slot)};
    }
    /// The same for a definition written in place; equal ones are shared.
    template <class T>
    Asset<T> loadInPlace(const Node& node) {
        std::shared_ptr<const void>& slot = cacheSlot(T::kFolder, fingerprint(node));
        if (!slot) slot = decode<T>(node);
        return {std::string(), std::static_pointer_cast<const T>(slot)};
    }
    /// A block of settings from assets/settings/, read afresh.
    template <class T>
    T settings(std::string_view name) {
        return FieldReader(*this).as<T>(definition("settings", name));
    }

    /// The contents of a file that is not YAML, such as "shaders/sky.glsl", or nothing.
    std::optional<std::string> readFile(std::string_view relativePath) const;
    bool hasFile(std::string_view relativePath) const;
    /// Adds definitions that are in no file.
    void addDefinitions(std::string_view folder, std::string_view yaml);

private:
    friend void checkAssets(Assets& assets);

    struct Library;

    template <class T>
    std::shared_ptr<const void> decode(const Node& node) {
        auto value = std::make_shared<T>();
        FieldReader(*this).read(node, *value);
        return value;
    }
    Definitions& definitions();
    std::shared_ptr<const void>& cacheSlot(std::string_view folder, std::string_view name);
    static std::string fingerprint(const Node& node);

    std::unique_ptr<Library> library_;
};

/// An asset written in place inside a template names a base from another folder with that folder in front:
/// `model: {extends: models/Crate, with: {size: 2}}`.
template <class T>
void readValue(const Node& node, Asset<T>& asset, FieldReader& reader) {
    if (node.isEmpty()) {
        asset = {};
    } else if (node.isScalar()) {
        asset = reader.assets().load<T>(node.text(), node.source());
    } else {
        asset = reader.assets().loadInPlace<T>(node);
    }
}

template <class T>
Node writeValue(const Asset<T>& asset, const FieldReader& /*reader*/) {
    return asset ? Node::scalar(asset.name(), {}, true) : Node();
}

}  // namespace engine
