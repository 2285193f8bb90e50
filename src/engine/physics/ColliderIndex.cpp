/*
 * Keeps each running collider in one of its layer's two bounding-box trees, chosen by whether it
 * has a body, and finds those near a box or a sweep. A move only marks the entry; refresh() later
 * recomputes its volume, and changes the tree only if the new box has left the leaf's. Queries
 * read the trees as they are, so refresh() must come first. sceneryVersion_ grows whenever a tree
 * of colliders without a body changes, which tells holders of a NearbyScenery to gather it again.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Project.h"
#include "engine/scene/Stopwatch.h"

namespace engine {
namespace {

/// Metres that a collider can move before the tree must be told.
constexpr float kLeafSlack = 0.08f;
/// Metres added to every box, so that rounding never hides a surface that lies on its side.
constexpr float kBoundsPadding = 0.01f;
/// Metres that a box can move before what NearbyScenery found around it is gathered again.
constexpr float kNearbyMargin = 0.5f;
/// Groups up to this size get Bullet's best, and cubic, way of building a tree.
constexpr int kBottomUpLeaves = 8;

btDbvtVolume boundsOf(const ColliderEntry& entry) {
    return btDbvtVolume::FromCE(toBullet(entry.volume.center), toBullet(entry.reach + kBoundsPadding));
}

void setVolume(ColliderEntry& entry, const Volume& volume) {
    entry.volume = volume;
    entry.reach = volume.reach();
}

}  // namespace

ColliderIndex::ColliderIndex(const Project& project, Stopwatch& libraryTime)
    : libraryTime_(libraryTime), layerCount_(static_cast<Layer>(project.layers.size())) {
    for (Layer layer = 0; layer < layerCount_; ++layer) contactMasks_[layer] = project.contactMask(layer);
}

ColliderEntry& ColliderIndex::add(Collider& collider) {
    ColliderEntry& entry = *entries_.emplace_back(std::make_unique<ColliderEntry>(*this, collider, ++added_));
    setVolume(entry, collider.volume());
    link(entry);
    return entry;
}

void ColliderIndex::remove(ColliderEntry& entry) {
    unlink(entry);
    // Serials only grow and entries are appended, so the list is sorted and a binary search finds
    // this one. The erase destroys the entry, so unlink() must first take its pointer out of the
    // tree and the lists.
    entries_.erase(std::ranges::lower_bound(entries_, entry.serial, {}, &ColliderEntry::serial));
}

void ColliderIndex::noteMoved(ColliderEntry& entry) {
    entry.stale = true;
    // Refreshing a single body clears `stale` but leaves the entry in its layer's list, so
    // `listed` is what prevents a second push on the next move.
    if (!std::exchange(entry.listed, true)) groups_[entry.layer].stale.push_back(&entry);
}

void ColliderIndex::relink(ColliderEntry& entry) {
    // Needs the old layer and body to find the right tree and list, so it runs before link()
    // overwrites them. link() inserts the last known volume, and noteMoved() has the next refresh
    // correct it.
    unlink(entry);
    link(entry);
    noteMoved(entry);
}

void ColliderIndex::link(ColliderEntry& entry) {
    entry.layer = entry.collider.object().layer();
    entry.body = nullptr;
    entry.topBody = nullptr;
    // Climbs to the root: the first Rigidbody met is the owner, the last is the topmost. A weapon
    // with its own Rigidbody, held by a character, gets the weapon as `body` and the character as
    // `topBody`.
    for (Ref<Object> at = entry.collider.object(); at; at = at->parent()) {
        Rigidbody* body = at->get<Rigidbody>().get();
        if (!entry.body) entry.body = body;
        if (body) entry.topBody = body;
    }
    if (entry.body) byBody_[entry.body].push_back(&entry);
    if (!entry.body) ++sceneryVersion_;
    entry.leaf = treeOf(entry).insert(boundsOf(entry), &entry);
}

void ColliderIndex::unlink(ColliderEntry& entry) {
    treeOf(entry).remove(entry.leaf);
    if (!entry.body) ++sceneryVersion_;
    if (std::exchange(entry.listed, false)) std::erase(groups_[entry.layer].stale, &entry);
    if (!entry.body) return;
    std::vector<ColliderEntry*>& siblings = byBody_[entry.body];
    std::erase(siblings, &entry);
    if (siblings.empty()) byBody_.erase(entry.body);
}

void ColliderIndex::refresh(LayerMask layers) {
    for (Layer layer = 0; layer < layerCount_; ++layer) {
        if (!layers.contains(layer)) continue;
        for (ColliderEntry* entry : groups_[layer].stale) {
            entry->listed = false;
            refresh(*entry);
        }
        groups_[layer].stale.clear();
    }
}

void ColliderIndex::refresh(const Rigidbody& body) {
    for (ColliderEntry* entry : attachedTo(body)) refresh(*entry);
}

void ColliderIndex::refresh(ColliderEntry& entry) {
    if (!std::exchange(entry.stale, false)) return;
    const Volume volume = entry.collider.volume();
    // A move that ends where it began does not count in `moves`.
    if (volume.hasPoseOf(entry.volume) && volume.hasSizeOf(entry.volume)) return;
    setVolume(entry, volume);
    ++entry.moves;
    btDbvtVolume bounds = boundsOf(entry);
    // A leaf's box may be larger than the collider's; walks only promise to visit at least what is
    // near.
    if (entry.leaf->volume.Contain(bounds)) return;
    if (!entry.body) ++sceneryVersion_;
    // update() widens the box by the slack on each side, so after this the collider can drift up
    // to 0.08 m before the tree changes again.
    libraryTime_.measure([&] { treeOf(entry).update(entry.leaf, bounds, kLeafSlack); });
}

void ColliderIndex::rebalance() {
    for (Group& group : groups_) group.scenery.optimizeTopDown(kBottomUpLeaves);
    // A rebuilt tree may be walked in another order, and forEachNear() promises the same order
    // with or without a NearbyScenery.
    ++sceneryVersion_;
}

void ColliderIndex::gatherScenery(Vec3 center, Vec3 reach, LayerMask layers, NearbyScenery& nearby) const {
    nearby.box_ = btDbvtVolume::FromCE(toBullet(center), toBullet(reach + kNearbyMargin));
    nearby.layers_ = layers;
    nearby.version_ = sceneryVersion_;
    nearby.found_.clear();
    const auto enter = [&](const btDbvtVolume& bounds) { return Intersect(bounds, nearby.box_); };
    auto keep = [&](const ColliderEntry& entry) { nearby.found_.push_back({entry.leaf->volume, &entry}); };
    // Ascending layers matter: forEachNear() reads `found_` in one pass, layer by layer.
    for (Layer layer = 0; layer < layerCount_; ++layer) {
        if (layers.contains(layer)) walk(groups_[layer].scenery.m_root, enter, keep);
    }
}

std::span<ColliderEntry* const> ColliderIndex::attachedTo(const Rigidbody& body) const {
    const auto found = byBody_.find(&body);
    if (found == byBody_.end()) return {};
    return found->second;
}

bool ColliderIndex::canMeet(const ColliderEntry& a, const ColliderEntry& b) const {
    // Equal also when neither has a body.
    return a.topBody != b.topBody && contactMask(a).contains(b.layer);
}

// Clips the path against the box, grown by the radius, one axis at a time; it crosses if some
// stretch is left. With origin 0, radius 0.5 and a box from 3 to 5 along the direction, the
// stretch is 2.5 to 5.5, so a length of 2 misses. Corners are not rounded, so a sphere may pass
// here and still miss the collider.
bool ColliderIndex::crosses(const btDbvtVolume& bounds, Vec3 origin, float radius, Vec3 direction,
                            float length) {
    float enter = 0.0f;
    float leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = bounds.Mins()[axis] - radius - origin[axis];
        const float high = bounds.Maxs()[axis] + radius - origin[axis];
        // Parallel to these two faces: the path is between them for its whole length or not at
        // all, and dividing would be by zero.
        if (direction[axis] == 0.0f) {
            if (low > 0.0f || high < 0.0f) return false;
            continue;
        }
        const float toLow = low / direction[axis];
        const float toHigh = high / direction[axis];
        // Going in the negative direction meets the high face first, hence the min and max.
        // `enter` starts at 0, which rules out boxes wholly behind the origin.
        enter = std::max(enter, std::min(toLow, toHigh));
        leave = std::min(leave, std::max(toLow, toHigh));
    }
    return enter <= leave;
}

}  // namespace engine
