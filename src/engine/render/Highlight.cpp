/*
 * Registers with the scene for as long as it is enabled, and works out its flash from the clock on
 * request, with no update per frame.
 */
#include "engine/render/Highlight.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(Highlight);

void Highlight::flash(Color flashColor, float fadeSeconds, float intensity) {
    flash_ = flashColor.withAlpha(saturate(intensity));
    flashStart_ = time().now;
    flashEnd_ = flashStart_ + fadeSeconds;
}

Color Highlight::currentFlash() const {
    // The ends are swapped, so the factor falls from 1 to 0.
    return flash_.withAlpha(flash_.a * inverseLerp(flashEnd_, flashStart_, time().now));
}

void Highlight::onEnable() {
    RenderScene::of(*this).highlights.push_back(this);
}

void Highlight::onDisable() {
    std::erase(RenderScene::of(*this).highlights, this);
}

}  // namespace engine
