/*
 * Checks how text is fitted into a box: where lines break in different scripts, how far the size
 * may shrink, and what is reported when text does not fit or cannot be drawn.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// With both sizes equal nothing can shrink, so breaking lines is the only way to fit.
constexpr TextStyle kFixed{.size = 20.0f, .minSize = 20.0f, .alignment = {0.0f, 1.0f}};

/// The first character of each line.
std::u32string lineStarts(const TextLayout& layout) {
    std::u32string starts;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // Relies on left alignment, where a line's first glyph has its pen at exactly 0.
        if (glyph.pen.x == 0.0f) starts += glyph.character;
    }
    return starts;
}

TEST(TextLayoutTest, BreaksLinesAsEachScriptDoes) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"Watch the fog rise", U"Wf"},
        {"one\ntwo", U"ot"},
        {"안개가 가득합니다", U"안가"},
        {"雾气已经充满整个楼层", U"雾满"},
        {"霧が満ちた。逃げろ", U"霧た"},  // a full stop never starts a line
        {"WWWWWWWW", U"WW"},
    };
    for (const auto& [text, starts] : cases) {
        const TextLayout layout = layOutText(text, kFixed, {101.0f, 200.0f});
        EXPECT_TRUE(lineStarts(layout) == starts) << text;
        EXPECT_FALSE(layout.overflows || layout.lacksGlyphs) << text;
    }
}

TEST(TextLayoutTest, ShrinksBeforeItSplitsAWordAndOnlyAsFarAsItMay) {
    const TextStyle style{.size = 30.0f, .minSize = 12.0f};
    EXPECT_EQ(layOutText("Shop", style, {150.0f, 100.0f}).size, 30.0f);

    const TextLayout shrunk = layOutText("Almacenamiento", style, {150.0f, 100.0f});
    EXPECT_EQ(shrunk.lineCount, 1);
    // The width ends between 140 and 150, so the text shrinks no further than the box demands.
    EXPECT_NEAR(shrunk.width, 145.0f, 5.0f);

    const TextLayout hopeless = layOutText("Almacenamiento", style, {30.0f, 20.0f});
    EXPECT_TRUE(hopeless.overflows);
    // Shrinking stops at the minimum, and the overflow is reported instead.
    EXPECT_EQ(hopeless.size, 12.0f);
}

TEST(TextLayoutTest, NoticesWhatItCannotDraw) {
    EXPECT_FALSE(layOutText("¿Añadir? 保存 저장 セーブ", kFixed, {900.0f, 40.0f}).lacksGlyphs);
    // An emoji, a three-byte character missing its last byte, and a lone continuation byte.
    for (const char* text : {"\U0001F9DF", "cut \xE4\xBF", "\x80"}) {
        EXPECT_TRUE(layOutText(text, kFixed, {900.0f, 40.0f}).lacksGlyphs);
    }
}

}  // namespace
}  // namespace engine
