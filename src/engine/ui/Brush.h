#pragma once

#include "engine/math/Color.h"
#include "engine/ui/DrawList.h"

namespace engine {

class GlyphAtlas;
class Image;
class Label;

/// Turns images and labels into the triangles of a draw list. Fills and clipping cut the triangles
/// themselves, so they never split a batch.
class Brush {
public:
    /// Where a canvas point is no pixel, `pixelsPerPoint` says how finely to draw texts and icons.
    Brush(DrawList& list, GlyphAtlas& atlas, float pixelsPerPoint = 1.0f)
        : list_(list), atlas_(atlas), pixelsPerPoint_(pixelsPerPoint) {}

    /// `lift` brightens a shape, 0..1.
    void draw(const Image& image, const Placement& placement, float lift = 0.0f);
    void draw(const Label& label, const Placement& placement);

private:
    void drawShape(const Image& image, const Placement& placement, float lift);
    void drawSprite(const Image& image, const Placement& placement);

    DrawList& list_;
    GlyphAtlas& atlas_;
    float pixelsPerPoint_;
};

}  // namespace engine
