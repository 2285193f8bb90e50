/*
 * Keeps the scene's lists of lights and ambiences in step with the enabled components. Each is
 * appended when enabled and erased when disabled, so the lists follow the order of enabling.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(Light);
REGISTER_ENGINE_COMPONENT(Ambience);

void Light::onEnable() {
    RenderScene::of(*this).lights.push_back(this);
}

void Light::onDisable() {
    std::erase(RenderScene::of(*this).lights, this);
}

void Ambience::onEnable() {
    RenderScene::of(*this).ambiences.push_back(this);
}

void Ambience::onDisable() {
    std::erase(RenderScene::of(*this).ambiences, this);
}

}  // namespace engine
