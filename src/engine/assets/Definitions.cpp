#include "engine/assets/Definitions.h"

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <sstream>

#include "engine/assets/Merge.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepestExtension = 64;

bool isDirective(std::string_view key) {
    constexpr std::array<std::string_view, 7> kDirectives{"extends", "params", "with", "sortBy",
                                                          "when",    "repeat", "where"};
    return std::ranges::find(kDirectives, key) != kDirectives.end();
}

bool variesInNumber(const Node& node) {
    return node.isMap() && (node.find("repeat") || node.find("when"));
}

std::vector<Node> oneOrMany(const Node& node) {
    return node.isList() || node.isEmpty() ? node.items() : std::vector{node};
}

std::string expandKey(const std::string& key, const Node& value, const Scope& scope) {
    if (key.find('$') == std::string::npos) return key;
    return substitute(Node::scalar(key, value.source()), scope).text();
}

bool matches(const Node& row, const Node& conditions) {
    return std::ranges::all_of(conditions.entries(), [&](const Node::Entry& condition) {
        const Node* cell = row.find(condition.key);
        return cell && std::ranges::any_of(oneOrMany(condition.value),
                                           [&](const Node& wanted) { return areEqual(*cell, wanted); });
    });
}

Node rowFromCells(const std::vector<Node>& columns, const Node& cells) {
    if (cells.items().size() > columns.size())
        cells.fail("this row has more cells than the table has columns");
    std::vector<Node::Entry> entries;
    for (std::size_t i = 0; i < cells.items().size(); ++i)
        entries.push_back({columns[i].text(), cells.items()[i]});
    return Node::map(std::move(entries), cells.source());
}

}  // namespace

const Node* Definitions::find(std::string_view folderName, std::string_view name) {
    Folder& home = folder(folderName);
    const auto found = home.definitions.find(name);
    if (found == home.definitions.end()) return nullptr;

    std::optional<Node>& finished = found->second.finished;
    if (!finished) {
        try {
            depth_ = 0;
            finished = finish(expandDefinition(home, found->second, Scope()),
                              home.name == "templates" || home.name == "scenes");
        } catch (const AssetError& error) {
            throw error.within(concat("\"", name, "\""));
        }
    }
    return &*finished;
}

std::vector<std::string> Definitions::names(std::string_view folderName, std::string_view subfolder) {
    const Folder& home = folder(folderName);
    std::vector<std::string> found = home.order;
    std::erase_if(found, [&](const std::string& name) {
        return !subfolder.empty() && home.definitions.at(name).subfolder != subfolder;
    });
    return found;
}

std::vector<Node> Definitions::table(std::string_view name) {
    return rowsOf(folder("templates"), Node::scalar(std::string(name)));
}

std::optional<std::string> Definitions::readFile(const fs::path& relativePath) const {
    for (const fs::path& root : roots_) {
        if (const std::ifstream file{root / relativePath, std::ios::binary}) {
            std::ostringstream contents;
            contents << file.rdbuf();
            return std::move(contents).str();
        }
    }
    return std::nullopt;
}

void Definitions::add(std::string_view folderName, const Node& file) {
    addFile(folder(folderName), file, {});
}

// --- Reading the folders ---

Definitions::Folder& Definitions::folder(std::string_view name) {
    if (name == "ui") name = "templates";
    if (const auto known = folders_.find(name); known != folders_.end()) return known->second;

    Folder& added = folders_[std::string(name)];
    added.name = name;
    for (const fs::path& root : roots_) {
        readFolder(added, root, name);
        if (name == "templates") readFolder(added, root, "ui");
    }
    return added;
}

void Definitions::readFolder(Folder& folder, const fs::path& root, std::string_view directory) {
    const fs::path top = root / directory;
    if (!fs::is_directory(top)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        const std::string shownName = file.lexically_relative(root.parent_path());
        const auto text = readFile(fs::absolute(file));
        if (!text) throw AssetError({}, concat("cannot read ", shownName));
        addFile(folder, parseYaml(*text, shownName), file.lexically_relative(top).parent_path());
    }
}

