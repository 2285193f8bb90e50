#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Typeface;

/// The characters drawn so far, each at its size on screen, packed in shelves into one square of coverage
/// bytes that the renderer keeps as a texture.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;
    /// A character is kept in this many horizontal positions within a pixel, for even spacing.
    static constexpr int kPhases = 3;

    struct Entry {
        glm::ivec2 corner{0};  ///< top left, in texels
        glm::ivec2 size{0};    ///< zero if it draws nothing or found no room
        glm::ivec2 bearing{0};
    };
    struct Rows {
        int first = 0;
        std::span<const std::uint8_t> coverage;
    };

    const Entry& entry(Typeface& typeface, char32_t character, int pixelsPerEm, int phase);
    /// Starts afresh if a character found no room. Whatever was laid out with the old entries is then void.
    bool clearIfFull();
    /// The rows that changed since the last call.
    Rows takeChanges();

private:
    Entry add(Typeface& typeface, char32_t character, int pixelsPerEm, int phase);

    std::map<std::tuple<char32_t, int, int, const Typeface*>, Entry> entries_;
    std::vector<std::uint8_t> coverage_ = std::vector<std::uint8_t>(std::size_t{kSide} * kSide);
    glm::ivec2 cursor_{0};
    int shelfBottom_ = 0;
    int firstChangedRow_ = kSide;
    bool full_ = false;
};

}  // namespace engine
