/*
 * Keeps the recipe flags under their field names: SetCanMake("Pistol", true) writes
 * "canMakePistol".
 */
#include "game/bench/Room_Master.h"

#include "engine/scene/Register.h"

namespace Tolvane {

REGISTER_COMPONENT(Room_Master);

namespace {

std::string FlagOf(std::string_view recipe) {
    return engine::concat("canMake", recipe);
}

}  // namespace

void Room_Master::SetCanMake(std::string_view recipe, bool can) {
    canMake[FlagOf(recipe)] = can;
}

// A recipe never set reads as false, and asking adds no entry for visitFields to show.
bool Room_Master::CanMake(std::string_view recipe) const {
    const auto found = canMake.find(FlagOf(recipe));
    return found != canMake.end() && found->second;
}

}  // namespace Tolvane