void Definitions::addFile(Folder& folder, const Node& file, const std::string& subfolder) {
    static const Scope kNoVariables;
    for (const auto& [key, written] : file.entries()) {
        // A `when` in a definition that is not repeated is about its parameters, which are not known yet.
        const bool repeated = written.isMap() && written.find("repeat");
        for (Scope& row : repeated ? copiesOf(folder, written, kNoVariables) : std::vector<Scope>(1)) {
            std::string name = expandKey(key, written, row);
            const auto [existing, added] =
                folder.definitions.try_emplace(name, Definition{written, std::move(row), subfolder});
            if (!added) {
                const Source first = existing->second.written.source();
                written.fail(concat("\"", name, "\" is already defined at ", first.file, ":", first.line));
            }
            folder.order.push_back(std::move(name));
        }
    }
}

// --- Expanding ---

Node Definitions::expandDefinition(Folder& home, Definition& definition, const Scope& arguments) {
    const bool plain = arguments.own().empty();
    if (plain && definition.expanded) return *definition.expanded;
    if (++depth_ > kDeepestExtension) definition.written.fail("this definition extends itself");

    Scope variables = definition.row;
    for (const Scope::Variable& argument : arguments.own()) variables.set(argument);
    Node result = definition.written.isMap() ? expandMap(home, definition.written, Scope(), variables)
                                             : expand(home, definition.written, variables);
    --depth_;
    if (plain) definition.expanded = result;
    return result;
}

Node Definitions::expand(Folder& home, const Node& node, const Scope& scope) {
    if (node.isScalar()) return substitute(node, scope);
    if (node.isList()) return expandList(home, node, scope);
    return node.isMap() ? expandMap(home, node, scope, Scope()) : node;
}

Node Definitions::expandList(Folder& home, const Node& list, const Scope& scope) {
    std::vector<Node> items;
    items.reserve(list.items().size());
    for (const Node& item : list.items()) {
        if (!variesInNumber(item)) {
            items.push_back(expand(home, item, scope));
            continue;
        }
        for (const Scope& row : copiesOf(home, item, scope))
            items.push_back(expandMap(home, item, scope, row));
    }
    const bool unchanged = std::ranges::equal(items, list.items(), &Node::isSameAs);
    return unchanged ? list : Node::list(std::move(items), list.source());
}

Node Definitions::expandMap(Folder& home, const Node& map, const Scope& outer, const Scope& arguments) {
    Scope scope(&outer);
    for (const Scope::Variable& argument : arguments.own()) scope.set(argument);
    if (const Node* params = map.find("params")) {
        for (const auto& [name, fallback] : params->entries()) {
            const auto given = std::ranges::find(arguments.own(), name, &Scope::Variable::name);
            if (given == arguments.own().end()) {
                scope.set({name, expand(home, fallback, scope)});
            } else {
                given->markUsed();
            }
        }
    }

    const Node own = expandEntries(home, map, scope);
    if (map.find("extends")) return merge(expandBases(home, map, scope), own);
    if (const Node* with = map.find("with")) with->fail("`with` needs an `extends` beside it");
    return applyAt(own);
}

Node Definitions::expandEntries(Folder& home, const Node& map, const Scope& scope) {
    std::vector<Node::Entry> entries;
    entries.reserve(map.entries().size());
    const auto append = [&](std::string key, Node value) {
        if (std::ranges::find(entries, key, &Node::Entry::key) != entries.end()) {
            value.fail(concat("\"", key, "\" is given twice"));
        }
        entries.push_back({std::move(key), std::move(value)});
    };
    for (const auto& [key, value] : map.entries()) {
        if (isDirective(key)) continue;
        if (!variesInNumber(value)) {
            append(expandKey(key, value, scope), expand(home, value, scope));
            continue;
        }
        for (const Scope& row : copiesOf(home, value, scope)) {
            append(expandKey(key, value, row), expandMap(home, value, scope, row));
        }
    }
    const bool unchanged = std::ranges::equal(entries, map.entries(), [](const auto& a, const auto& b) {
        return a.value.isSameAs(b.value) && a.key == b.key;
    });
    return unchanged ? map : Node::map(std::move(entries), map.source());
}

