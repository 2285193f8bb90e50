/*
 * Finds the Noto Sans CJK collections on disk, measures their characters in ems and draws them as
 * coverage bitmaps through FreeType. Typeface::get keeps one object per collection index and
 * weight, whose constructor locates the file and opens the face. Advances and ink bounds are read
 * in unscaled font units and cached per character, so the pixel size that rasterise sets on the
 * same face does not change them. Bitmaps are made anew on each call.
 */
#include "engine/ui/Typeface.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace engine {
namespace {

/// Where Debian, Arch and Fedora keep Noto Sans CJK.
constexpr std::array kFontFolders{"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk",
                                  "/usr/share/fonts/google-noto-sans-cjk-fonts"};
constexpr float kSubpixelsPerPixel = 64.0f;

std::filesystem::path findCollection(bool bold) {
    const std::string file = bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";
    for (const std::filesystem::path folder : kFontFolders) {
        if (exists(folder / file)) return folder / file;
    }
    throw std::runtime_error("the font " + file + " is not installed (package fonts-noto-cjk)");
}

// Latin uses the same face as Japanese, so in get() the two share one Typeface and its caches.
FT_Long indexInCollection(Font font) {
    switch (font) {
        case Font::Korean: return 1;
        case Font::Chinese: return 2;
        case Font::Latin:
        case Font::Japanese: break;
    }
    return 0;
}

}  // namespace

struct Typeface::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    // Closing the library also frees the faces opened from it, so the handle needs no call of its
    // own.
    ~Face() { FT_Done_FreeType(library); }
};

Typeface& Typeface::get(Font font, bool bold) {
    static std::map<std::pair<FT_Long, bool>, std::unique_ptr<Typeface>> opened;
    auto& typeface = opened[{indexInCollection(font), bold}];
    // If the constructor throws, the entry stays null and the next call tries again.
    if (!typeface) typeface.reset(new Typeface(font, bold));
    return *typeface;
}

Typeface::Typeface(Font font, bool bold) : face_(std::make_unique<Face>()) {
    const std::filesystem::path path = findCollection(bold);
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Face(face_->library, path.c_str(), indexInCollection(font), &face_->handle) != 0) {
        throw std::runtime_error("cannot read the font " + path.string());
    }
}

Typeface::~Typeface() = default;

std::optional<float> Typeface::advance(char32_t character) {
    // The new entry is empty and stays so on failure, so a missing character is looked up only
    // once.
    auto [entry, isNew] = advances_.try_emplace(character);
    if (!isNew) return entry->second;
    const FT_UInt glyph = FT_Get_Char_Index(face_->handle, character);
    FT_Fixed units = 0;
    if (glyph != 0 && FT_Get_Advance(face_->handle, glyph, FT_LOAD_NO_SCALE, &units) == 0) {
        // 500 font units in a face of 1000 per em give 0.5.
        entry->second = static_cast<float>(units) / static_cast<float>(face_->handle->units_per_EM);
    }
    return entry->second;
}

std::optional<GlyphInk> Typeface::ink(char32_t character) {
    auto [entry, isNew] = inks_.try_emplace(character);
    if (!isNew) return entry->second;
    FT_Face face = face_->handle;
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return entry->second;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    if (metrics.width == 0 || metrics.height == 0) return entry->second;
    const glm::vec2 topLeft{metrics.horiBearingX, metrics.horiBearingY};
    const glm::vec2 size{metrics.width, metrics.height};
    const auto unitsPerEm = static_cast<float>(face->units_per_EM);
    // The vertical bearing is the top edge, so the bottom is that less the height: 700 and 900 at
    // 1000 units per em give 0.7 and -0.2.
    entry->second = GlyphInk{glm::vec2(topLeft.x, topLeft.y - size.y) / unitsPerEm,
                             glm::vec2(topLeft.x + size.x, topLeft.y) / unitsPerEm};
    return entry->second;
}

GlyphBitmap Typeface::rasterise(char32_t character, int pixelsPerEm, float shift) {
    FT_Face face = face_->handle;
    // FreeType counts in 64ths of a pixel: a shift of 0.25 becomes 16.
    FT_Vector pen{static_cast<FT_Pos>(shift * kSubpixelsPerPixel), 0};
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm));
    FT_Set_Transform(face, nullptr, &pen);
    // Light hinting sharpens horizontal edges and leaves the widths as they were measured.
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap;
    bitmap.size = {source.width, source.rows};
    bitmap.bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top};
    for (std::ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
        // Goes row by row because the pitch may exceed the width; coverage holds no padding.
        std::copy_n(source.buffer + row * source.pitch, source.width, std::back_inserter(bitmap.coverage));
    }
    return bitmap;
}

}  // namespace engine
