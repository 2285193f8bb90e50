#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The components that take part in one phase of the frame, by priority and then by age.
/// Those that are disabled, or turn out not to override the phase's callback, drop out by themselves.
class UpdateList {
public:
    explicit UpdateList(Component::Phase phase) : phase_(phase) {}

    /// It takes part from the next run() on.
    void add(Component& component);
    bool hasNewcomers() const { return !newcomers_.empty(); }
    void run();

private:
    bool dropIfIdle(const Ref<Component>& member) const;
    void admitNewcomers();

    Component::Phase phase_;
    std::vector<Ref<Component>> members_;
    std::vector<Ref<Component>> newcomers_;
};

}  // namespace engine
