/*
 * Drives a component through its life and passes its requests on to the world. refreshLifecycle()
 * compares the flags with the object's state and sends the callbacks that are due; runPhase()
 * sends the frame callbacks while the component runs. Both use guarded(), so a standard exception
 * ends in report() and not in the caller.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/Project.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/UpdateList.h"
#include "engine/scene/World.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshLifecycle();
}

Ref<Object> Component::findNamed(std::string_view nameOrPath) const {
    return world().findNamed(nameOrPath);
}

Ref<Object> Component::findTagged(std::string_view tag) const {
    return world().findTagged(tag);
}

std::vector<Ref<Object>> Component::findAllTagged(std::string_view tag) const {
    return world().findAllTagged(tag);
}

Layer Component::layerNamed(std::string_view name) const {
    return world().project().layerNamed(name);
}

Ref<Object> Component::instantiate(const Template& source, Ref<Object> parent) const {
    return world().instantiate(source, parent);
}

Ref<Object> Component::instantiate(const Template& source, Vec3 position, Quat rotation,
                                   Ref<Object> parent) const {
    return world().instantiate(source, parent, World::Placement{position, rotation});
}

SequenceHandle Component::start(Sequence sequence) {
    if (!object_->isActive()) return {};
    return world().scheduler_->start(*this, std::move(sequence));
}

void Component::restart(SequenceHandle& slot, Sequence sequence) {
    // Stopped first, because start() already runs the new sequence up to its first wait.
    slot.stop();
    slot = start(std::move(sequence));
}

void Component::stopAllSequences() {
    // The member is emptied before anything is stopped, so whatever that sets off cannot change
    // the list being walked.
    for (const SequenceHandle& sequence : std::exchange(sequences_, {})) sequence.stop();
}

// Both parameters are taken by value, so the coroutine's frame owns them during the wait.
Sequence Component::callAfter(Wait wait, std::function<void()> callback) {
    co_await wait;
    callback();
}

Time& Component::time() const {
    return world().time();
}

Random& Component::random() const {
    return world().random();
}

Store& Component::store() const {
    return world().store();
}

void Component::watchPose() {
    std::vector<Component*>& watchers = object_->poseWatchers_;
    if (std::ranges::find(watchers, this) == watchers.end()) watchers.push_back(this);
}

void Component::sortByPriority(std::vector<Ref<Component>>& components) {
    std::ranges::stable_sort(components, {},
                             [](const Ref<Component>& component) { return component->priority_; });
}

void Component::refreshLifecycle() {
    if (!created_ && object_->isActive()) {
        // Set before the callback, which may change the flags and come back here; onCreate() must
        // not run twice.
        created_ = true;
        guarded([this] { onCreate(); });
    }

    // Worked out after onCreate(), which may have disabled the component or switched its object
    // off.
    const bool shouldRun = enabled_ && object_->isActive();
    if (running_ == shouldRun) return;
    running_ = shouldRun;
    if (shouldRun) {
        for (const auto& list : world().updateLists_) list->add(*this);
        guarded([this] { onEnable(); });
        return;
    }
    for (const Subscription& subscription : std::exchange(subscriptions_, {})) {
        // The event may have gone before its listener, and then there is nothing to remove.
        if (const auto list = subscription.list.lock()) list->remove(subscription.id);
    }
    guarded([this] { onDisable(); });
}

void Component::runPhase(Phase phase) {
    // This bit marks that the first frame was sent. Until then only FirstFrame passes; afterwards
    // it alone is turned away. An Update before it compares false with false and returns.
    const bool hadFirstFrame = (idlePhases_ & bit(Phase::FirstFrame)) != 0;
    if (!running_ || hadFirstFrame == (phase == Phase::FirstFrame)) return;
    idlePhases_ |= bit(Phase::FirstFrame);
    guarded([this, phase] {
        switch (phase) {
            case Phase::FirstFrame: onFirstFrame(); break;
            case Phase::Step: onStep(); break;
            case Phase::Update: onUpdate(); break;
            case Phase::LateUpdate: onLateUpdate(); break;
        }
    });
}

void Component::report(const std::exception& failure) const {
    const std::string culprit = concat(type_->name, " on \"", object_->path(), "\"");
    log::error(culprit, ": ", failure.what());
    // Only the first asset fault is kept; later ones are just logged.
    if (const auto* fault = dynamic_cast<const AssetError*>(&failure); fault && !world().assetFault_)
        world().assetFault_ = fault->within(culprit);
}

}  // namespace engine
