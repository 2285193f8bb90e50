/*
 * Turns images and labels into clipped, coloured triangles and adds them to the draw list. Shapes
 * start as convex polygons in local coordinates; fills and the clip rectangle cut them down by
 * half-planes, and what is left is split into a fan and moved to the canvas. Colours are
 * premultiplied by alpha before they are blended or packed. Shape vertices carry the size, corner
 * radius, outline and shading of the whole shape, whereas sprites and glyphs carry texture
 * coordinates.
 */
#include "engine/ui/Brush.h"

#include <algorithm>

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Typeface.h"

namespace engine {
namespace {

/// UI units round a shape in which its edge fades out.
constexpr float kFringe = 1.0f;
constexpr float kShadowOpacity = 0.4f;
/// Further out than any corner, in halves of the shape's size.
constexpr float kNoRim = 1000.0f;
constexpr Vec2 kTextShadowOffset{1.0f, -1.5f};
constexpr float kTextShadowOpacity = 0.75f;

/// Convex, in an element's local points.
using Polygon = std::vector<Vec2>;

Polygon polygonOf(const Box& box) {
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

/// Keeps the part where `depthOf`, which must be linear, is not negative.
template <class DepthOf>
void cut(Polygon& polygon, DepthOf depthOf) {
    if (std::ranges::all_of(polygon, [&](Vec2 point) { return depthOf(point) >= 0.0f; })) return;
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float a = depthOf(from);
        const float b = depthOf(to);
        if (a >= 0.0f) kept.push_back(from);
        // An edge that changes sides gets a point where the depth is zero: with depths 3 and -1
        // that is 3/4 of the way along. Just one of the two is negative, so the divisor is not
        // zero.
        if ((a < 0.0f) != (b < 0.0f)) kept.push_back(mix(from, to, a / (a - b)));
    }
    polygon = std::move(kept);
}

/// Keeps the half that lies clockwise of a clock hand at `turns` (or with a negative `side`, the other).
void cutAtHand(Polygon& polygon, Vec2 middle, float turns, float side) {
    const float angle = 2.0f * kPi * turns;
    // The direction at right angles to the hand. At 0 turns it is (1, 0), which keeps the right
    // half; at 0.25 it is (0, -1), which keeps the lower half.
    const Vec2 clockwise{std::cos(angle), -std::sin(angle)};
    cut(polygon, [&](Vec2 point) { return side * dot(point - middle, clockwise); });
}

/// The filled share of `whole`, which covers `box` and perhaps a margin.
std::vector<Polygon> filledParts(const Image& image, const Box& box, Polygon whole) {
    using enum Image::FillFrom;
    if (image.fill >= 1.0f) return {std::move(whole)};
    if (image.fillFrom != Radial) {
        const int axis = image.fillFrom == Left || image.fillFrom == Right ? 0 : 1;
        const bool fromLow = image.fillFrom == Left || image.fillFrom == Bottom;
        cut(whole, [&](Vec2 point) {
            // Depth is the filled length minus the distance from the starting edge: 0.25 of a 200
            // wide box from the left keeps x up to 50. The margin before that edge stays.
            return image.fill * box.size()[axis] - (fromLow ? point - box.min : box.max - point)[axis];
        });
        return {std::move(whole)};
    }

    // More than half a turn is not convex.
    std::vector<Polygon> wedges;
    // Each pass covers half a turn. A fill of 0.7 gives the whole right half, then the left half
    // cut at the hand, from 0.5 to 0.7.
    for (const float start : {0.0f, 0.5f}) {
        if (image.fill <= start) break;
        Polygon& wedge = wedges.emplace_back(whole);
        cutAtHand(wedge, box.center(), start, 1.0f);
        if (image.fill < start + 0.5f) cutAtHand(wedge, box.center(), image.fill, -1.0f);
    }
    return wedges;
}

/// Clips the polygon and appends it as triangles; `vertexAt` gives all but the position of a local point.
template <class VertexAt>
void triangulate(Polygon polygon, const Placement& placement, std::vector<UiVertex>& triangles,
                 VertexAt vertexAt) {
    // The clip rectangle lies along the canvas axes, so depths are measured after toCanvas(); that
    // transform must keep lines straight and evenly divided for cut() to hold.
    for (const int axis : {0, 1}) {
        cut(polygon, [&](Vec2 point) { return placement.toCanvas(point)[axis] - placement.clip.min[axis]; });
        cut(polygon, [&](Vec2 point) { return placement.clip.max[axis] - placement.toCanvas(point)[axis]; });
    }
    // A fan from the first point, which needs a convex polygon: four points give two triangles,
    // fewer than three give none.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        for (const Vec2 point : {polygon[0], polygon[i - 1], polygon[i]}) {
            triangles.push_back(vertexAt(point));
            triangles.back().position = placement.toCanvas(point);
        }
    }
}

