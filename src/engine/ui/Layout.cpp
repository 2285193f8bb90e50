/*
 * Works out a transform, a size and a clip for the elements of an interface. layOut walks down
 * from a canvas and appends elements, a parent before its children; placementOf climbs from one
 * object to where its placement starts and comes back down. Both use Arrangement, which takes a
 * child's slot from its parent's list or else from its anchor, then applies the child's own pose.
 * Local points start at the bottom left with y upward, while lists count from the top left.
 * Nothing is kept between calls.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/PlacedWith.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ShownWith.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

constexpr Vec2 kReferenceSize{1280.0f, 720.0f};
/// UI units that a pressed element loses along its longer side.
constexpr float kPressDepth = 8.0f;

/// A child's rectangle in its parent's local points.
struct Slot {
    const Object* child;
    // The bottom left.
    Vec2 corner{0.0f};
    Vec2 size{0.0f};
    // The point that the child turns and scales about, as a share of its size.
    Vec2 pivot{0.5f};
};

glm::mat3 translation(Vec2 by) {
    return {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, by.x, by.y, 1.0f};
}

glm::mat3 scaling(float by) {
    return {by, 0.0f, 0.0f, 0.0f, by, 0.0f, 0.0f, 0.0f, 1.0f};
}

int axisOf(const ListLayout& list) {
    return list.direction == Direction::Horizontal ? 0 : 1;
}

std::size_t lanesOf(const ListLayout& list) {
    return static_cast<std::size_t>(std::max(list.lanes, 1));
}

Vec2 paddingOf(const ListLayout& list) {
    return {list.padding.x + list.padding.z, list.padding.y + list.padding.w};
}

// Declared ahead because it and entriesOf call each other: a fitted list inside a fitted list is
// measured from the inside out.
Vec2 wantedSize(const Rect& rect);

/// The children that a list lines up, each at the size it asks for.
std::vector<Slot> entriesOf(const ListLayout& list) {
    std::vector<Slot> entries;
    for (Object* child : list.object().childList()) {
        if (!child->isSwitchedOn()) continue;
        // A child without a Rect takes no place in the line; anchorIn lets it fill the parent
        // instead.
        if (const Ref<Rect> rect = child->get<Rect>())
            entries.push_back({.child = child, .size = wantedSize(*rect)});
    }
    return entries;
}

/// The length of each rank, a rank being the entries that stand side by side.
std::vector<float> rankLengths(const ListLayout& list, std::span<const Slot> entries) {
    // Rounds up, so that 5 entries in 2 lanes make 3 ranks.
    std::vector<float> lengths((entries.size() + lanesOf(list) - 1) / lanesOf(list));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        float& length = lengths[i / lanesOf(list)];
        length = std::max(length, entries[i].size[axisOf(list)]);
    }
    return lengths;
}

float totalLength(std::span<const float> lengths, float spacing) {
    // Starts one spacing short because the loop adds one too many: lengths 10 and 20 with spacing
    // 5 give -5 + 15 + 25 = 35.
    float total = lengths.empty() ? 0.0f : -spacing;
    for (const float length : lengths) total += length + spacing;
    return total;
}

// The inverse of totalLength: room 100 for 3 with spacing 5 gives 105 / 3 - 5 = 30. A count of 0
// is taken as 1 to avoid dividing by zero.
float equalShare(float room, std::size_t count, float spacing) {
    return (room + spacing) / static_cast<float>(std::max<std::size_t>(count, 1)) - spacing;
}

// A fitted list replaces the size along its direction only; across it, the Rect's own size holds.
Vec2 wantedSize(const Rect& rect) {
    Vec2 size = rect.size;
    if (const Ref<ListLayout> list = rect.get<ListLayout>(); list && list->fit) {
        const int axis = axisOf(*list);
        size[axis] =
            totalLength(rankLengths(*list, entriesOf(*list)), list->spacing) + paddingOf(*list)[axis];
    }
    return size;
}

std::vector<Slot> lineUp(const ListLayout& list, Vec2 size) {
    const int along = axisOf(list);
    const int across = 1 - along;
    const Vec2 room = size - paddingOf(list);
    const float laneWidth = equalShare(room[across], lanesOf(list), list.spacing);

    std::vector<Slot> entries = entriesOf(list);
    std::vector<float> lengths = rankLengths(list, entries);
    if (list.share) std::ranges::fill(lengths, equalShare(room[along], lengths.size(), list.spacing));

    // Entries too long for the room start at its beginning and run over the end, whatever `align`
    // says.
    float start = std::max(room[along] - totalLength(lengths, list.spacing), 0.0f) * list.align;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t lane = i % lanesOf(list);
        const float length = lengths[i / lanesOf(list)];
        Slot& slot = entries[i];
        if (list.share) slot.size[along] = length;
        if (list.stretch) slot.size[across] = laneWidth;

        Vec2 inset;  // from the top left
        inset[along] = start;
        // An entry that isn't stretched sits in the middle of its lane.
        inset[across] =
            static_cast<float>(lane) * (laneWidth + list.spacing) + (laneWidth - slot.size[across]) / 2;
        inset += Vec2(list.padding);
        // Turns the inset from the top into a bottom left corner: height 100, inset 10 and an
        // entry 30 high give y = 60.
        slot.corner = {inset.x, size.y - inset.y - slot.size.y};
        // The next rank starts only once the last lane of this one is filled.
        if (lane + 1 == lanesOf(list)) start += length + list.spacing;
    }
    return entries;
}

// Places a child by its Rect within `region`; one without a Rect fills it.
Slot anchorIn(const Object& child, Box region) {
    const Ref<Rect> rect = child.get<Rect>();
    if (!rect) return {&child, region.min, region.size()};

    Anchor anchor = rect->anchor;
    Vec2 position = rect->position;
    Vec2 wanted = wantedSize(*rect);
    // While it applies, PlacedWith replaces anchor, position and size, but area, margin and pivot
    // still come from the Rect.
    if (const Ref<PlacedWith> elsewhere = child.get<PlacedWith>(); elsewhere && elsewhere->applies()) {
        anchor = elsewhere->anchor;
        position = elsewhere->position;
        wanted = elsewhere->size;
    }
    const Vec4& area = rect->area;
    const Vec4& margin = rect->margin;
    // The area is given in shares of the region, and the margin then moves the sides inward: x
    // left, y top, z right, w bottom.
    region = {region.min + region.size() * Vec2(area.x, area.y) + Vec2(margin.x, margin.w),
              region.min + region.size() * Vec2(area.z, area.w) - Vec2(margin.z, margin.y)};
    const Vec2 pivot = rect->pivot.value_or(pointOf(anchor));
    const glm::bvec2 stretch = stretchOf(anchor);
    // A stretched axis takes the region's size and ignores the wanted one. Margins wider than the
    // region would make it negative, hence the limit at 0.
    const Vec2 size = glm::max(mix(wanted, region.size(), stretch), 0.0f);
    // Puts the pivot on the anchor's point: in a region 200 wide, a point at 1, a pivot of 1 and a
    // size of 50 give a corner at 150.
    const Vec2 fixed = region.min + region.size() * pointOf(anchor) - size * pivot;
    return {&child, mix(fixed, region.min, stretch) + position, size, pivot};
}

/// Hands out the slots of one element's children.
class Arrangement {
public:
    // Lines up the list once for all the children. The clip is narrowed for the children only, not
    // for the parent itself.
    Arrangement(const Object& parent, const Placement& placement)
        : placement_(placement), slider_(parent.get<Slider>()) {
        if (const Ref<ListLayout> list = parent.get<ListLayout>()) listed_ = lineUp(*list, placement.size);
        if (const Ref<Rect> rect = parent.get<Rect>(); rect && rect->clip) {
            placement_.clip = placement.clip.within(placement.bounds());
        }
    }

    Placement place(const Object& child) const {
        const Slot slot = slotOf(child);
        const Vec2 pivot = slot.size * slot.pivot;
        // Only the turn within the plane counts: the rotated right axis is flattened to x and y,
        // and the y axis is set square to it.
        const Vec2 x = normalized(Vec2(child.localRotation() * kRight));
        const Vec3 scale = child.localScale();
        // Moves the pivot to the origin, scales and turns there, then puts it at its place in the
        // parent, so that the pivot stays put under rotation and scale.
        const glm::mat3 pose{Vec3(x * scale.x, 0.0f), Vec3(-x.y * scale.y, x.x * scale.y, 0.0f),
                             Vec3(slot.corner + pivot + Vec2(child.localPosition()), 1.0f)};
        return {placement_.transform * pose * translation(-pivot), slot.size, placement_.clip};
    }

private:
    Slot slotOf(const Object& child) const {
        const auto listed = std::ranges::find(listed_, &child, &Slot::child);
        if (listed != listed_.end()) return *listed;

        Box region{Vec2(0.0f), placement_.size};
        // These two children are found by name. In a slider 200 wide at a fraction of 0.25, "Fill
        // Area" gets 0 to 50 and "Handle" a region of no width at 50.
        if (slider_) {
            const float valueAt = region.max.x * slider_->fraction();
            if (child.name() == "Fill Area") region.max.x = valueAt;
            if (child.name() == "Handle") region.min.x = region.max.x = valueAt;
        }
        return anchorIn(child, region);
    }

    Placement placement_;
    Ref<Slider> slider_;
    std::vector<Slot> listed_;
};

// Scales UI units to pixels: 1920x1080 gives a scale of 1.5 and a size of 1280x720, while
// 2560x1080 keeps 1.5 and is about 1707 wide.
Placement screenPlacement(World& world) {
    const Vec2 pixels = world.display().size;
    const float scale = pixelsPerUnit(world.display().size);
    return {scaling(scale), pixels / scale, {Vec2(0.0f), pixels}};
}

Placement outermostPlacement(const Canvas& canvas) {
    if (canvas.space == Canvas::Space::Screen) return screenPlacement(canvas.world());
    // The region is a single point, so a world canvas gets its size from its Rect's size, not from
    // a stretching anchor.
    const Slot slot = anchorIn(canvas.object(), {Vec2(0.0f), Vec2(0.0f)});
    return {translation(slot.corner), slot.size};
}

Placement pressedIn(Placement placement) {
    const Vec2 middle = placement.size * 0.5f;
    // A side of 200 shrinks to 192. Counting the side as at least 16 keeps the scale at half or
    // more, where a side of 8 would vanish.
    const float longerSide = std::max({placement.size.x, placement.size.y, 2.0f * kPressDepth});
    placement.transform *=
        translation(middle) * scaling(1.0f - kPressDepth / longerSide) * translation(-middle);
    return placement;
}

// Returning early leaves out the element with everything below it. Orders add up on the way down,
// so a canvas of order 2 inside one of 10 draws its elements at 12.
void layOutFrom(Element element, std::vector<Element>& elements, std::span<const Object* const> pressed) {
    const Object& object = *element.object;
    if (const Ref<ShownWith> twin = object.get<ShownWith>();
        twin && !(twin->other && twin->other->isActive()))
        return;
    if (const Ref<Canvas> canvas = object.get<Canvas>()) {
        if (!canvas->isEnabled()) return;
        element.order += canvas->order;
    }
    // Must come before the children are arranged, so that they shrink along with the pressed
    // element.
    if (std::ranges::count(pressed, &object) > 0) element.placement = pressedIn(element.placement);
    elements.push_back(element);

    if (object.childCount() == 0) return;
    const Arrangement arrangement(object, element.placement);
    for (Object* child : object.childList()) {
        if (child->isSwitchedOn())
            layOutFrom({child, arrangement.place(*child), element.order}, elements, pressed);
    }
}

}  // namespace

// Takes in all four corners, since a turned element's extremes may lie at any of them.
Box Placement::bounds() const {
    return Box{toCanvas(size), toCanvas(size)}
        .including(toCanvas({0.0f, 0.0f}))
        .including(toCanvas({size.x, 0.0f}))
        .including(toCanvas({0.0f, size.y}));
}

// The clip is tested in canvas points and the rectangle in local ones, so a turned element is hit
// by its true shape, not its bounds.
bool Placement::contains(Vec2 canvasPoint) const {
    return clip.contains(canvasPoint) && Box{Vec2(0.0f), size}.contains(toLocal(canvasPoint));
}

// The smaller ratio wins, so at least 1280x720 units fit. A screen size of 0 is raised to 1 to
// keep the scale above zero.
float pixelsPerUnit(glm::ivec2 screenSize) {
    const Vec2 ratio = Vec2(glm::max(screenSize, 1)) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

bool isOutermost(const Canvas& canvas) {
    const Ref<Object> parent = canvas.object().parent();
    return !parent || !parent->getInParents<Canvas>();
}

// Arranges every level anew up to the outermost canvas, or up to an object without a parent, which
// gets the whole screen. Pressing and ShownWith are not considered here, unlike in layOut.
Placement placementOf(const Object& object) {
    const Ref<Canvas> canvas = object.get<Canvas>();
    if (canvas && isOutermost(*canvas)) return outermostPlacement(*canvas);
    const Ref<Object> parent = object.parent();
    if (!parent) return screenPlacement(object.world());
    return Arrangement(*parent, placementOf(*parent)).place(object);
}

// Appends to `elements` without clearing it. The order starts at 0 because layOutFrom adds the
// canvas's own.
void layOut(const Canvas& canvas, std::vector<Element>& elements, std::span<const Object* const> pressed) {
    layOutFrom({&canvas.object(), outermostPlacement(canvas), 0}, elements, pressed);
}

}  // namespace engine
