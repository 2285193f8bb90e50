/*
 * Combines layered asset definitions into one. `merge` lays one tree over another and ends in
 * `applyAt`, which finds the descendants that `at` paths name and calls `merge` again to lay their
 * overrides in. Removals and `at` entries that match nothing are carried along in the result, so
 * `finish` belongs after the last merge: it drops the former and rejects the latter. Nodes are
 * immutable, so a change builds new maps around the subtrees it leaves alone.
 */
#include "engine/assets/Merge.h"

#include <algorithm>
#include <span>

#include "engine/scene/Text.h"

namespace engine {
namespace {

constexpr std::string_view kAt = "at";
constexpr std::string_view kChildren = "children";

/// The keys that lead from an object down to a descendant.
using Route = std::vector<std::string>;

bool isRemoval(const Node& node) {
    return node.kind() == Node::Kind::Removal;
}

/// The `at` of an object, as opposed to a field of that name that holds a position.
const Node* findAt(const Node& node) {
    const Node* at = node.isMap() ? node.find(kAt) : nullptr;
    return at && at->isMap() ? at : nullptr;
}

/// Extends `route` to the nearest descendant of `object` with that key.
const Node* descend(const Node& object, std::string_view name, Route& route) {
    // Breadth first, so a child wins over a grandchild of the same name, and among equals in depth
    // the one written first. Each queue entry carries its own route, which starts with the one
    // passed in.
    std::vector<std::pair<const Node*, Route>> queue{{&object, route}};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Node* children = queue[i].first->isMap() ? queue[i].first->find(kChildren) : nullptr;
        if (!children || !children->isMap()) continue;
        for (const auto& [key, child] : children->entries()) {
            // A copy, because `emplace_back` below may move the queue's elements.
            Route longer = queue[i].second;
            longer.push_back(key);
            if (key == name) {
                route = std::move(longer);
                return &child;
            }
            queue.emplace_back(&child, std::move(longer));
        }
    }
    return nullptr;
}

// Each step may skip levels: "arm/hand" finds the nearest `arm`, then the nearest `hand` below it,
// and the route lists the keys in between as well. An empty path leads to the object itself.
std::optional<Route> routeTo(const Node& object, std::string_view path) {
    Route route;
    const Node* reached = &object;
    while (reached && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, hence the `min`.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        reached = descend(*reached, step, route);
    }
    return reached ? std::optional(route) : std::nullopt;
}

// Wraps the overrides so that `merge` can walk down to them: the route {arm, hand} gives children:
// {arm: {children: {hand: overrides}}}.
Node nestUnder(std::span<const std::string> route, const Node& overrides) {
    if (route.empty()) return overrides;
    return Node::map(
        {{std::string(kChildren), Node::map({{route.front(), nestUnder(route.subspan(1), overrides)}})}});
}

}  // namespace

Node merge(const Node& base, const Node& overrides) {
    // An empty override of a map counts as a map without entries and leaves the base's entries in
    // place. Over anything but a map it replaces the value.
    if (!base.isMap() || !(overrides.isMap() || overrides.isEmpty())) return overrides;

    std::vector<Node::Entry> entries = base.entries();
    for (const auto& [key, value] : overrides.entries()) {
        const auto existing = std::ranges::find(entries, key, &Node::Entry::key);
        if (existing == entries.end()) {
            entries.push_back({key, value});
        } else if (isRemoval(value) && !isRemoval(existing->value)) {
            // Both the entry and the removal go, so the removal does not reach a base further
            // down.
            entries.erase(existing);
        } else {
            existing->value = merge(existing->value, value);
        }
    }
    return applyAt(
        Node::map(std::move(entries), overrides.source().file.empty() ? base.source() : overrides.source()));
}

Node applyAt(const Node& object) {
    const Node* at = findAt(object);
    if (!at || !object.find(kChildren)) return object;

    std::vector<Node::Entry> entries = object.entries();
    // `at` has to go before the merges below, since `merge` calls `applyAt` on its result and
    // would otherwise apply the same entries without end.
    std::erase_if(entries, [](const Node::Entry& entry) { return entry.key == kAt; });
    Node result = Node::map(std::move(entries), object.source());
    std::vector<Node::Entry> unmatched;
    for (const auto& [path, overrides] : at->entries()) {
        if (const auto route = routeTo(result, path)) {
            // Entries apply in the order written, each to the result of those before it. One that
            // removes `arm` leaves a later "arm/hand" without a match.
            result = merge(result, nestUnder(*route, overrides));
        } else {
            unmatched.push_back({path, overrides});
        }
    }
    if (unmatched.empty()) return result;
    entries = result.entries();
    entries.push_back({std::string(kAt), Node::map(std::move(unmatched), at->source())});
    return Node::map(std::move(entries), object.source());
}

Node finish(const Node& definition, bool describesObjects) {
    bool changed = false;
    const auto finished = [&](const Node& value) {
        Node result = finish(value, describesObjects);
        // Identity is enough here: an untouched subtree comes back as the same node, so an already
        // clean definition is returned without a copy.
        changed |= !result.isSameAs(value);
        return result;
    };

    if (definition.isList()) {
        std::vector<Node> items;
        for (const Node& item : definition.items()) {
            if (!isRemoval(item)) items.push_back(finished(item));
        }
        // Dropped removals never pass through `finished`, so only the size gives them away.
        changed |= items.size() != definition.items().size();
        return changed ? Node::list(std::move(items), definition.source()) : definition;
    }
    if (!definition.isMap()) return definition;

    if (const Node* at = describesObjects ? findAt(definition) : nullptr; at && !at->entries().empty()) {
        const auto& [path, overrides] = at->entries().front();
        overrides.fail(concat("there is no descendant \"", path, "\""));
    }
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : definition.entries()) {
        if (!isRemoval(value)) entries.push_back({key, finished(value)});
    }
    changed |= entries.size() != definition.entries().size();
    return changed ? Node::map(std::move(entries), definition.source()) : definition;
}

}  // namespace engine
