#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/assets/Expression.h"
#include "engine/assets/Node.h"

namespace engine {

/// The named definitions of the asset folders, read on first use and expanded on demand: this is where
/// `extends`, `params`, `with`, `when`, `repeat` and `where` are carried out.
class Definitions {
public:
    explicit Definitions(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

    const Node* find(std::string_view folderName, std::string_view name);
    std::vector<std::string> names(std::string_view folderName, std::string_view subfolder);
    std::optional<std::string> readFile(const std::filesystem::path& relativePath) const;
    bool hasFile(const std::filesystem::path& relativePath) const;
    void add(std::string_view folderName, const Node& file);

    // --- What has been made of them so far; see checkAssets() ---

    bool isExtended(std::string_view folderName, std::string_view name);
    void rejectUnreadColumns() const;
    void rejectUnreadFiles() const;

private:
    struct Definition {
        Node written;
        Scope row;  ///< for one of the copies that a `repeat` makes
        std::string subfolder;
        std::optional<Node> expanded;  ///< without arguments
        std::optional<Node> finished;
        bool isExtended = false;
    };
    struct Folder {
        std::string name;
        std::map<std::string, Definition, std::less<>> definitions;
        std::vector<std::string> order;
    };

    /// A column of a table: where the table is written, and the column's name.
    using Column = std::tuple<std::string_view, int, std::string>;

    Folder& folder(std::string_view name);
    void readFolder(Folder& folder, const std::filesystem::path& root, std::string_view directory);
    void addFile(Folder& folder, const Node& file, const std::string& subfolder);

    Node expandDefinition(Folder& home, Definition& definition, const Scope& arguments);
    Node expand(Folder& home, const Node& node, const Scope& scope);
    Node expandList(Folder& home, const Node& list, const Scope& scope);
    Node expandMap(Folder& home, const Node& map, const Scope& outer, const Scope& arguments);
    Node expandEntries(Folder& home, const Node& map, const Scope& scope);
    Folder& folderOfBase(Folder& home, std::string_view base);
    Node expandBases(Folder& home, const Node& map, const Scope& scope);

    /// One scope for each copy of `node` that its `repeat` and `when` ask for.
    std::vector<Scope> copiesOf(Folder& home, const Node& node, const Scope& scope);
    std::vector<Scope> repetitionsOf(Folder& home, const Node& node, const Scope& scope);
    /// What a `repeat` stands for: a named table, or itself.
    Node tableOf(Folder& home, const Node& repeat);

    std::vector<std::filesystem::path> roots_;
    std::map<std::string, Folder, std::less<>> folders_;
    std::map<Column, bool> columnsRead_;
    int depth_ = 0;
};

}  // namespace engine
