#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace engine {

class ColliderIndex;
class Stopwatch;
struct Project;

/// A running collider.
struct ColliderEntry {
    ColliderIndex& index;
    Collider& collider;
    std::uint64_t serial;  ///< order of switching on; never reused
    Rigidbody* body = nullptr;
    const Rigidbody* topBody = nullptr;  ///< the topmost Rigidbody above it
    Volume volume;
    Vec3 reach = kZero;       ///< that of `volume`
    std::uint64_t moves = 0;  ///< how often `volume` has changed
    btDbvtNode* leaf = nullptr;
    Layer layer = 0;
    bool stale = false;
    bool listed = false;  ///< among the stale of its layer, though it may have been refreshed since
};

/// Every running collider, by layer and place. Queries and triggers use only this; the solver borrows from it
/// what is near a dynamic body. A move just marks the entry, so hit boxes cost nothing until someone asks.
/// Private to this folder.
class ColliderIndex {
public:
    ColliderIndex(const Project& project, Stopwatch& libraryTime);

    ColliderEntry& add(Collider& collider);
    void remove(ColliderEntry& entry);
    void noteMoved(ColliderEntry& entry);
    /// It has a new layer or new ancestors.
    void relink(ColliderEntry& entry);

    /// Catches up with the moves on these layers. Call it before anything below.
    void refresh(LayerMask layers = LayerMask::all());
    /// The same for one body's own colliders.
    void refresh(const Rigidbody& body);
    /// Worth its cost after many additions.
    void rebalance();

    /// In serial order.
    const std::vector<std::unique_ptr<ColliderEntry>>& all() const { return entries_; }
    std::span<ColliderEntry* const> attachedTo(const Rigidbody& body) const;
    /// Whether layers and ownership allow a contact or a trigger event between them.
    bool canMeet(const ColliderEntry& a, const ColliderEntry& b) const;

    LayerMask contactMask(const ColliderEntry& entry) const { return contactMasks_[entry.layer]; }

    enum class Among : std::uint8_t { All, Attached };

    /// Visits at least the entries that reach into the box, in no particular order.
    template <class Visit>
    void forEachNear(Vec3 center, Vec3 reach, LayerMask layers, Among among, Visit visit) const {
        const btDbvtVolume box = btDbvtVolume::FromCE(toBullet(center), toBullet(reach));
        const auto enter = [&](const btDbvtVolume& bounds) { return Intersect(bounds, box); };
        walk(layers, among, enter, visit);
    }

    /// What a walk of the trees for colliders without a body found around a box that moves a little at a
    /// time, such as a body's part from one step to the next. Gathered for a wider box, it holds while that
    /// takes in the one asked about and no such collider has been added, removed or moved in its tree.
    class NearbyScenery {
        friend class ColliderIndex;
        struct Found {
            btDbvtVolume bounds;  ///< of its leaf, which is fixed while `version_` holds
            const ColliderEntry* entry;
        };
        btDbvtVolume box_{};
        LayerMask layers_;
        std::uint64_t version_ = 0;  ///< of the trees it was gathered from; 0 for none
        std::vector<Found> found_;   ///< by layer, each in the order of a walk of its tree
    };

    /// forEachNear() among all, visiting the same entries in the same order, with those without a body taken
    /// from `nearby` where it holds.
    template <class Visit>
    void forEachNear(Vec3 center, Vec3 reach, LayerMask layers, NearbyScenery& nearby, Visit visit) const {
        const btDbvtVolume box = btDbvtVolume::FromCE(toBullet(center), toBullet(reach));
        if (nearby.version_ != sceneryVersion_ || nearby.layers_ != layers || !nearby.box_.Contain(box))
            gatherScenery(center, reach, layers, nearby);
        const auto enter = [&](const btDbvtVolume& bounds) { return Intersect(bounds, box); };
        auto found = nearby.found_.cbegin();
        for (Layer layer = 0; layer < layerCount_; ++layer) {
            if (!layers.contains(layer)) continue;
            for (; found != nearby.found_.cend() && found->entry->layer == layer; ++found) {
                if (enter(found->bounds)) visit(*found->entry);
            }
            walk(groups_[layer].attached.m_root, enter, visit);
        }
    }

