/*
 * Registers the image effect components, which hold settings and no behaviour of their own.
 */
#include "engine/render/CameraEffects.h"

#include "engine/scene/Register.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(PostEffect);
REGISTER_ENGINE_COMPONENT(AmbientOcclusion);
REGISTER_ENGINE_COMPONENT(ScreenFog);
REGISTER_ENGINE_COMPONENT(CameraQuake);

}  // namespace engine
