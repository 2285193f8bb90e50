#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class Node;
class World;

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search also enters objects that are switched off.
enum class Search { ActiveOnly, HiddenToo };

inline constexpr std::string_view kUntagged = "Untagged";

/// A node of the scene: a name, a tag, a layer, a pose, components and children. The world owns it.
/// Everything here also works while the object is switched off.
class Object : public Referable {
public:
    ~Object();

    World& world() const { return world_; }

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    /// "Root/Child/Name", for messages.
    std::string path() const;

    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string_view tag);

    Layer layer() const { return layer_; }
    void setLayer(Layer layer);
    void setLayer(std::string_view layerName);

    /// This object's own switch.
    bool isSwitchedOn() const { return switchedOn_; }
    /// Whether it and all its ancestors are switched on.
    bool isActive() const { return active_; }
    /// Runs the enable or disable callbacks before it returns. Switching off ends the sequences below.
    void setActive(bool on);

    /// Removes the object and its descendants at the end of the frame, or `delay` scaled seconds later.
    void destroy(float delay = 0.0f);

    // --- Hierarchy ---

    Ref<Object> parent() const { return parent_; }
    Object& root();
    /// True also for the object itself.
    bool isInside(const Object& ancestor) const;
    /// Appends this object to the children of `parent`, or to the scene's roots when that is empty.
    void setParent(Ref<Object> parent, Keep keep = Keep::WorldPose);

    int childCount() const { return static_cast<int>(children_.size()); }
    /// Empty when the index is out of range.
    Ref<Object> child(int index) const;
    /// A snapshot, safe to walk while the children move.
    std::vector<Ref<Object>> children() const { return {children_.begin(), children_.end()}; }
    /// The live list, for engine walks that change nothing.
    const std::vector<Object*>& childList() const { return children_; }
    int siblingIndex() const;

    /// The object at a path of direct children, "Panel/Button", hidden ones too.
    Ref<Object> find(std::string_view childPath) const;
    /// A component of the object at that path.
    template <class T>
    Ref<T> find(std::string_view childPath) const {
        const Ref<Object> found = find(childPath);
        return found ? found->get<T>() : nullptr;
    }
    /// The nearest descendant of that name at any depth, hidden ones too.
    Ref<Object> findDescendant(std::string_view name) const;

    // --- Components ---

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component that is a `T`, enabled or not.
    template <class T>
    Ref<T> get() const {
        return static_cast<T*>(firstMatch(&isA<T>));
    }
    template <class T>
    std::vector<Ref<T>> getAll() const {
        return downcast<T>(allMatches(&isA<T>, std::nullopt));
    }
    /// Searches this object, then its descendants depth first.
    template <class T>
    Ref<T> getInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(firstMatchBelow(&isA<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren(Search search = Search::ActiveOnly) const {
        return downcast<T>(allMatches(&isA<T>, search));
    }
    /// Searches this object, then its ancestors.
    template <class T>
    Ref<T> getInParents() const {
        for (const Object* at = this; at; at = at->parent_) {
            if (Ref<T> found = at->get<T>()) return found;
        }
        return nullptr;
    }

    /// Calls the registered action of that name (see REGISTER_COMPONENT) on every component that has one.
    /// Returns whether any had.
    bool send(std::string_view action);
    bool send(std::string_view action, const Node& argument);

    // --- Pose ---

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalPose(Vec3 position, Quat rotation);

    Vec3 position() const { return worldPose().position; }
    Quat rotation() const { return worldPose().rotation; }
    /// The product of the scales down to here. Poses never shear.
    Vec3 scale() const { return worldPose().scale; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setPose(Vec3 position, Quat rotation);
    void lookAt(Vec3 point) { setRotation(lookRotation(point - position())); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 toWorldPoint(Vec3 localPoint) const;
    Vec3 toLocalPoint(Vec3 worldPoint) const;
    Vec3 toLocalDirection(Vec3 worldDirection) const { return conjugate(rotation()) * worldDirection; }
    Mat4 worldMatrix() const;

    /// The pose to draw. Whatever moved during the last physics step is shown part of the way there, by
    /// the share of a step that has passed since. Cached for the frame, so for drawing only.
    const Mat4& drawMatrix() const;
    /// Where that puts the object, uncached: for a camera that must move as smoothly as what it follows.
    Vec3 drawPosition() const { return worldDrawPose().position; }

private:
    friend class Component;
    friend class Spawner;
    friend class World;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;

        /// This pose, given relative to `parent`, in the space that `parent` is given in.
        Pose under(const Pose& parent) const;
    };

    /// A local value as it was before the step that last changed it. Step 0 stands for "outside a step".
    template <class T>
    struct BeforeStep {
        T value{};
        std::uint64_t step = 0;
    };

    static constexpr std::uint64_t kNeverDrawn = ~0ULL;

    using Matcher = bool (*)(Component&);

    /// For one type asked after, the answer for each kind of component met so far. A component's kind
    /// alone decides it, and a cast that fails compares type names as strings at each step.
    class KindAnswers {
    public:
        bool of(Component& component, Matcher ask);

    private:
        std::unordered_map<const std::type_info*, bool> known_;
    };

    template <class T>
    static bool isA(Component& component) {
        thread_local KindAnswers answers;
        return answers.of(component, [](Component& any) { return dynamic_cast<T*>(&any) != nullptr; });
    }
    template <class T>
    static std::vector<Ref<T>> downcast(const std::vector<Component*>& matches) {
        std::vector<Ref<T>> result;
        result.reserve(matches.size());
        for (Component* match : matches) result.emplace_back(static_cast<T*>(match));
        return result;
    }

    Object(World& world, std::string_view name);

    Component* firstMatch(Matcher matches) const;
    Component* firstMatchBelow(Matcher matches, Search search) const;
    std::vector<Component*> allMatches(Matcher matches, std::optional<Search> descend) const;

    const Pose& worldPose() const {
        if (poseIsStale_) computeWorldPose();
        return worldPose_;
    }
    void computeWorldPose() const;
    Pose localDrawPose() const;
    Pose worldDrawPose() const;
    void invalidatePose();
    template <class T>
    void noteChange(BeforeStep<T>& before, const T& current);

    void collectMatches(Matcher matches, std::optional<Search> descend, std::vector<Component*>& found) const;
    std::vector<Object*>& siblings() const;
    void refreshActive();
    void propagateActive(std::vector<Ref<Component>>& affected);
    void announceNewAncestors();

    // What a move touches in every object below it lies together, at the front.
    mutable bool poseIsStale_ = true;
    std::vector<Object*> children_;
    std::vector<Component*> poseWatchers_;
    Object* parent_ = nullptr;
    Vec3 localPosition_ = kZero;
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_ = kOne;
    mutable Pose worldPose_;

    World& world_;
    std::string name_;
    std::string tag_{kUntagged};
    Layer layer_ = 0;
    bool switchedOn_ = true;
    bool active_ = false;
    bool dying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t ownerIndex_ = 0;  ///< where the world keeps it

    BeforeStep<Vec3> positionBeforeStep_;
    BeforeStep<Quat> rotationBeforeStep_;
    mutable Pose drawPose_;
    mutable Mat4 drawMatrix_{1.0f};
    mutable std::uint64_t drawMatrixFrame_ = kNeverDrawn;
};

}  // namespace engine
