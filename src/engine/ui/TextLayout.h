#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Font.h"

namespace engine {

/// What a text is set in. Lengths are UI units.
struct TextStyle {
    Font font = Font::Latin;
    bool bold = false;
    float size = 24.0f;
    float minSize = 24.0f;  ///< how far it may shrink to fit
    bool wrap = true;
    glm::vec2 alignment{0.5f};  ///< where it sits in its box: 0 is left or bottom, 1 right or top

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    struct Glyph {
        char32_t character;
        glm::vec2 pen;  ///< on the baseline, from the box's bottom left corner
    };

    std::vector<Glyph> glyphs;  ///< without the blanks
    float size = 0.0f;          ///< after shrinking
    float width = 0.0f;         ///< of the longest line
    int lineCount = 0;
    bool overflows = false;    ///< too big for the box even at the smallest size
    bool lacksGlyphs = false;  ///< holds a character that the font cannot draw
};

/// Breaks lines at blanks, and between the characters of Japanese and Chinese. Shrinks the text until it
/// fits; a word is split only when shrinking is not enough.
TextLayout layOutText(std::string_view utf8, const TextStyle& style, glm::vec2 box);

}  // namespace engine
