/*
 * Adds the canvas to the Ui system's `canvases` when it is enabled and erases it when it is
 * disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(Canvas);

void Canvas::onEnable() {
    world().system<Ui>().canvases.push_back(this);
}

void Canvas::onDisable() {
    std::erase(world().system<Ui>().canvases, this);
}

}  // namespace engine
