/*
 * Keeps the list of enabled animators and advances each one once a frame.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

namespace engine {

void Animation::add(Animator& animator) {
    animators_.emplace_back(animator);
}

void Animation::remove(Animator& animator) {
    std::erase(animators_, Ref<Animator>(animator));
}

void Animation::animate() {
    const float seconds = world().time().delta;
    // Animators divide by this time to measure their speed.
    if (seconds <= 0) return;
    // A clip event may switch animators on or off.
    for (const Ref<Animator>& animator : std::vector(animators_)) {
        // Checked at its turn, since an earlier animator may have switched this one off.
        if (animator && animator->isRunning()) animator->guarded([&] { animator->animate(seconds); });
    }
}

}  // namespace engine
