/*
 * Rasterises a character when it is first asked for and keeps its texels and metrics until the
 * atlas is cleared. Cells fill a shelf from left to right, and the next shelf starts below the
 * tallest cell so far. The renderer's copy follows through takeChanges.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/ui/Typeface.h"

namespace engine {
namespace {

/// Clear texels around each character, so that filtering never reads a neighbour.
constexpr int kBorder = 1;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::entry(Typeface& typeface, char32_t character, int pixelsPerEm,
                                           int phase) {
    // The reference returned stays good while other entries are added, as a map does not move its
    // nodes, but not past clearIfFull.
    auto [found, isNew] = entries_.try_emplace({character, pixelsPerEm, phase, &typeface});
    if (isNew) found->second = add(typeface, character, pixelsPerEm, phase);
    return found->second;
}

GlyphAtlas::Entry GlyphAtlas::add(Typeface& typeface, char32_t character, int pixelsPerEm, int phase) {
    const GlyphBitmap bitmap =
        typeface.rasterise(character, pixelsPerEm, static_cast<float>(phase) / kPhases);
    const glm::ivec2 cell = bitmap.size + 2 * kBorder;
    // At x = 2040 a cell 12 wide would end at 2052, beyond 2048, so it opens a new shelf.
    if (cursor_.x + cell.x > kSide) cursor_ = {0, shelfBottom_};
    if (cursor_.y + cell.y > kSide || cell.x > kSide) {
        // The empty entry is kept too, so the character stays blank until clearIfFull.
        full_ = true;
        return {};
    }

    const glm::ivec2 corner = cursor_ + kBorder;
    for (std::ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
        std::copy_n(bitmap.coverage.begin() + row * bitmap.size.x, bitmap.size.x,
                    coverage_.begin() + (corner.y + row) * kSide + corner.x);
    }
    firstChangedRow_ = std::min(firstChangedRow_, cursor_.y);
    shelfBottom_ = std::max(shelfBottom_, cursor_.y + cell.y);
    cursor_.x += cell.x;
    return {corner, bitmap.size, bitmap.bearing};
}

bool GlyphAtlas::clearIfFull() {
    if (!full_) return false;
    *this = {};
    return true;
}

GlyphAtlas::Rows GlyphAtlas::takeChanges() {
    // Without changes `first` equals the shelf bottom, which leaves an empty span. The span points
    // into `coverage_`, so it must be used before the atlas is cleared.
    const int first = std::min(firstChangedRow_, shelfBottom_);
    firstChangedRow_ = kSide;
    const std::span<const std::uint8_t> used(coverage_.data(),
                                             static_cast<std::size_t>(shelfBottom_) * kSide);
    return {first, used.subspan(static_cast<std::size_t>(first) * kSide)};
}

}  // namespace engine
