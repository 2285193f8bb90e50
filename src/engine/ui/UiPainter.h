#pragma once

#include <optional>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {

class Ui;

/// The main camera, for what points into the scene or stands in it.
struct UiView {
    Mat4 view{1.0f};  ///< to x right, y up, z forward
    Mat4 projection{1.0f};
};

/// The whole interface of one frame.
struct UiPicture {
    struct WorldCanvas {
        Mat4 toWorld;  ///< from its canvas points
        DrawList list;
    };

    std::vector<WorldCanvas> world;  ///< the farthest first
    DrawList screen;
};

/// Decides what the interface looks like, without a graphics library: images and labels, the pressed and
/// pointed-at looks, scroll bars, key caps and edge pointers.
class UiPainter {
public:
    UiPicture paint(const Ui& ui, const std::optional<UiView>& view);
    /// Holds the glyphs of the last picture.
    GlyphAtlas& atlas() { return atlas_; }

private:
    std::vector<UiPicture::WorldCanvas> paintWorld(const Ui& ui, const UiView& view);
    DrawList paintScreen(const Ui& ui, const std::optional<UiView>& view);

    GlyphAtlas atlas_;
};

}  // namespace engine
