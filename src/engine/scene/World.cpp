/*
 * Drives the world frame by frame and keeps its objects. advance() moves the clocks, then takes
 * systems, update lists and sequences through a fixed order that ends with due destructions, the
 * store's commit and a requested scene load. Scenes and template copies are both built by a
 * Spawner, after which refreshLifecycle() is called on their components. Deferred destruction,
 * scene unloading and the clearing of a failed copy all go through destroyNow(). objects_ owns the
 * objects, while roots_ and the sibling lists hold plain pointers to them.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/scene/Project.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Spawner.h"
#include "engine/scene/UpdateList.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

constexpr std::string_view kTemplates = "templates";

// Checks a whole sibling list before going below it, so a root named "Lamp" wins over a "Lamp"
// under an earlier root. Below that, one object's subtree is searched to its full depth before the
// next one's. An inactive object hides its whole subtree.
Object* findActiveBelow(const std::vector<Object*>& objects, std::string_view name) {
    // Near the top is where the objects that everyone looks for are.
    for (Object* object : objects) {
        if (object->isActive() && object->name() == name) return object;
    }
    for (const Object* object : objects) {
        if (!object->isActive()) continue;
        if (Object* found = findActiveBelow(object->childList(), name)) return found;
    }
    return nullptr;
}

/// The sibling indices from the root down, which sort in hierarchy order.
std::vector<int> hierarchyKey(const Object& object) {
    // A parent's key is the beginning of its child's, so vector comparison puts the parent first.
    std::vector<int> key = object.parent() ? hierarchyKey(*object.parent()) : std::vector<int>();
    key.push_back(object.siblingIndex());
    return key;
}

void collectSubtree(Object& object, std::vector<Object*>& subtree) {
    subtree.push_back(&object);
    for (Object* child : object.childList()) collectSubtree(*child, subtree);
}

}  // namespace

World::World(Assets& assets, Store& store, std::uint64_t seed)
    : assets_(assets), store_(store), random_(seed), scheduler_(std::make_unique<Scheduler>()) {
    using enum Component::Phase;
    // listFor() uses the phase as an index, so this order must match the values of
    // Component::Phase.
    for (const auto phase : {FirstFrame, Step, Update, LateUpdate}) {
        updateLists_.push_back(std::make_unique<UpdateList>(phase));
    }
}

World::~World() {
    // The scene goes first, while the systems are still there for the components' last callbacks.
    unloadScene();
    // A later system may rely on an earlier one to its end.
    while (!systems_.empty()) {
        systems_.back().system.reset();
        systems_.pop_back();
    }
}

const Project& World::project() const {
    return assets_.project();
}

System& World::findSystem(const std::type_info& type) const {
    // Everything is linked into one program, so a type has one type_info.
    for (const SystemEntry& entry : systems_) {
        if (entry.type == &type) return *entry.system;
    }
    throw std::logic_error(concat("the world has no system ", type.name()));
}

void World::callSystems(void (System::*hook)()) {
    for (const SystemEntry& entry : systems_) (*entry.system.*hook)();
}

UpdateList& World::listFor(Component::Phase phase) const {
    return *updateLists_[static_cast<std::size_t>(phase)];
}

// --- The frame ---

void World::advance(float unscaledDelta) {
    // With a scale of 0.5, a stall of 1 s counts as 0.25 s unscaled and 0.125 s scaled.
    time_.unscaledDelta = std::min(unscaledDelta, Time::kLongestFrame);
    time_.delta = time_.unscaledDelta * time_.scale;
    now_ += time_.delta;
    unscaledNow_ += time_.unscaledDelta;
    time_.now = static_cast<float>(now_);
    time_.unscaledNow = static_cast<float>(unscaledNow_);
    // The frame number rises before anything runs, so a sequence that begins a frame wait later in
    // this call carries this number, and isDue() holds it back until the next frame.
    scheduler_->setClocks({now_, ++time_.frame});

    callSystems(&System::beginFrame);
    // Callbacks of one round may bring in more components; these get their turn too before the
    // first step.
    UpdateList& firstFrames = listFor(Component::Phase::FirstFrame);
    while (firstFrames.hasNewcomers()) firstFrames.run();
    runSteps();
    listFor(Component::Phase::Update).run();
    scheduler_->resumeFrameWaits();
    callSystems(&System::animate);
    listFor(Component::Phase::LateUpdate).run();
    destroyDueObjects();
    callSystems(&System::endFrame);
    // Before the commit, so that what a broken frame wrote is not saved.
    throwAssetFault();
    store_.commit();
    // The request is cleared before loading, so one made by the new scene's callbacks stays for
    // the next frame.
    if (const auto scene = std::exchange(requestedScene_, std::nullopt)) loadScene(*scene);
}

void World::throwAssetFault() {
    if (const auto fault = std::exchange(assetFault_, std::nullopt)) throw AssetError(*fault);
}

void World::runSteps() {
    // Time short of a full step is carried over: from 0, a frame of 0.05 s runs two steps and
    // leaves about 0.01 s for the next frame.
    unsteppedTime_ += time_.delta;
    const float frameDelta = std::exchange(time_.delta, Time::kStep);
    inStep_ = true;
    while (unsteppedTime_ >= Time::kStep) {
        unsteppedTime_ -= Time::kStep;
        ++stepCount_;
        listFor(Component::Phase::Step).run();
        callSystems(&System::step);
        scheduler_->resumeStepWaits();
    }
    inStep_ = false;
    time_.delta = frameDelta;
}

// --- Scenes ---

void World::loadScene(std::string_view name) {
    // Looked up before unloading, so that if this throws, the old scene is still in place.
    const Node& definition = assets_.definition("scenes", name);
    unloadScene();
    sceneName_ = name;

    Spawner spawner(*this);
    spawner.addScene(definition);
    spawner.readFields();
    const std::vector<Ref<Component>> components = spawner.activate();
    // The components come sorted by priority, so those up to kEnginePriority form the head of the
    // list, and sceneBuilt() can run between them and the rest.
    auto next = components.begin();
    for (; next != components.end() && (*next)->priority_ <= ComponentType::kEnginePriority; ++next) {
        (*next)->refreshLifecycle();
    }
    callSystems(&System::sceneBuilt);
    for (; next != components.end(); ++next) (*next)->refreshLifecycle();
    throwAssetFault();
}

void World::unloadScene() {
    // A farewell callback may itself leave an object behind.
    while (!roots_.empty()) destroyNow(std::vector(roots_));
    destructions_.clear();
    byTag_.clear();
    callSystems(&System::sceneUnloaded);
}

// --- Objects ---

Ref<Object> World::findNamed(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    Object* first = findActiveBelow(roots_, nameOrPath.substr(0, slash));
    // For "Door/Handle", the first active "Door" is found and then asked for "Handle"; if it has
    // none, no other "Door" is tried.
    return first && slash != std::string_view::npos ? first->find(nameOrPath.substr(slash + 1)) : first;
}

Ref<Object> World::findTagged(std::string_view tag) const {
    // Gives the first in hierarchy order, not the one tagged first.
    const std::vector<Ref<Object>> found = findAllTagged(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> World::findAllTagged(std::string_view tag) const {
    std::vector<Ref<Object>> found;
    if (const auto listed = byTag_.find(tag); listed != byTag_.end()) {
        for (const Ref<Object>& object : listed->second) {
            // The list may still hold objects that have died, become inactive or changed their tag
            // since they were noted.
            if (object && object->isActive() && object->hasTag(tag)) found.push_back(object);
        }
    }
    std::ranges::sort(found, {}, [](const Ref<Object>& object) { return hierarchyKey(*object); });
    return found;
}

void World::noteTagged(Object& object) {
    std::vector<Ref<Object>>& listed = byTag_[object.tag()];
    // Removing the object's earlier entry keeps it listed once; dead entries go at the same time.
    std::erase_if(listed, [&](const Ref<Object>& other) { return !other || other == object; });
    listed.emplace_back(object);
}

Template World::templateNamed(std::string_view name) const {
    return {std::string(name), assets_.definition(kTemplates, name)};
}

std::vector<Template> World::templatesIn(std::string_view folder) const {
    std::vector<Template> templates;
    for (const std::string& name : assets_.names(kTemplates, folder))
        templates.push_back(templateNamed(name));
    return templates;
}

Ref<Object> World::instantiate(const Template& source, Ref<Object> parent,
                               std::optional<Placement> placement) {
    if (!source) throw std::invalid_argument("instantiated an empty template");
    Spawner spawner(*this);
    try {
        spawner.add(source.name() + "(Clone)", source.definition(), parent.get());
        spawner.readFields();
    } catch (const AssetError&) {
        // Nothing has been activated yet, and tops() holds the copy even if add() failed halfway.
        destroyNow(spawner.tops());
        throw;
    }
    Object& copy = *spawner.tops().front();
    // Posed before activate(), so that the first callbacks already see the final place.
    if (placement) copy.setPose(placement->position, placement->rotation);
    // It appears where it is; even when made during a step, it has come from nowhere.
    copy.positionBeforeStep_ = {};
    copy.rotationBeforeStep_ = {};
    for (const Ref<Component>& component : spawner.activate()) component->refreshLifecycle();
    return copy;
}

Object& World::createObject(std::string_view name, Object* parent) {
    Object& object = *objects_.emplace_back(new Object(*this, name));
    object.ownerIndex_ = objects_.size() - 1;
    object.parent_ = parent;
    object.siblings().push_back(&object);
    return object;
}

void World::destroyDueObjects() {
    // By index: an object's farewell may add to the list.
    for (std::size_t i = 0; i < destructions_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A copy, because callbacks inside destroyNow() may grow destructions_ and move its
        // elements.
        const Destruction destruction = destructions_[i];
        if (destruction.object && destruction.due <= now_) destroyNow({destruction.object.get()});
    }
    // Entries go by their dead object, so a second request for the same object disappears along
    // with the first.
    std::erase_if(destructions_, [](const Destruction& destruction) { return !destruction.object; });
}

void World::destroyNow(const std::vector<Object*>& tops) {
    std::vector<Ref<Component>> affected;
    for (Object* top : tops) {
        // Each top is marked and its affected components are gathered before the first callback
        // runs.
        top->dying_ = true;
        top->propagateActive(affected);
    }
    for (const Ref<Component>& component : affected) component->refreshLifecycle();

    // Collected only now, since the callbacks may have moved objects in and out.
    std::vector<Object*> objects;
    for (Object* top : tops) {
        // The tops may contain one another. Given A and its descendant B, only A's subtree is
        // collected, so no object is listed, and later removed, twice.
        const auto isAbove = [top](const Object* other) { return other != top && top->isInside(*other); };
        if (!top->parent_ || std::ranges::none_of(tops, isAbove)) collectSubtree(*top, objects);
    }
    for (Object* top : tops) std::erase(top->siblings(), top);
    // All components go before the first object does, so a component's destructor still finds the
    // objects alive.
    for (Object* object : objects) object->components_.clear();
    for (const Object* object : objects) {
        const std::size_t index = object->ownerIndex_;
        // Removal in constant time: the last object takes over the freed slot and must learn its
        // new index first. Of five objects, removing index 1 moves the one at 4 to 1. If the
        // object is itself the last, the swap changes nothing.
        objects_.back()->ownerIndex_ = index;
        std::swap(objects_[index], objects_.back());
        objects_.pop_back();
    }
}

}  // namespace engine
