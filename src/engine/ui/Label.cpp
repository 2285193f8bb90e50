/*
 * Sets a label's text with layOutText and measures the ink of the result.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Register.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Typeface.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(Label);

TextLayout Label::layOut(Vec2 box) const {
    return layOutText(text, {font, bold, size, minSize, wrap, pointOf(align)}, box);
}

std::optional<Box> Label::inkIn(Vec2 box) const {
    const TextLayout layout = layOut(box);
    Typeface& typeface = Typeface::get(font, bold);
    std::optional<Box> ink;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // Characters without ink, which would otherwise widen the bounds, are skipped.
        const std::optional<GlyphInk> drawn = typeface.ink(glyph.character);
        if (!drawn) continue;
        // Ink is measured per unit of text size, so it is scaled by the size the layout settled
        // on, which can be below `size`.
        const Box own{glyph.pen + drawn->min * layout.size, glyph.pen + drawn->max * layout.size};
        ink = ink ? ink->including(own.min).including(own.max) : own;
    }
    return ink;
}

}  // namespace engine
