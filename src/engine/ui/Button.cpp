/*
 * Passes each of the asset's calls to guarded, in their stored order, then raises `clicked`.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Register.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(Button);

void Button::onClick(const PointerEvent& /*event*/) {
    for (const Call& call : calls_) guarded(call);
    clicked.raise();
}

}  // namespace engine
