#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Font.h"
#include "engine/ui/Layout.h"

namespace engine {

struct TextLayout;

/// A text in its element's rectangle. It wraps, also in scripts without blanks, and shrinks until it fits.
/// It takes no taps.
///
///     Label: {text: Storage, size: 30, bold: true, align: left, color: uiText}
class Label : public Component {
public:
    std::string text;  ///< UTF-8; a line feed starts a new line
    Font font = Font::Latin;
    Color color;
    float size = 24.0f;     ///< UI units
    float minSize = 13.0f;  ///< it shrinks no further
    bool bold = false;
    bool wrap = true;
    bool shadow = false;  ///< for a text that stands straight on the scene
    Anchor align = Anchor::Center;
    FIELDS(text, font, color, size, minSize, bold, wrap, shadow, align)

    /// The text as it is set in a rectangle of that size.
    TextLayout layOut(Vec2 box) const;
    /// The bounds of the ink that its glyphs leave in a rectangle of that size, in its local points; empty
    /// if they leave none.
    std::optional<Box> inkIn(Vec2 box) const;
};

}  // namespace engine
