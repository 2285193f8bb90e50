/*
 * Loads named YAML definitions from the asset roots and expands their directives into plain data
 * when a name is first asked for. folder() reads a folder once into a map; find() then takes one
 * entry through expandDefinition(), which recurses through expandMap(), expandEntries() and
 * expandBases(), and caches what finish() returns. Variables travel down in Scopes, some with a
 * pointer to a used-flag, so that arguments and table columns that nothing reads can be reported.
 * The reject functions judge by what has been loaded and expanded so far, so they belong after the
 * lookups.
 */
#include "engine/assets/Definitions.h"

#include <algorithm>
#include <array>
#include <deque>
#include <exception>
#include <fstream>
#include <sstream>

#include "engine/assets/Merge.h"
#include "engine/assets/Table.h"
#include "engine/scene/Parallel.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Counts nested expandDefinition() calls, not bases side by side; the 65th level fails.
constexpr int kDeepestExtension = 64;

// These keys steer the expansion, so expandEntries() leaves them out of its result.
bool isDirective(std::string_view key) {
    constexpr std::array<std::string_view, 7> kDirectives{"extends", "params", "with", "sortBy",
                                                          "when",    "repeat", "where"};
    return std::ranges::find(kDirectives, key) != kDirectives.end();
}

// Such a value can become no entry, one or several, so its container has to go through copiesOf()
// rather than plain expand().
bool variesInNumber(const Node& node) {
    return node.isMap() && (node.find("repeat") || node.find("when"));
}

// Both folders share one namespace: a name defined in each is a duplicate, and the base
// "ui/button" is looked up among the templates.
std::string_view spaceOf(std::string_view folderName) {
    return folderName == "ui" ? "templates" : folderName;
}

/// Sorted, so that the order of definitions does not depend on the file system.
std::vector<fs::path> filesBelow(const fs::path& directory) {
    // The directory iterator would throw on a missing directory, and a root may lack some of the
    // folders.
    if (!fs::is_directory(directory)) return {};
    std::vector<fs::path> files(fs::recursive_directory_iterator(directory), {});
    std::ranges::sort(files);
    return files;
}

// Relative to the root's parent, so the root's own name stays visible: "game/assets/ui/a.yaml"
// under "game/assets" becomes "assets/ui/a.yaml".
std::string shownName(const fs::path& file, const fs::path& root) {
    return file.lexically_relative(root.parent_path());
}

std::string expandKey(const std::string& key, const Node& value, const Scope& scope) {
    if (key.find('$') == std::string::npos) return key;
    return substitute(Node::scalar(key, value.source()), scope).text();
}

}  // namespace

