/*
 * Collects the meshes to mark, coats them with overlay and flash in the scene itself, then paints
 * their silhouettes into a mask from which one screen pass draws outlines and halos. Real frames
 * and the rehearsal both go through drawMarks. The coats must come first: drawCoats puts the coat
 * program in use and sets its view uniforms, which the mask's draws then rely on.
 */
#include "engine/render/HighlightPass.h"

#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {

using Mark = HighlightPass::Mark;

// Pixels of a picture this high; they scale with it.
constexpr float kReferenceHeight = 720.0f;
constexpr Vec2 kOutlinePixels{1.8f, 4.0f};  // from the finest to the boldest
constexpr Vec2 kHaloPixels{2.0f, 5.0f};
constexpr float kRimPerInnerGlow = 0.12f;
constexpr float kLayerOutlineWidth = 0.1f;

// Orange (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
Vec4 premultiplied(Color color) {
    return Vec4(color.rgb(), 1.0f) * color.a;
}

std::vector<Mark> findMarks(const RenderScene& scene, const View& view, LayerMask outlinedLayers,
                            Geometry& geometry) {
    std::vector<Mark> marks;
    const Frustum frustum(view.viewProjection);
    const auto add = [&](const MeshRenderer& renderer, Mark mark) {
        if (!renderer.isRunning() || !renderer.model || !view.layers.contains(renderer.object().layer()))
            return;
        mark.item = geometry.itemOf(renderer, view);
        // An item whose presence is below 1 gets no mark at all, nor does one outside the view.
        if (mark.item.presence >= 1.0f && frustum.touches(mark.item.bounds)) marks.push_back(mark);
    };
    for (const Highlight* highlight : scene.highlights) {
        Mark mark{.flash = highlight->currentFlash(), .seeThrough = highlight->seeThrough};
        if (highlight->highlighted) {
            mark.outline = highlight->color;
            mark.width = highlight->outlineWidth;
            mark.glow = highlight->glow;
            mark.innerGlow = highlight->innerGlow;
            mark.overlay = highlight->overlayColor.withAlpha(highlight->overlay);
        } else if (mark.flash.a <= 0.0f) {
            // A highlight that is switched off still gets a mark while its flash is visible.
            continue;
        }
        for (const Ref<MeshRenderer>& renderer : highlight->object().getAllInChildren<MeshRenderer>())
            add(*renderer, mark);
    }
    if (outlinedLayers == LayerMask{}) return marks;
    // A mesh that is also under a Highlight gets a second mark here, later in the list and so
    // drawn later.
    for (const MeshRenderer* renderer : scene.meshes)
        if (outlinedLayers.contains(renderer->object().layer()))
            add(*renderer, {.outline = renderer->tint, .width = kLayerOutlineWidth, .seeThrough = true});
    return marks;
}

/// The pixels that a box may cover, in x and y.
Bounds onScreen(const Bounds& bounds, const View& view) {
    Bounds pixels;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = view.viewProjection * Vec4(bounds.corner(corner), 1.0f);
        // Dividing by a w that is zero or negative would give a false position, so a box reaching
        // behind the eye counts as covering the whole view.
        if (clip.w <= 0.0f) return {kZero, Vec3(view.size, 0)};
        // In a view 1280 wide, x = 0.5 after the division becomes 0.75 and then pixel 960.
        pixels.add(
            Vec3((glm::clamp(Vec2(clip) / clip.w, -1.0f, 1.0f) * 0.5f + 0.5f) * Vec2(view.size), 0.0f));
    }
    return pixels;
}

}  // namespace

HighlightPass::HighlightPass(const Assets& assets)
    : coat_(assets, "silhouette", "coat"), outline_(assets, "screen", "outline") {}

void HighlightPass::draw(const RenderScene& scene, const View& view, LayerMask outlinedLayers,
                         Geometry& geometry, const FrameTargets& targets) {
    drawMarks(findMarks(scene, view, outlinedLayers, geometry), view, targets);
}

void HighlightPass::rehearse(const DrawItem& item, const View& view, const FrameTargets& targets) {
    // The white flash gets the coat drawn, and the width keeps the mark from being erased before
    // the outlines.
    drawMarks({{.item = item, .width = 1.0f, .flash = colors::white}}, view, targets);
}

