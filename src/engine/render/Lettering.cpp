/*
 * Writes text as flat triangles, with letters drawn as pen strokes from a table instead of a font.
 * text() looks up each character's digit pairs, scales them from the glyph grid to the wanted
 * height and hands each pair of neighbouring points to addStroke(), which adds one bar to the
 * shape. Characters outside the table make text() throw, so canWrite() is the check to make first.
 */
#include <algorithm>
#include <cctype>
#include <map>

#include "engine/render/Shapes.h"

namespace engine::shapes {
namespace {

using glm::vec2;

constexpr vec2 kGlyphSize{4, 6};
// In grid units from one glyph's left edge to the next; it leaves 1.8 between glyphs that are 4
// wide.
constexpr float kAdvance = 5.8f;

/// Pen strokes on a grid of 4 by 6, as digit pairs x y. A blank lifts the pen.
const std::map<char, std::string_view> kGlyphs = {
    {' ', ""},
    {'A', "000516364540 0242"},
    {'B', "0333424130000636454433"},
    {'C', "4536160501103041"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "1030 2026 1636"},
    {'J', "4641301001"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645443303"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0600234046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "152620 1030"},
    {'2', "0516364544010040"},
    {'3', "05163645443323 334241301001"},
    {'4', "30360242"},
    {'5', "460604344341301001"},
    {'6', "36160501103041433404"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605031242"},
    {'-', "1333"},
    {'+', "0343 2125"},
    {'/', "1036"},
    {'.', "2020"},
    {':', "2121 2424"},
    {'!', "2622 2020"},
    {'?', "05163645442322 2020"},
    {'<', "250321 0343"},
    {'>', "254321 0343"},
    {'^', "042644 2026"},
};

// Small letters share the strokes of the capitals. The cast matters because toupper() is undefined
// for negative values.
char capital(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

/// A bar with pointed ends, which join their neighbours at any angle without a notch.
void addStroke(Shape& shape, vec2 from, vec2 to, float halfWidth) {
    // A stroke without length is a dot. Normalizing it would give NaN, so it takes x as its
    // direction and comes out as an octagon.
    const vec2 along = (from == to ? vec2(1, 0) : glm::normalize(to - from)) * halfWidth;
    const vec2 side(-along.y, along.x);
    constexpr float kTip = 0.42f;
    const auto first = static_cast<uint32_t>(shape.points.size());
    for (const vec2 p : {from + side - along * kTip, to + side + along * kTip, to + along + side * kTip,
                         to + along - side * kTip, to - side + along * kTip, from - side - along * kTip,
                         from - along - side * kTip, from - along + side * kTip})
        shape.points.push_back({{p, 0}, 0});
    // The eight corners form a convex outline, so a fan of six triangles from the first one fills
    // it.
    for (uint32_t i = first + 1; i + 1 < shape.points.size(); ++i)
        shape.triangles.push_back({{first, i, i + 1}, 0});
}

}  // namespace

bool canWrite(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return kGlyphs.contains(capital(c)); });
}

Shape text(std::string_view text, float height, float weight) {
    const float unit = height / kGlyphSize.y;
    // Centres the whole line on the origin. Two letters are 4 + 5.8 = 9.8 units wide, so the first
    // starts at x = -4.9, y = -3.
    vec2 corner = -0.5f * (kGlyphSize + vec2(kAdvance * (static_cast<float>(text.size()) - 1), 0));
    Shape shape;
    for (const char c : text) {
        const std::string_view pen = kGlyphs.at(capital(c));
        const auto point = [&](size_t i) { return (corner + vec2(pen[i] - '0', pen[i + 1] - '0')) * unit; };
        // Each point is joined to the next. At a blank the step is 3, past the last point and the
        // blank: in "0006 4046" i goes 0, 2, 5.
        for (size_t i = 0; i + 3 < pen.size(); i += pen[i + 2] == ' ' ? 3 : 2)
            if (pen[i + 2] != ' ') addStroke(shape, point(i), point(i + 2), 0.5f * weight * height);
        corner.x += kAdvance;
    }
    return shape;
}

}  // namespace engine::shapes