    struct Impact : Volume::Impact {
        const ColliderEntry* entry;
    };

    /// Volume::cast() against the entries that `accept` lets through; of equally near ones, the oldest. What
    /// the sphere starts in is judged by where the others would stop it.
    template <class Accept>
    std::optional<Impact> cast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers,
                               Accept accept, Overlaps overlaps = Overlaps::Pass) const {
        auto nearest = nearestImpact(origin, radius, direction, length, layers, accept, Overlaps::Pass);
        if (overlaps == Overlaps::Pass) return nearest;
        return nearestImpact(origin, radius, direction, nearest ? nearest->distance : length, layers, accept,
                             overlaps);
    }

private:
    template <class Accept>
    std::optional<Impact> nearestImpact(Vec3 origin, float radius, Vec3 direction, float length,
                                        LayerMask layers, Accept accept, Overlaps overlaps) const {
        std::optional<Impact> nearest;
        // Most boxes are turned away by the cheaper test against the one around the whole sweep.
        const Vec3 end = origin + direction * std::min(length, std::numeric_limits<float>::max());
        const btDbvtVolume swept =
            btDbvtVolume::FromMM(toBullet(min(origin, end) - radius), toBullet(max(origin, end) + radius));
        float reach = length;  // to the nearest impact yet
        const auto enter = [&](const btDbvtVolume& bounds) {
            return Intersect(bounds, swept) && crosses(bounds, origin, radius, direction, reach);
        };
        // No farther than the nearest impact yet, but what it starts in blocks it or not by the whole length.
        const auto visit = [&](const ColliderEntry& entry) {
            if (!accept(entry)) return;
            const float limit = overlaps == Overlaps::Pass ? reach : length;
            const auto impact = entry.volume.cast(origin, radius, direction, limit, overlaps);
            if (!impact) return;
            if (nearest && std::pair(nearest->distance, nearest->entry->serial) <
                               std::pair(impact->distance, entry.serial))
                return;
            nearest = Impact{*impact, &entry};
            reach = impact->distance;
        };
        walk(layers, Among::All, enter, visit);
        return nearest;
    }

    /// Trees of its own for each layer keep a crowd's hit boxes out of the many queries that are not about
    /// them.
    struct Group {
        btDbvt scenery;
        btDbvt attached;  ///< the colliders that have a body
        std::vector<ColliderEntry*> stale;
    };

    template <class Enter, class Visit>
    void walk(LayerMask layers, Among among, const Enter& enter, Visit& visit) const {
        for (Layer layer = 0; layer < layerCount_; ++layer) {
            if (!layers.contains(layer)) continue;
            if (among == Among::All) walk(groups_[layer].scenery.m_root, enter, visit);
            walk(groups_[layer].attached.m_root, enter, visit);
        }
    }
    template <class Enter, class Visit>
    static void walk(const btDbvtNode* node, const Enter& enter, Visit& visit) {
        for (; node && enter(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<const ColliderEntry*>(node->data));
            walk(node->childs[0], enter, visit);
        }
    }
    static bool crosses(const btDbvtVolume& bounds, Vec3 origin, float radius, Vec3 direction, float length);

    btDbvt& treeOf(const ColliderEntry& entry) {
        return entry.body ? groups_[entry.layer].attached : groups_[entry.layer].scenery;
    }
    void refresh(ColliderEntry& entry);
    void gatherScenery(Vec3 center, Vec3 reach, LayerMask layers, NearbyScenery& nearby) const;
    void link(ColliderEntry& entry);
    void unlink(ColliderEntry& entry);

    Stopwatch& libraryTime_;
    std::array<LayerMask, kMaxLayers> contactMasks_{};
    std::vector<std::unique_ptr<ColliderEntry>> entries_;
    std::unordered_map<const Rigidbody*, std::vector<ColliderEntry*>> byBody_;
    std::array<Group, kMaxLayers> groups_;
    Layer layerCount_;
    std::uint64_t added_ = 0;
    std::uint64_t sceneryVersion_ = 1;  ///< changes with the shape of any tree of colliders without a body
};

}  // namespace engine