void HighlightPass::drawMarks(std::vector<Mark> marks, const View& view, const FrameTargets& targets) {
    if (marks.empty()) return;
    targets.withDepth.bind();
    // A batch and its member drawn alone do not round their depths alike.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the coats towards the eye, so a mesh is not hidden by its own depth.
    // The mask's tested draws need this too, so it stays on until the end.
    glPolygonOffset(-1.0f, -16.0f);
    drawCoats(marks, view);
    // Marks with only an overlay, flash or inner glow are done by now; if no others remain, the
    // mask is skipped.
    std::erase_if(marks, [](const Mark& mark) { return mark.width <= 0.0f && mark.glow <= 0.0f; });
    if (!marks.empty()) drawOutlines(marks, view, targets);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void HighlightPass::drawCoat(const DrawItem& item, Vec4 premultiplied, Vec3 rim, gl::Blend blend,
                             bool seeThrough) const {
    gl::apply({blend, seeThrough ? gl::Depth::Off : gl::Depth::Test, true});
    coat_.set("uColor", premultiplied);
    coat_.set("uRim", rim);
    item.draw(coat_, 0, item.solidIndices + item.clearIndices);
}

void HighlightPass::drawCoats(std::span<const Mark> marks, const View& view) const {
    coat_.use();
    coat_.set("uViewProjection", view.viewProjection);
    coat_.set("uEye", view.eye());
    for (const Mark& mark : marks) {
        if (mark.overlay.a > 0.0f || mark.innerGlow > 0.0f) {
            // With an overlay alpha of 0 the rim still adds light, as premultiplied blending
            // allows. An inner glow of 5 gives 0.6 of the outline's colour.
            drawCoat(mark.item, premultiplied(mark.overlay),
                     mark.outline.rgb() * (mark.innerGlow * kRimPerInnerGlow), gl::Blend::Premultiplied,
                     false);
        }
        if (mark.flash.a > 0.0f) {
            const Vec4 flash = premultiplied(mark.flash);
            drawCoat(mark.item, flash, Vec3(flash) * 2.0f, gl::Blend::Premultiplied, false);
        }
    }
}

void HighlightPass::drawOutlines(std::span<const Mark> marks, const View& view, const FrameTargets& targets) {
    // The mask's alpha covers whole silhouettes and its colour only what is to be outlined, so that no line
    // runs along whatever stands in front.
    if (!mask_) mask_.emplace(targets.depth);
    mask_->framebuffer.bind();
    // This comes before the clear, which a leftover scissor or colour mask would limit. Only
    // colour is cleared, as the draws below still test depth.
    gl::apply({});
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // All black silhouettes go in before any colour: one drawn later would wipe out the colour of
    // a mark it overlaps.
    for (const Mark& mark : marks)
        if (!mark.seeThrough) drawCoat(mark.item, colors::black.rgba(), kZero, gl::Blend::Off, true);
    Bounds covered;
    float width = 0.0f;
    float glow = 0.0f;
    for (const Mark& mark : marks) {
        drawCoat(mark.item, Vec4(mark.outline.rgb(), 1.0f), kZero, gl::Blend::Off, mark.seeThrough);
        covered.add(onScreen(mark.item.bounds, view));
        // One screen pass serves all marks, so the widest line and strongest glow apply to each of
        // them.
        width = std::max(width, mark.width);
        glow = std::max(glow, mark.glow);
    }

    const float scale = static_cast<float>(view.size.y) / kReferenceHeight;
    // Width 0.1 gives 2.02 pixels at height 720 and 4.04 at 1440; small pictures keep at least one
    // pixel.
    const float line = std::max(Lerp(kOutlinePixels.x, kOutlinePixels.y, width) * scale, 1.0f);
    // Measured from the silhouette, so it includes the line and equals it when nothing glows.
    const float halo = line + (glow > 0.0f ? Lerp(kHaloPixels.x, kHaloPixels.y, glow) * scale : 0.0f);
    const glm::ivec2 low = floor(Vec2(covered.low) - halo - 1.0f);
    const glm::ivec2 high = ceil(Vec2(covered.high) + halo + 1.0f);
    targets.colorOnly.bind();
    gl::apply({.blend = gl::Blend::Premultiplied});
    // Must follow apply(), which switches the scissor test off.
    gl::scissor(low, high);
    outline_.use();
    outline_.set("uMask", 0, mask_->texture);
    // Pixels become fractions of the view, separately for x and y.
    outline_.set("uLine", line / Vec2(view.size));
    outline_.set("uHalo", halo / Vec2(view.size));
    gl::drawScreen();
}

}  // namespace engine
