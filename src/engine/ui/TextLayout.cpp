/*
 * Lays out UTF-8 text in a box: decodes it into letters, breaks them into lines and places the
 * glyphs. Advances are in ems, so layOutText() measures the letters once and, for each smaller
 * size, only breaks the lines again in a roomier box. Lines are spans into its vector of letters,
 * which must stay unchanged while a paragraph is in use.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>

#include "engine/ui/Typeface.h"

namespace engine {
namespace {

// In ems. Capitals and Han characters share their optical centre, so every script centres alike.
constexpr float kLinePitch = 1.3f;
constexpr float kLineBody = 1.0f;
constexpr float kBaselineBelowTop = 0.87f;
constexpr float kMissingAdvance = 1.0f;

constexpr float kShrinkStep = 1.0f;
// Ems added to the room, so that text that just fits is not broken by rounding.
constexpr float kTolerance = 0.01f;
constexpr char32_t kNotACharacter = 0xFFFF;

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー）」』】〉》々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)%";
constexpr std::u32string_view kNeverLast = U"（「『【〈《(";

struct Letter {
    char32_t character;
    float advance;  ///< ems
};

struct Line {
    std::span<const Letter> letters;
    float width = 0.0f;  ///< ems
};

struct Paragraph {
    std::vector<Line> lines;
    float width = 0.0f;  ///< ems
    bool splitsWord = false;

    // Three lines take 1 + 2 * 1.3 = 3.6 ems. There must be at least one line, which breakLines()
    // ensures even for no letters.
    float height() const { return kLineBody + kLinePitch * static_cast<float>(lines.size() - 1); }
};

/// Removes the first character from `utf8`.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    // The leading one bits give the length of the sequence: none for ASCII, three for 0xE3, whose
    // low four bits then start the character.
    const int length = std::countl_one(lead);
    utf8.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kNotACharacter;
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in place and read as the start of the next character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kNotACharacter;
        character = (character << 6) | (utf8.front() & 0x3Fu);
        utf8.remove_prefix(1);
    }
    return character;
}

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\u3000';
}

/// Kana, Han and their punctuation. Korean is written with blanks and breaks at them.
bool isWrittenWithoutBlanks(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// A break falls after a blank, not before it, so blanks stay at the end of a line, where addLine()
// trims them.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (isBlank(after)) return false;
    if (isBlank(before)) return true;
    return (isWrittenWithoutBlanks(before) || isWrittenWithoutBlanks(after)) &&
           kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

void addLine(Paragraph& paragraph, std::span<const Letter> letters) {
    while (!letters.empty() && isBlank(letters.back().character)) letters = letters.first(letters.size() - 1);
    Line line{letters};
    for (const Letter& letter : letters) line.width += letter.advance;
    paragraph.width = std::max(paragraph.width, line.width);
    paragraph.lines.push_back(line);
}

// Fills each line greedily. With advances of 0.5 and a width of 1.6, "ab cd" passes the limit at
// "c", goes back to the break before it and gives "ab" and "cd". A blank may go past the limit
// without starting a new line.
Paragraph breakLines(std::span<const Letter> letters, float maxWidth) {
    Paragraph paragraph;
    std::size_t start = 0;
    std::size_t lastBreak = 0;
    float width = 0.0f;
    for (std::size_t i = 0; i < letters.size();) {
        const Letter& letter = letters[i];
        if (i > start && mayBreakBetween(letters[i - 1].character, letter.character)) lastBreak = i;
        width += letter.advance;
        if (letter.character == U'\n') {
            addLine(paragraph, letters.subspan(start, i - start));
            ++i;
        } else if (width > maxWidth && i > start && !isBlank(letter.character)) {
            // No break since the start of the line means that a word is cut at this letter. As i >
            // start, the line still has a letter and the loop advances.
            paragraph.splitsWord |= lastBreak == start;
            if (lastBreak > start) i = lastBreak;
            addLine(paragraph, letters.subspan(start, i - start));
        } else {
            ++i;
            continue;
        }
        start = lastBreak = i;
        width = 0.0f;
    }
    // The rest is a line even when empty, so a final newline counts as one more.
    addLine(paragraph, letters.subspan(start));
    return paragraph;
}

// An alignment of 0 is left and bottom, 1 is right and top. Baselines count up from the bottom of
// the box, so each next line is lower. If the text is too big, the spare room is negative and it
// sticks out by the same shares.
void placeGlyphs(TextLayout& layout, const Paragraph& paragraph, glm::vec2 alignment, glm::vec2 box) {
    const float spareHeight = box.y - paragraph.height() * layout.size;
    float baseline = box.y - spareHeight * (1.0f - alignment.y) - kBaselineBelowTop * layout.size;
    for (const Line& line : paragraph.lines) {
        float x = (box.x - line.width * layout.size) * alignment.x;
        for (const Letter& letter : line.letters) {
            if (!isBlank(letter.character)) layout.glyphs.push_back({letter.character, {x, baseline}});
            x += letter.advance * layout.size;
        }
        baseline -= kLinePitch * layout.size;
    }
}

}  // namespace

TextLayout layOutText(std::string_view utf8, const TextStyle& style, glm::vec2 box) {
    TextLayout layout;
    if (utf8.empty()) return layout;

    Typeface& typeface = Typeface::get(style.font, style.bold);
    std::vector<Letter> letters;
    while (!utf8.empty()) {
        const char32_t character = takeCharacter(utf8);
        // A newline needs no glyph, so it must not count as a missing one.
        const std::optional<float> advance = character == U'\n' ? 0.0f : typeface.advance(character);
        layout.lacksGlyphs |= !advance;
        letters.push_back({character, advance.value_or(kMissingAdvance)});
    }

    // At least one step, so that shrinking cannot reach 0, by which the box is divided.
    const float minSize = std::max(std::min(style.minSize, style.size), kShrinkStep);
    Paragraph paragraph;
    // From 20 with a minimum of 17.5 it tries 20, 19, 18 and 17.5. A cut word is also a reason to
    // shrink, but at the smallest size it is accepted and does not count as overflow.
    for (layout.size = style.size;; layout.size = std::max(layout.size - kShrinkStep, minSize)) {
        const glm::vec2 room = box / layout.size + kTolerance;
        paragraph = breakLines(letters, style.wrap ? room.x : std::numeric_limits<float>::max());
        layout.overflows = paragraph.width > room.x || paragraph.height() > room.y;
        if ((!layout.overflows && !paragraph.splitsWord) || layout.size <= minSize) break;
    }
    layout.width = paragraph.width * layout.size;
    layout.lineCount = static_cast<int>(paragraph.lines.size());
    placeGlyphs(layout, paragraph, style.alignment, box);
    return layout;
}

}  // namespace engine
