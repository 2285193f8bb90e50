/*
 * Adds the pointer to the Ui system's `edgePointers` when it is enabled and erases it when it is
 * disabled.
 */
#include "engine/ui/EdgePointer.h"

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(EdgePointer);

void EdgePointer::onEnable() {
    world().system<Ui>().edgePointers.push_back(this);
}

void EdgePointer::onDisable() {
    std::erase(world().system<Ui>().edgePointers, this);
}

}  // namespace engine
