#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Font.h"

namespace engine {

/// One character as coverage bytes, top row first.
struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 bearing{0};  ///< pixels from the pen on the baseline to the top left corner, y up
    std::vector<std::uint8_t> coverage;
};

/// Where a character puts ink, in ems from the pen on the baseline, y up.
struct GlyphInk {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

/// One weight of one font. Measures are unhinted, so a text breaks alike at every screen size.
class Typeface {
public:
    /// Opens the face on first use and keeps it for the process. Throws if the font is not installed.
    static Typeface& get(Font font, bool bold);
    ~Typeface();

    /// How far the pen moves, in ems; empty if the face has no such character.
    std::optional<float> advance(char32_t character);
    /// The bounds of the character's outline; empty if it draws nothing or the face has no such character.
    std::optional<GlyphInk> ink(char32_t character);
    /// `shift` is the fraction of a pixel by which the pen lies right of a pixel boundary.
    GlyphBitmap rasterise(char32_t character, int pixelsPerEm, float shift);

private:
    struct Face;
    Typeface(Font font, bool bold);

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, std::optional<float>> advances_;
    std::unordered_map<char32_t, std::optional<GlyphInk>> inks_;
};

}  // namespace engine
