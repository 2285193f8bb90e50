/*
 * Turns the laid-out elements of the interface into draw lists, one for each outermost world
 * canvas and one for the screen. Both paths lay out their elements and hand them to a Brush, which
 * shares the painter's glyph atlas. On the screen, edge pointers go in first, then the elements
 * from bottom to top, with each scroll thumb and key cap held back until its element's descendants
 * are drawn. Since all lists depend on the same atlas, paint() repeats the whole picture if the
 * atlas had to be cleared.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EdgePointer.h"
#include "engine/ui/Hotkey.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyCap.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr float kPressedLift = 0.22f;
constexpr float kPointedAtLift = 0.07f;
constexpr float kWorldPixelsPerUnit = 1.5f;

// Lengths are UI units.
constexpr float kPointerBob = 10.0f;
// The bob uses the absolute sine, so it repeats every pi / 4, or about 0.79 seconds.
constexpr float kPointerBobRate = 4.0f;  // radians a second

constexpr float kThumbWidth = 4.0f;
constexpr float kShortestThumb = 24.0f;
constexpr Color kThumbColor{1.0f, 1.0f, 1.0f, 0.35f};

constexpr float kCapRadius = 5.0f;
constexpr float kCapIconInset = 2.0f;
constexpr Color kCapColor{0.05f, 0.09f, 0.11f, 0.8f};
constexpr Color kCapInk{0.8f, 0.86f, 0.88f};

template <class T>
const T* running(const Object& object) {
    const Ref<T> component = object.get<T>();
    return component && component->isRunning() ? component.get() : nullptr;
}

/// A rectangle given in the local points of another.
Placement partOf(const Placement& whole, Vec2 corner, Vec2 size) {
    Placement part{whole.transform, size, whole.clip};
    // Only the origin moves; the axes stay, so the part turns and scales with the whole and keeps
    // its clip.
    part.transform[2] = Vec3(whole.toCanvas(corner), 1.0f);
    return part;
}

void drawPlate(Brush& brush, const Placement& placement, Color color, float radius) {
    Image plate;
    plate.paint = color;
    plate.radius = radius;
    brush.draw(plate, placement);
}

void drawSprite(Brush& brush, const Placement& placement, const Sprite& sprite, Color color) {
    Image picture;
    picture.sprite = sprite;
    picture.color = color;
    brush.draw(picture, placement);
}

// The label goes over the image of the same element, and only the image takes the lift.
void drawContents(Brush& brush, const Element& element, float lift) {
    if (const auto* image = running<Image>(*element.object)) brush.draw(*image, element.placement, lift);
    if (const auto* label = running<Label>(*element.object)) brush.draw(*label, element.placement);
}

void drawThumb(Brush& brush, const ScrollView& view, const Placement& placement) {
    const float range = view.range();
    if (range <= 0.0f) return;
    const bool vertical = view.direction == Direction::Vertical;
    const float track = vertical ? placement.size.y : placement.size.x;
    // The thumb's share of the track is the visible share of the content: a track of 200 with a
    // range of 300 gives 200 * 200 / 500 = 80.
    const float length = std::max(track * track / (track + range), kShortestThumb);
    const float start = (track - length) * saturate(view.offset() / range);
    // Local y runs up while an offset of 0 puts the thumb at the top, hence the subtraction. With
    // that thumb of 80 and an offset of 150, start is 60 and the lower edge lies at 200 - 60 - 80
    // = 60.
    const Placement thumb = vertical
                                ? partOf(placement, {placement.size.x - kThumbWidth, track - start - length},
                                         {kThumbWidth, length})
                                : partOf(placement, {start, 0.0f}, {length, kThumbWidth});
    drawPlate(brush, thumb, kThumbColor, kThumbWidth);
}

void drawKeyCap(Brush& brush, const Hotkey& hotkey, const Placement& placement) {
    KeyCap cap(hotkey, placement);
    if (cap.caption.text.empty()) return;
    drawPlate(brush, cap.plate, kCapColor, kCapRadius);
    if (cap.icon.empty()) {
        cap.caption.color = kCapInk;
        brush.draw(cap.caption, cap.plate);
    } else {
        drawSprite(brush, partOf(cap.plate, Vec2(kCapIconInset), cap.plate.size - 2.0f * kCapIconInset),
                   {Sprite::Kind::Icon, cap.icon}, kCapInk);
    }
}

void drawEdgePointer(Brush& brush, const EdgePointer& pointer, const UiView& view, glm::ivec2 screenSize) {
    const float scale = pixelsPerUnit(screenSize);
    const Vec2 middle = Vec2(screenSize) / 2.0f;
    // Draws the sprite centred on a point given in pixels from the screen's middle, turned so that
    // its top faces `toward`, which has length 1.
    const auto drawArrow = [&](Vec2 toward, Vec2 pixelsFromMiddle) {
        const Vec2 up = toward * scale;
        // The first column is `up` turned a quarter clockwise, so a direction of (0, 1) leaves the
        // sprite upright.
        const Placement tip{{Vec3(up.y, -up.x, 0.0f), Vec3(up, 0.0f), Vec3(middle + pixelsFromMiddle, 1.0f)}};
        drawSprite(brush, partOf(tip, Vec2(-pointer.size / 2.0f), Vec2(pointer.size)), pointer.sprite,
                   pointer.color);
    };

    const Vec4 seen = view.view * Vec4(pointer.position(), 1.0f);
    // The ground plane seen from above: forward becomes up on the screen and right stays right.
    const Vec2 bearing = normalized(Vec2(seen.x, seen.z));
    if (pointer.showCentered) drawArrow(bearing, bearing * pointer.ringRadius * scale);

    const Vec4 clip = view.projection * seen;
    // This can only hold for a positive w, so a point behind the camera is out of view and the
    // division below never meets zero.
    const bool inView = std::max(std::abs(clip.x), std::abs(clip.y)) < clip.w;
    // The arrows keep within the frame that the inset leaves, which is clear of what lies along the edges.
    // An object in view beyond it is shown the way to from the frame's edge, as one out of view is.
    const Vec2 frame = middle - pointer.edgeInset * scale;
    // Pixels from the middle: on a screen 1920 wide, a clip x of half of w lies 480 to the right.
    const Vec2 seenAt = inView ? Vec2(clip) / clip.w * middle : Vec2(0.0f);
    const bool inFrame = all(lessThanEqual(abs(seenAt), frame));
    if (inView && pointer.showInView && (inFrame || !pointer.showAtEdge)) {
        const float bob = std::abs(std::sin(pointer.time().unscaledNow * kPointerBobRate)) * kPointerBob;
        const Vec2 above = seenAt + Vec2(0.0f, pointer.size / 2.0f + bob) * scale;
        // The arrow points down from above the object. Near the top of the frame the limit lowers
        // it, so that it does not leave the frame.
        drawArrow({0.0f, -1.0f}, inFrame ? glm::min(above, frame) : above);
        return;
    }
    if ((inView && !pointer.showInView) || !pointer.showAtEdge) return;
    // Behind the camera the projected x and y come out mirrored, so the bearing stands in for
    // them.
    const Vec2 toward = clip.w > 0.0f ? normalized(Vec2(clip) * middle) : bearing;
    const Vec2 share = abs(toward) / frame;
    // Stretches the direction until its larger share reaches the frame: (0.6, 0.8) in a frame of
    // (900, 480) ends at (360, 480). A zero direction has no such point and would divide by zero.
    if (toward != Vec2(0.0f)) drawArrow(toward, toward / std::max(share.x, share.y));
}

// The button that the free mouse cursor would press, or null. A hit on a part of a button counts
// as the button, through its pointer receiver.
const Object* pointedAt(const Ui& ui, const Input& input) {
    if (!input.isDesktopMode() || input.isCursorLocked()) return nullptr;
    const Ref<Object> hit = ui.elementAt(input.mousePosition());
    const Ref<Object> receiver = hit ? pointerReceiverFor(*hit) : nullptr;
    return receiver && receiver->get<Button>() ? receiver.get() : nullptr;
}

}  // namespace

UiPicture UiPainter::paint(const Ui& ui, const std::optional<UiView>& view) {
    const auto attempt = [&] {
        return UiPicture{view ? paintWorld(ui, *view) : std::vector<UiPicture::WorldCanvas>(),
                         paintScreen(ui, view)};
    };
    UiPicture picture = attempt();
    // Clearing drops glyphs that the first picture refers to, so that picture cannot be kept. The
    // second attempt is not checked again.
    if (atlas_.clearIfFull()) picture = attempt();
    return picture;
}

std::vector<UiPicture::WorldCanvas> UiPainter::paintWorld(const Ui& ui, const UiView& view) {
    const glm::ivec2 screenSize = ui.world().display().size;
    const float unitsHigh = static_cast<float>(screenSize.y) / pixelsPerUnit(screenSize);
    std::vector<UiPicture::WorldCanvas> painted;
    for (const Canvas* canvas : ui.canvases) {
        if (canvas->space != Canvas::Space::World || !isOutermost(*canvas)) continue;
        const Mat4 pose = canvas->object().drawMatrix();
        float metres = canvas->metresPerUnit;
        if (canvas->largest > 0.0f) {
            // The height in metres that the camera sees at the canvas's depth: 10 metres away with
            // a projection scale of 2, it is 10.
            const float viewHeight = 2.0f * std::abs((view.view * pose[3]).z) / view.projection[1][1];
            // Caps the size of a near canvas: one of its units covers at most `largest` screen
            // units.
            metres = std::min(metres, canvas->largest * viewHeight / unitsHigh);
        }
        painted.push_back({glm::scale(pose, Vec3(metres))});
        // The brush writes into the list inside the vector, so it must be gone before the next
        // push_back can move that list.
        Brush brush(painted.back().list, atlas_, kWorldPixelsPerUnit);
        std::vector<Element> elements;
        layOut(*canvas, elements);
        for (const Element& element : elements) drawContents(brush, element, 0.0f);
    }
    // Sorted by depth along the view, farthest first, so that nearer canvases are painted over
    // farther ones; equal depths keep the canvas order.
    std::ranges::stable_sort(painted, std::greater(), [&](const UiPicture::WorldCanvas& canvas) {
        return (view.view * canvas.toWorld[3]).z;
    });
    return painted;
}

DrawList UiPainter::paintScreen(const Ui& ui, const std::optional<UiView>& view) {
    DrawList list;
    Brush brush(list, atlas_);
    const Input& input = ui.world().system<Input>();
    std::vector<const Object*> pressed = ui.pointers().pressed();
    // Only buttons show a pressed look, so other pressed objects are dropped before the layout
    // sees them.
    std::erase_if(pressed, [](const Object* object) { return !object->get<Button>(); });
    const std::vector<Element> elements = ui.screenElements(pressed);
    const Object* hovered = pointedAt(ui, input);

    const bool isCovered =
        std::ranges::any_of(elements, [](const Element& element) { return isCover(*element.object); });
    if (view && !isCovered) {
        for (const EdgePointer* pointer : ui.edgePointers)
            drawEdgePointer(brush, *pointer, *view, input.screenSize());
    }

    // Thumbs and key caps lie over their element's descendants, so they wait until those are drawn.
    std::vector<Element> open;
    // `open` is a stack of drawn elements, each inside the one before. Those that do not hold
    // `next` are finished, innermost first; null finishes them all.
    const auto closeUpTo = [&](const Object* next) {
        for (; !open.empty() && !(next && next->isInside(*open.back().object)); open.pop_back()) {
            const auto& [object, placement, order] = open.back();
            if (const auto* scrollView = running<ScrollView>(*object))
                drawThumb(brush, *scrollView, placement);
            const auto* hotkey = running<Hotkey>(*object);
            if (hotkey && input.isDesktopMode()) drawKeyCap(brush, *hotkey, placement);
        }
    };
    for (const Element& element : elements) {
        // Must come before the element is drawn, or the thumbs and key caps of an earlier branch
        // would cover it.
        closeUpTo(element.object);
        const bool isPressed = std::ranges::count(pressed, element.object) > 0;
        drawContents(brush, element,
                     isPressed                   ? kPressedLift
                     : element.object == hovered ? kPointedAtLift
                                                 : 0.0f);
        open.push_back(element);
    }
    // The last branch has no following element to close it.
    closeUpTo(nullptr);
    return list;
}

}  // namespace engine