const Node* Definitions::find(std::string_view folderName, std::string_view name) {
    Folder& home = folder(folderName);
    const auto found = home.definitions.find(name);
    if (found == home.definitions.end()) return nullptr;

    // The returned pointer refers to this slot. Once filled it is not rebuilt, and the map does
    // not move its elements.
    std::optional<Node>& finished = found->second.finished;
    if (!finished) {
        try {
            // An error thrown in an earlier expansion skips the decrement in expandDefinition(),
            // so the count has to start afresh here.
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
    // The whole subfolder path is compared, so "a" leaves out what lies in "a/b". An empty
    // subfolder keeps every name.
    std::erase_if(found, [&](const std::string& name) {
        return !subfolder.empty() && home.definitions.at(name).subfolder != subfolder;
    });
    return found;
}

std::optional<std::string> Definitions::readFile(const fs::path& relativePath) const {
    // The first root that has the file wins. An absolute path replaces the root when joined, which
    // readFolder() relies on.
    for (const fs::path& root : roots_) {
        if (const std::ifstream file{root / relativePath, std::ios::binary}) {
            std::ostringstream contents;
            contents << file.rdbuf();
            return std::move(contents).str();
        }
    }
    return std::nullopt;
}

bool Definitions::hasFile(const fs::path& relativePath) const {
    return std::ranges::any_of(
        roots_, [&](const fs::path& root) { return fs::is_regular_file(root / relativePath); });
}

void Definitions::add(std::string_view folderName, const Node& file) {
    // folder() reads the files on disk first, so a name that they already define makes this call
    // fail.
    addFile(folder(folderName), file, {});
}

// --- Reading the folders ---

Definitions::Folder& Definitions::folder(std::string_view name) {
    name = spaceOf(name);
    if (const auto known = folders_.find(name); known != folders_.end()) return known->second;

    // std::map keeps its elements in place, so a Folder reference held by a running expansion
    // stays valid when that expansion loads another folder.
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
    std::vector<fs::path> files = filesBelow(top);
    std::erase_if(files, [](const fs::path& file) { return file.extension() != ".yaml"; });
    // Parsed on all cores, added in order: a fault shows as it would if they were read one by one.
    std::vector<Node> parsed(files.size());
    std::vector<std::exception_ptr> faults(files.size());
    // Each call writes only to its own index in the two vectors, which are sized beforehand, so no
    // lock is needed.
    inParallel(0, static_cast<int>(files.size()), [&](int index) {
        try {
            const auto text = readFile(fs::absolute(files[index]));
            if (!text) throw AssetError({}, concat("cannot read ", shownName(files[index], root)));
            parsed[index] = parseYaml(*text, shownName(files[index], root));
        } catch (...) {
            faults[index] = std::current_exception();
        }
    });
    for (size_t index = 0; index < files.size(); ++index) {
        if (faults[index]) std::rethrow_exception(faults[index]);
        // The names come from the keys inside the file; the path gives only the subfolder.
        // "enemies/bat.yaml" yields "enemies", and a file directly in the folder yields an empty
        // one.
        addFile(folder, parsed[index], files[index].lexically_relative(top).parent_path());
    }
}

void Definitions::addFile(Folder& folder, const Node& file, const std::string& subfolder) {
    // Static because the scopes made from it are stored in Definition::row and keep pointing to it
    // as their outer scope.
    static const Scope kNoVariables;
    for (const auto& [key, written] : file.entries()) {
        // A `when` in a definition that is not repeated is about its parameters, which are not known yet.
        const bool repeated = written.isMap() && written.find("repeat");
        for (Scope& row : repeated ? copiesOf(folder, written, kNoVariables) : std::vector<Scope>(1)) {
            // The name needs the row's variables, so it is made before the row is moved away. With
            // two rows, the key "slime$index" defines "slime0" and "slime1".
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
    // Without arguments the result is the same each time and can be cached; with them it depends
    // on the caller and is built anew.
    const bool plain = arguments.own().empty();
    if (plain && definition.expanded) return *definition.expanded;
    // The cache is filled only after an expansion ends, so a definition that extends itself would
    // recurse without end but for this limit.
    if (++depth_ > kDeepestExtension) definition.written.fail("this definition extends itself");

    // set() replaces a variable of the same name, so a caller's argument beats the value from the
    // definition's row.
    Scope variables = definition.row;
    for (const Scope::Variable& argument : arguments.own()) variables.set(argument);
    // A map receives the variables as arguments, not as outer scope, because only arguments can
    // fill its `params`.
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
    // Handing back the original node lets the enclosing list or map find itself unchanged as well.
    const bool unchanged = std::ranges::equal(items, list.items(), &Node::isSameAs);
    return unchanged ? list : Node::list(std::move(items), list.source());
}

Node Definitions::expandMap(Folder& home, const Node& map, const Scope& outer, const Scope& arguments) {
    Scope scope(&outer);
    for (const Scope::Variable& argument : arguments.own()) scope.set(argument);
    if (const Node* params = map.find("params")) {
        // Fallbacks are expanded in the order written, so a later one may use an earlier
        // parameter: with size 2, an area of "$(size * size)" becomes 4. Only the arguments
        // themselves count as given; a variable of that name further out does not displace the
        // fallback.
        for (const auto& [name, fallback] : params->entries()) {
            const auto given = std::ranges::find(arguments.own(), name, &Scope::Variable::name);
            if (given == arguments.own().end()) {
                scope.set({name, expand(home, fallback, scope)});
            } else {
                // Declaring a parameter is enough to take an argument, even if the body does not
                // read it.
                given->markUsed();
            }
        }
    }

    for (const char* directive : {"where", "sortBy"}) {
        if (map.find(directive) && !map.find("repeat"))
            map.at(directive).fail(concat("`", directive, "` needs a `repeat` beside it"));
    }
    const Node own = expandEntries(home, map, scope);
    if (map.find("extends")) return merge(expandBases(home, map, scope), own);
    if (const Node* with = map.find("with")) with->fail("`with` needs an `extends` beside it");
    return applyAt(own);
}

Node Definitions::expandEntries(Folder& home, const Node& map, const Scope& scope) {
    std::vector<Node::Entry> entries;
    entries.reserve(map.entries().size());
    // Keys that differ as written can become equal once expanded, for instance when a repeated key
    // does not contain a column or the index.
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
        // The row serves both the key and the value. Being passed as arguments, its columns can
        // also fill `params` of the repeated map.
        for (const Scope& row : copiesOf(home, value, scope)) {
            append(expandKey(key, value, row), expandMap(home, value, scope, row));
        }
    }
    // Keys are compared too, since a key can change while its value stays the same. A map with
    // directives differs in length and is rebuilt.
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
    // Bases see this map's own variables, parameters included, but not those of outer scopes. The
    // copies keep their used-pointers, so a read several bases down still marks the original
    // argument.
    for (const Scope::Variable& variable : scope.own()) arguments.set(variable);

    const Node* params = map.find("params");
    const Node with = map.find("with") ? expand(home, map.at("with"), scope) : Node();
    // Variables point into this container, so its elements must be real bools that stay put as it
    // grows. std::vector<bool> offers neither.
    std::deque<bool> used;
    for (const auto& [name, value] : with.entries()) {
        // What a caller passes through this definition beats its own choice, unless it took that as a
        // parameter.
        const Scope::Variable* passedThrough = arguments.find(name);
        // Say C extends B with color red, and B extends A with color blue. A gets red, unless B
        // lists color in its `params`; then A gets blue. A choice that yields counts as used, so
        // it is not reported below.
        const bool yields = passedThrough && passedThrough->isArgument && !(params && params->find(name));
        used.push_back(yields);
        if (!yields) arguments.set({name, value, &used.back(), true});
    }

    Node merged = Node::map({});
    for (const Node& base : expand(home, map.at("extends"), scope).oneOrMany()) {
        Folder& baseHome = folderOfBase(home, base.text());
        // Without a slash, find() returns npos and adding 1 wraps to 0, which keeps the whole
        // name; "ui/button" becomes "button".
        const auto found = baseHome.definitions.find(base.text().substr(base.text().find('/') + 1));
        if (found == baseHome.definitions.end())
            base.fail(concat("there is no \"", base.text(), "\" to extend in ", baseHome.name));
        found->second.isExtended = true;
        merged = merge(merged, expandDefinition(baseHome, found->second, arguments));
    }
    // Checked after the last base, because it is enough that one of them takes the argument.
    for (std::size_t i = 0; i < used.size(); ++i) {
        const auto& [name, value] = with.entries()[i];
        if (!used[i]) with.fail(concat("nothing takes the argument \"", name, "\""));
    }
    return merged;
}

// --- Repeating ---

std::vector<Scope> Definitions::copiesOf(Folder& home, const Node& node, const Scope& scope) {
    // `repeat` comes first, since `when` and `sortBy` may read its columns. Sorting comes last, so
    // dropped copies need no sort key. The index is set before both: if `when` drops the second of
    // three rows, 0 and 2 remain.
    std::vector<Scope> copies =
        node.find("repeat") ? repetitionsOf(home, node, scope) : std::vector{Scope(&scope)};
    if (const Node* when = node.find("when")) {
        std::erase_if(copies, [&](const Scope& copy) { return !isTruthy(expand(home, *when, copy)); });
    }
    if (const Node* key = node.find("sortBy")) {
        std::ranges::stable_sort(copies, {},
                                 [&](const Scope& copy) { return expand(home, *key, copy).asNumber(); });
    }
    return copies;
}

std::vector<Scope> Definitions::repetitionsOf(Folder& home, const Node& node, const Scope& scope) {
    const Node table = tableOf(home, expand(home, node.at("repeat"), scope));
    // Flags are keyed by where the table is written, so a column counts as read if any `repeat`
    // over that table reads it. Map elements stay in place, so the pointers remain valid.
    const auto readFlag = [this, at = table.source()](const std::string& column) {
        return &columnsRead_[{at.file, at.line, column}];
    };
    const Node conditions = node.find("where") ? expand(home, node.at("where"), scope) : Node();
    for (const auto& [column, wanted] : conditions.entries()) *readFlag(column) = true;

    std::vector<Scope> copies;
    for (const Node& row : rowsOf(table, conditions)) {
        Scope copy(&scope);
        // Counts from 0 over the rows that rowsOf() returned. It is set before the columns, so a
        // column named "index" replaces it.
        copy.set({"index", Node::number(static_cast<double>(copies.size()), row.source())});
        for (const auto& [column, cell] : row.entries()) copy.set({column, cell, readFlag(column)});
        copies.push_back(std::move(copy));
    }
    return copies;
}

Node Definitions::tableOf(Folder& home, const Node& repeat) {
    // Only a scalar that is not a number names a table; a count or a list written in place goes on
    // to rowsOf() as it is.
    if (!repeat.isScalar() || repeat.isNumber()) return repeat;
    const auto& tables = folder("tables").definitions;
    const auto found = tables.find(repeat.text());
    if (found == tables.end()) repeat.fail(concat("there is no table \"", repeat.text(), "\""));
    // Expanded where it is used, so that its cells can extend that folder's definitions.
    return expand(home, found->second.written, Scope());
}

// --- What nobody reads ---

bool Definitions::isExtended(std::string_view folderName, std::string_view name) {
    // Tells only of expansions done so far, and at() throws for an unknown name.
    return folder(folderName).definitions.at(std::string(name)).isExtended;
}

void Definitions::rejectUnreadColumns() const {
    // Only tables that a `repeat` has gone through have entries here.
    for (const auto& [column, isRead] : columnsRead_) {
        const auto& [file, line, name] = column;
        if (!isRead) throw AssetError({file, line}, concat("nothing reads the column \"", name, "\""));
    }
}

void Definitions::rejectUnreadFiles() const {
    for (const fs::path& root : roots_) {
        for (const fs::path& file : filesBelow(root)) {
            if (file.extension() != ".yaml" && file.extension() != ".yml") continue;
            const std::string top = *file.lexically_relative(root).begin();
            // A folder counts as known once something has asked for it. A file directly in a root
            // has its own file name as `top`, and ".yml" files are refused even in known folders,
            // because readFolder() skips them.
            if (file.extension() == ".yaml" && folders_.contains(spaceOf(top))) continue;
            const std::string name = shownName(file, root);
            throw AssetError({name, 1}, "nothing reads this file; expected a .yaml file in a known folder");
        }
    }
}

}  // namespace engine
