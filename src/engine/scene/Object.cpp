/*
 * Keeps the scene tree and what each object takes from its ancestors: world pose, draw pose and
 * active state. Setters store local values and mark the poses below stale; getters recompute world
 * poses on demand, up to the nearest fresh ancestor. The draw path blends from values saved before
 * the last physics step. Active state is instead pushed down at once when a switch or parent
 * changes, and the affected components then get their lifecycle refresh in priority order.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Project.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// An axis that is scaled to nothing has no inverse; it maps to 0.
Vec3 divide(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0.0f ? 0.0f : value[axis] / scale[axis];
    return value;
}

}  // namespace

Object::Object(World& world, std::string_view name) : world_(world), name_(name) {}

Object::~Object() = default;

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Object::setTag(std::string_view tag) {
    if (tag_ == tag) return;
    if (!world_.project().hasTag(tag)) throw std::invalid_argument(concat("unknown tag \"", tag, "\""));
    tag_ = tag;
    if (tag_ != kUntagged) world_.noteTagged(*this);
}

void Object::setLayer(Layer layer) {
    if (std::exchange(layer_, layer) == layer) return;
    for (const auto& component : components_) component->onLayerChanged();
}

void Object::setLayer(std::string_view layerName) {
    setLayer(world_.project().layerNamed(layerName));
}

void Object::setActive(bool on) {
    switchedOn_ = on;
    refreshActive();
}

// Runs in two passes: the whole subtree gets its new state and the components are sorted before
// any refreshLifecycle() runs, so none of those calls sees the tree half switched.
void Object::refreshActive() {
    std::vector<Ref<Component>> affected;
    propagateActive(affected);
    Component::sortByPriority(affected);
    for (const Ref<Component>& component : affected) component->refreshLifecycle();
}

void Object::propagateActive(std::vector<Ref<Component>>& affected) {
    const bool active = switchedOn_ && !dying_ && (!parent_ || parent_->active_);
    // An unchanged object ends the walk, since nothing its descendants inherit has changed. With
    // the parent off, switching a child on changes only switchedOn_; the child turns active when
    // the parent does.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) {
        if (!active) component->stopAllSequences();
        affected.emplace_back(*component);
    }
    for (Object* child : children_) child->propagateActive(affected);
}

void Object::destroy(float delay) {
    world_.destructions_.push_back({this, world_.now_ + delay});
}

// --- Hierarchy ---

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

std::vector<Object*>& Object::siblings() const {
    return parent_ ? parent_->children_ : world_.roots_;
}

void Object::setParent(Ref<Object> parent, Keep keep) {
    if (parent && parent->isInside(*this))
        throw std::invalid_argument(concat("\"", name_, "\" cannot contain itself"));
    // Read before the tree changes, because worldPose() may have to compute from the old parent.
    // The erase must likewise precede the exchange: siblings() picks its list by parent_.
    const Pose before = worldPose();
    std::erase(siblings(), this);
    const Object* oldParent = std::exchange(parent_, parent.get());
    siblings().push_back(this);
    if (parent_ == oldParent) return;

    invalidatePose();
    if (keep == Keep::WorldPose) {
        setPose(before.position, before.rotation);
        setLocalScale(parent_ ? divide(before.scale, parent_->scale()) : before.scale);
    }
    // The saved values are relative to the old parent, so blending from them would draw a false
    // slide. Step 0 turns blending off until the next change in a step.
    positionBeforeStep_ = {};
    rotationBeforeStep_ = {};
    announceNewAncestors();
    refreshActive();
}

void Object::announceNewAncestors() {
    for (const auto& component : components_) component->onParentChanged();
    for (Object* child : children_) child->announceNewAncestors();
}

Ref<Object> Object::child(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

int Object::siblingIndex() const {
    const std::vector<Object*>& list = siblings();
    return static_cast<int>(std::ranges::find(list, this) - list.begin());
}

// Tries every child with the first name, so a duplicate that lacks the rest of the path does not
// hide a later one. For "Panel/Button", substr(0, 5) gives "Panel" and the recursion looks for
// "Button".
Ref<Object> Object::find(std::string_view childPath) const {
    const auto slash = childPath.find('/');
    for (Object* child : children_) {
        if (child->name_ != childPath.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<Object> found = child->find(childPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Object> Object::findDescendant(std::string_view name) const {
    std::vector<Object*> queue = children_;
    // Breadth first, so the nearest level wins. The queue grows while it is walked, which is why
    // the loop uses an index: insert() can invalidate iterators.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* next = queue[i];
        if (next->name_ == name) return next;
        queue.insert(queue.end(), next->children_.begin(), next->children_.end());
    }
    return nullptr;
}

// --- Components ---

Component* Object::firstMatch(Matcher matches) const {
    for (const auto& component : components_) {
        if (matches(*component)) return component.get();
    }
    return nullptr;
}

Component* Object::firstMatchBelow(Matcher matches, Search search) const {
    if (Component* own = firstMatch(matches)) return own;
    for (const Object* child : children_) {
        // Tests the child's own switch, not active_, so the search works alike inside a branch
        // whose ancestor is off.
        if (search == Search::ActiveOnly && !child->switchedOn_) continue;
        if (Component* found = child->firstMatchBelow(matches, search)) return found;
    }
    return nullptr;
}

std::vector<Component*> Object::allMatches(Matcher matches, std::optional<Search> descend) const {
    std::vector<Component*> found;
    collectMatches(matches, descend, found);
    return found;
}

void Object::collectMatches(Matcher matches, std::optional<Search> descend,
                            std::vector<Component*>& found) const {
    for (const auto& component : components_) {
        if (matches(*component)) found.push_back(component.get());
    }
    if (!descend) return;
    for (const Object* child : children_) {
        if (descend == Search::HiddenToo || child->switchedOn_)
            child->collectMatches(matches, descend, found);
    }
}

bool Object::send(std::string_view action) {
    return send(action, Node());
}

bool Object::send(std::string_view action, const Node& argument) {
    bool received = false;
    for (const auto& component : components_) {
        if (const ComponentType::Action* found = component->type().findAction(action)) {
            component->guarded([&] { found->invoke(*component, argument); });
            received = true;
        }
    }
    return received;
}

bool Object::KindAnswers::of(Component& component, Matcher ask) {
    const auto [known, isNew] = known_.try_emplace(&typeid(component), false);
    if (isNew) known->second = ask(component);
    return known->second;
}

// --- Pose ---

Object::Pose Object::Pose::under(const Pose& parent) const {
    // Scales, then rotates, then moves. A child at (1, 0, 0) under an unrotated parent at (5, 0,
    // 0) with scale 2 lands at (7, 0, 0).
    return {parent.position + parent.rotation * (parent.scale * position), parent.rotation * rotation,
            parent.scale * scale};
}

// Keeps the value from before the first change in a step; later changes in the same step leave it
// alone. Moving from 0 to 1 to 3 in step 8 saves 0, so drawing spans the full move. A change
// outside a step clears the record and shows at once.
template <class T>
void Object::noteChange(BeforeStep<T>& before, const T& current) {
    if (!world_.inStep_) {
        before.step = 0;
    } else if (before.step != world_.stepCount_) {
        before = {current, world_.stepCount_};
    }
    invalidatePose();
}

void Object::setLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    noteChange(positionBeforeStep_, std::exchange(localPosition_, position));
}

void Object::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    // Rotations that are built on each other frame after frame would drift off unit length.
    constexpr float kDrift = 1e-5f;
    // The test is on squared length: a length of 1.00001 gives about 1.00002, past the limit.
    // setRotation() and toLocalDirection() rely on unit length, since they use the conjugate as
    // the inverse.
    if (std::abs(dot(rotation, rotation) - 1.0f) > kDrift) rotation = normalize(rotation);
    noteChange(rotationBeforeStep_, std::exchange(localRotation_, rotation));
}

void Object::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) invalidatePose();
}

void Object::setLocalPose(Vec3 position, Quat rotation) {
    setLocalPosition(position);
    setLocalRotation(rotation);
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocalPoint(position) : position);
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::setPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

Vec3 Object::toWorldPoint(Vec3 localPoint) const {
    return position() + rotation() * (scale() * localPoint);
}

Vec3 Object::toLocalPoint(Vec3 worldPoint) const {
    return divide(toLocalDirection(worldPoint - position()), scale());
}

Mat4 Object::worldMatrix() const {
    return poseMatrix(position(), rotation(), scale());
}

void Object::computeWorldPose() const {
    const Pose local{localPosition_, localRotation_, localScale_};
    worldPose_ = parent_ ? local.under(parent_->worldPose()) : local;
    poseIsStale_ = false;
    // A new world pose also voids the cached draw matrix, so an object that moves after being
    // drawn is rebuilt within the same frame.
    drawMatrixFrame_ = kNeverDrawn;
}

void Object::invalidatePose() {
    // Everything below a stale object is stale already.
    if (std::exchange(poseIsStale_, true)) return;
    for (Component* watcher : poseWatchers_) watcher->onPoseChanged();
    for (Object* child : children_) {
        if (!child->poseIsStale_) child->invalidatePose();
    }
}

Object::Pose Object::localDrawPose() const {
    const auto inLastStep = [this](std::uint64_t step) { return step != 0 && step == world_.stepCount_; };
    // With 0.25 of a step elapsed, a move from 0 to 4 is drawn at 1. A record from an older step
    // is ignored, so an object that has stopped is drawn at its real place.
    const float share = static_cast<float>(world_.unsteppedTime_) / Time::kStep;
    Pose pose{localPosition_, localRotation_, localScale_};
    if (inLastStep(positionBeforeStep_.step))
        pose.position = Lerp(positionBeforeStep_.value, localPosition_, share);
    if (inLastStep(rotationBeforeStep_.step))
        pose.rotation = Slerp(rotationBeforeStep_.value, localRotation_, share);
    return pose;
}

Object::Pose Object::worldDrawPose() const {
    return parent_ ? localDrawPose().under(parent_->worldDrawPose()) : localDrawPose();
}

const Mat4& Object::drawMatrix() const {
    if (poseIsStale_) computeWorldPose();
    if (std::exchange(drawMatrixFrame_, world_.time_.frame) == world_.time_.frame) return drawMatrix_;

    drawPose_ = localDrawPose();
    if (parent_) {
        // Called for its side effect: it brings the parent's drawPose_ up to date before the next
        // line uses it.
        parent_->drawMatrix();
        drawPose_ = drawPose_.under(parent_->drawPose_);
    }
    drawMatrix_ = poseMatrix(drawPose_.position, drawPose_.rotation, drawPose_.scale);
    return drawMatrix_;
}

}  // namespace engine
