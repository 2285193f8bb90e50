#include "game/bench/Room_Master.h"

#include "engine/scene/Register.h"

namespace Tolvane {

REGISTER_COMPONENT(Room_Master);

bool Room_Master::CanMake(std::string_view recipe) const {
    const auto found = canMake.find(recipe);
    return found != canMake.end() && found->second;
}

}  // namespace Tolvane