Definitions::Folder& Definitions::folderOfBase(Folder& home, std::string_view base) {
    if (const auto slash = base.find('/'); slash != std::string_view::npos)
        return folder(base.substr(0, slash));
    // A scene extends other scenes, and what it places extends templates.
    return home.name == "scenes" && !home.definitions.contains(base) ? folder("templates") : home;
}

Node Definitions::expandBases(Folder& home, const Node& map, const Scope& scope) {
    Scope arguments;
    for (const Scope::Variable& variable : scope.own()) arguments.set(variable);

    const Node* params = map.find("params");
    const Node with = map.find("with") ? expand(home, map.at("with"), scope) : Node();
    std::deque<bool> used;
    for (const auto& [name, value] : with.entries()) {
        // What a caller passes through this definition beats its own choice, unless it took that as a
        // parameter.
        const Scope::Variable* passedThrough = arguments.find(name);
        const bool yields = passedThrough && passedThrough->used && !(params && params->find(name));
        used.push_back(yields);
        if (!yields) arguments.set({name, value, &used.back()});
    }

    Node merged = Node::map({});
    for (const Node& base : oneOrMany(expand(home, map.at("extends"), scope))) {
        Folder& baseHome = folderOfBase(home, base.text());
        const auto found = baseHome.definitions.find(base.text().substr(base.text().find('/') + 1));
        if (found == baseHome.definitions.end())
            base.fail(concat("there is no \"", base.text(), "\" to extend in ", baseHome.name));
        merged = merge(merged, expandDefinition(baseHome, found->second, arguments));
    }
    for (std::size_t i = 0; i < used.size(); ++i) {
        const auto& [name, value] = with.entries()[i];
        if (!used[i]) with.fail(concat("nothing takes the argument \"", name, "\""));
    }
    return merged;
}

// --- Repeating ---

std::vector<Scope> Definitions::copiesOf(Folder& home, const Node& node, const Scope& scope) {
    std::vector<Scope> copies;
    if (const Node* repeat = node.find("repeat")) {
        const Node conditions = node.find("where") ? expand(home, node.at("where"), scope) : Node();
        for (const Node& row : rowsOf(home, expand(home, *repeat, scope))) {
            if (!matches(row, conditions)) continue;
            Scope copy(&scope);
            copy.set({"index", Node::number(static_cast<double>(copies.size()), row.source())});
            for (const auto& [column, cell] : row.entries()) copy.set({column, cell});
            copies.push_back(std::move(copy));
        }
    } else {
        copies.emplace_back(&scope);
    }
    if (const Node* when = node.find("when")) {
        std::erase_if(copies, [&](const Scope& copy) { return !isTruthy(expand(home, *when, copy)); });
    }
    if (const Node* key = node.find("sortBy")) {
        std::ranges::stable_sort(copies, {},
                                 [&](const Scope& copy) { return expand(home, *key, copy).asNumber(); });
    }
    return copies;
}

std::vector<Node> Definitions::rowsOf(Folder& home, const Node& table) {
    if (table.isNumber())
        return std::vector(static_cast<std::size_t>(std::max(0.0, table.asNumber() + 1e-6)),
                           Node::map({}, table.source()));
    if (table.isScalar()) {
        auto& tables = folder("tables").definitions;
        const auto found = tables.find(table.text());
        if (found == tables.end()) table.fail(concat("there is no table \"", table.text(), "\""));
        // Expanded where it is used, so that its cells can extend that folder's definitions.
        return rowsOf(home, expand(home, found->second.written, Scope()));
    }

    const Node* columns = table.isMap() ? table.find("columns") : nullptr;
    const Node* defaults = table.isMap() ? table.find("defaults") : nullptr;
    std::vector<Node> rows;
    for (const Node& written : (table.isMap() ? table.at("rows") : table).items()) {
        Node row = written;
        if (!written.isMap()) {
            row = columns ? rowFromCells(columns->items(), written)
                          : Node::map({{"item", written}}, written.source());
        }
        rows.push_back(defaults ? merge(*defaults, row) : row);
    }
    return rows;
}

}  // namespace engine
