/*
 * Runs one phase of the frame on its components in a fixed order. add() only queues a component;
 * run() drops members that are gone, not running or idle in this phase, merges in the sorted queue
 * and calls runPhase() on each. The component's listedPhases_ bit keeps it from being listed
 * twice.
 */
#include "engine/scene/UpdateList.h"

#include <algorithm>

namespace engine {

void UpdateList::add(Component& component) {
    const unsigned bit = Component::bit(phase_);
    if (((component.idlePhases_ | component.listedPhases_) & bit) != 0) return;
    component.listedPhases_ |= bit;
    newcomers_.emplace_back(component);
}

void UpdateList::run() {
    std::erase_if(members_, [this](const Ref<Component>& member) { return dropIfIdle(member); });
    if (hasNewcomers()) admitNewcomers();
    // Callbacks may call add() here, since it touches only newcomers_ and leaves the vector being
    // walked alone.
    for (const Ref<Component>& member : members_) member->runPhase(phase_);
}

bool UpdateList::dropIfIdle(const Ref<Component>& member) const {
    Component* component = member.get();
    if (!component) return true;
    const unsigned bit = Component::bit(phase_);
    if (component->running_ && (component->idlePhases_ & bit) == 0) return false;
    component->listedPhases_ &= ~bit;
    return true;
}

void UpdateList::admitNewcomers() {
    const auto comesFirst = [](const Ref<Component>& a, const Ref<Component>& b) {
        return std::pair(a->priority_, a->serial_) < std::pair(b->priority_, b->serial_);
    };
    std::erase_if(newcomers_, [this](const Ref<Component>& member) { return dropIfIdle(member); });
    std::sort(newcomers_.begin(), newcomers_.end(), comesFirst);
    const auto firstNew = members_.insert(members_.end(), newcomers_.begin(), newcomers_.end());
    std::inplace_merge(members_.begin(), firstNew, members_.end(), comesFirst);
    newcomers_.clear();
}

}  // namespace engine
