/*
 * Keeps the one table of component types, sorted by name, and hands out pointers into it. They
 * stay valid as types are added, since map nodes do not move.
 */
#include "engine/scene/Register.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Built on first use, so add() works even from the initializers of statics in other files.
std::map<std::string_view, ComponentType>& registry() {
    static std::map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

const ComponentType::Action* ComponentType::findAction(std::string_view action) const {
    const auto found = std::ranges::find(actions, action, &Action::name);
    return found == actions.end() ? nullptr : &*found;
}

// On a duplicate name emplace() keeps the first type; the second is logged as an error and
// dropped.
bool ComponentType::add(ComponentType type) {
    const std::string_view name = type.name;
    const bool added = registry().emplace(name, std::move(type)).second;
    if (!added) log::error("two components are registered as ", name);
    return added;
}

const ComponentType* ComponentType::find(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : &found->second;
}

std::vector<const ComponentType*> ComponentType::all() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : registry()) types.push_back(&type);
    return types;
}

}  // namespace engine