Vec4 premultiplied(Color color) {
    color = color.saturated();
    return {color.rgb() * color.a, color.a};
}

PackedColor pack(Vec4 color) {
    return round(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
}

// Alpha rises along with the colour: half-opaque black lifted by 0.25 becomes 0.25 grey with alpha
// 0.625.
Vec4 lifted(Vec4 color, float lift) {
    return mix(color, Vec4(1.0f), lift);
}

/// Where a local point lies in a picture that covers `box`, from the picture's top left.
Vec2 uvIn(const Box& box, Vec2 point) {
    return Vec2(point.x - box.min.x, box.max.y - point.y) / box.size();
}

/// The image's tinted paint at a point of `box`; for a radial gradient, that of its middle.
Vec4 paintAt(const Image& image, const Box& box, Vec2 point) {
    const Color tint = image.color.saturated();
    const Vec4 from = premultiplied(image.paint * tint);
    if (!image.paintTo || image.gradient == Image::Gradient::Radial) return from;
    const Vec2 uv = uvIn(box, point);
    // Blending premultiplied colours keeps the hue of a clear end from showing. Points in the
    // margin lie outside the box, so the share is clamped.
    return mix(from, premultiplied(*image.paintTo * tint),
               saturate(image.gradient == Image::Gradient::Vertical ? uv.y : uv.x));
}

bool isClear(const Image& image) {
    const bool outlined = image.outline > 0.0f && image.outlineColor.a > 0.0f;
    const bool painted = image.paint.a > 0.0f || (image.paintTo && image.paintTo->a > 0.0f);
    // A shadow alone is not enough: with no visible paint or outline, nothing is drawn.
    return image.color.a <= 0.0f || !(painted || outlined);
}

}  // namespace

void Brush::draw(const Image& image, const Placement& placement, float lift) {
    const bool hasArea = placement.size.x > 0.0f && placement.size.y > 0.0f;
    if (!hasArea || image.fill <= 0.0f || isClear(image) || !placement.bounds().overlaps(placement.clip))
        return;
    if (image.sprite) {
        drawSprite(image, placement);
    } else {
        drawShape(image, placement, lift);
    }
}

void Brush::drawShape(const Image& image, const Placement& placement, float lift) {
    const Box box{Vec2(0.0f), placement.size};
    const Vec2 half = box.center();
    const Color tint = image.color.saturated();
    const bool hasRim = image.paintTo && image.gradient == Image::Gradient::Radial;

    UiVertex common;
    common.rimColor = pack(lifted(premultiplied(image.paintTo.value_or(image.paint) * tint), lift));
    common.outlineColor = pack(lifted(premultiplied(image.outlineColor * tint), lift));
    // The radius stops at half the shorter side: 30 on a 100 by 40 shape becomes 20.
    common.shape = {half, std::min({image.radius, half.x, half.y}), image.outline};
    common.shading = {hasRim ? image.gradientStart : kNoRim, std::max(image.shadow, kFringe),
                      image.shadow > 0.0f ? kShadowOpacity * tint.a : 0.0f};

    const float reach = common.shading.y;
    std::vector<UiVertex> triangles;
    // The polygon is larger than the shape on every side, which leaves room for the fading edge
    // and the shadow.
    for (Polygon& part : filledParts(image, box, polygonOf({box.min - reach, box.max + reach}))) {
        triangulate(std::move(part), placement, triangles, [&](Vec2 point) {
            UiVertex vertex = common;
            vertex.uv = point - half;
            vertex.color = pack(lifted(paintAt(image, box, point), lift));
            return vertex;
        });
    }
    list_.add({}, triangles);
}

