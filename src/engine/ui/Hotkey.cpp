/*
 * Adds the hotkey to the Ui system's `hotkeys` when it is enabled and erases it when it is
 * disabled.
 */
#include "engine/ui/Hotkey.h"

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(Hotkey);

void Hotkey::onEnable() {
    world().system<Ui>().hotkeys.push_back(this);
}

void Hotkey::onDisable() {
    std::erase(world().system<Ui>().hotkeys, this);
}

}  // namespace engine
