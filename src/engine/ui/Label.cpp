#include "engine/ui/Label.h"

#include "engine/scene/Register.h"
#include "engine/ui/TextLayout.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(Label);

TextLayout Label::layOut(Vec2 box) const {
    return layOutText(text, {font, bold, size, minSize, wrap, pointOf(align)}, box);
}

}  // namespace engine