void Brush::drawSprite(const Image& image, const Placement& placement) {
    Box box{Vec2(0.0f), placement.size};
    // Other sprites keep a centred square: in 200 by 100 it spans x from 50 to 150.
    if (image.sprite.kind != Sprite::Kind::Camera) {
        const float halfSide = std::min(box.max.x, box.max.y) / 2.0f;
        box = {box.center() - halfSide, box.center() + halfSide};
    }

    std::vector<UiVertex> triangles;
    for (Polygon& part : filledParts(image, box, polygonOf(box))) {
        triangulate(std::move(part), placement, triangles, [&](Vec2 point) {
            // Counted from the bottom left, unlike uvIn(), which counts from the top.
            return UiVertex{.uv = (point - box.min) / box.size(), .color = pack(paintAt(image, box, point))};
        });
    }
    const int pixels = static_cast<int>(std::ceil(box.size().x * placement.scale() * pixelsPerPoint_));
    list_.add({UiMaterial::Kind::Sprite, image.sprite, pixels}, triangles);
}

void Brush::draw(const Label& label, const Placement& placement) {
    if (label.text.empty() || label.color.a <= 0.0f || !placement.bounds().overlaps(placement.clip)) return;
    const TextLayout text = label.layOut(placement.size);
    const float pixelsPerUnit = placement.scale() * pixelsPerPoint_;
    const int pixelsPerEm = static_cast<int>(std::lround(text.size * pixelsPerUnit));
    if (pixelsPerEm < 1) return;

    // Pens are snapped to the screen's pixels, which an upright text's own grid is in step with.
    const Vec2 origin = placement.toCanvas(Vec2(0.0f)) * pixelsPerPoint_;
    Typeface& typeface = Typeface::get(label.font, label.bold);
    std::vector<UiVertex> triangles;
    const auto write = [&](Vec2 offset, Color color) {
        const PackedColor packed = pack(premultiplied(color));
        for (const TextLayout::Glyph& glyph : text.glyphs) {
            const Vec2 pen = origin + (glyph.pen + offset) * pixelsPerUnit;
            // Glyphs sit on whole pixels; the fraction lost in x picks one of kPhases variants,
            // while y is simply rounded.
            const Vec2 pixel{std::floor(pen.x), std::round(pen.y)};
            const int phase = static_cast<int>((pen.x - pixel.x) * GlyphAtlas::kPhases);
            const GlyphAtlas::Entry& entry = atlas_.entry(typeface, glyph.character, pixelsPerEm, phase);
            // A glyph without area, such as a space, has nothing to draw and would make uvIn()
            // divide by zero.
            if (entry.size.x == 0) continue;

            // Back from pixels to local units, because triangulate() applies the placement again.
            // The vertical bearing is the glyph's top, so its height is taken off to reach the
            // bottom.
            const Vec2 corner = pixel - origin + Vec2(entry.bearing.x, entry.bearing.y - entry.size.y);
            const Box box{corner / pixelsPerUnit, (corner + Vec2(entry.size)) / pixelsPerUnit};
            triangulate(polygonOf(box), placement, triangles, [&](Vec2 point) {
                const Vec2 texel = Vec2(entry.corner) + uvIn(box, point) * Vec2(entry.size);
                return UiVertex{.uv = texel / static_cast<float>(GlyphAtlas::kSide), .color = packed};
            });
        }
    };
    // Written first so that the text covers it; its opacity follows the label's, so both fade
    // together.
    if (label.shadow)
        write(kTextShadowOffset, colors::black.withAlpha(kTextShadowOpacity * saturate(label.color.a)));
    write(Vec2(0.0f), label.color);
    list_.add({UiMaterial::Kind::Glyphs}, triangles);
}

}  // namespace engine
