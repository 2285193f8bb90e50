#pragma once

// Private to the animation folder.

#include <deque>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

/// One running copy of an AnimatorController: its parameters, and the states that each layer plays.
class StateMachine {
public:
    enum class Restart { Fade, Cut };

    explicit StateMachine(std::shared_ptr<const AnimatorController> controller);

    float& parameter(std::size_t index) { return parameters_[index]; }
    AnimatorState state(std::size_t layer) const;
    /// Also drops the events that have not been taken.
    void restart(Restart how);

    /// Takes transitions and moves time on. `velocity` is what the gaits are fitted to. Returns the root
    /// motion.
    Vec3 advance(float seconds, Vec3 velocity);
    /// The next of the events that advance() passed, or null.
    const ClipEvent* takeEvent();
    const Pose& evaluate();

private:
    /// A state that is current or still fading out. One that fades out keeps the mix it last had.
    struct Playing {
        const AnimatorController::State* state = nullptr;
        std::vector<float> parametersAtEntry;
        std::vector<Motion::Weighted> clips;
        std::vector<Motion::Weighted> clipsOver;
        float time = 0;     ///< normalised
        float seconds = 0;  ///< the clock of the loops that keep their own pace
        float fade = 0;     ///< seconds
        float presence = 1;
        Vec3 stride = kForward;  ///< what a gait's metre forward becomes
        bool hasAdvanced = false;

        float timeOf(const AnimationClip& clip, bool isOver) const;
    };
    /// Oldest first; the last is current.
    using Stack = std::vector<Playing>;

    void enter(Stack& stack, const AnimatorController::State& state, float fade);
    void takeTransition(const AnimatorController::Layer& layer, Stack& stack);
    void weigh(Playing& playing) const;
    Vec3 advance(Playing& playing, float seconds, Vec3 velocity, bool isCurrent);
    void queueEvents(const std::vector<ClipEvent>& events, float from, float to, bool loops);
    void addClips(const Playing& playing, bool isOver, const Pose& beneath, Pose& pose) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> parameters_;
    std::vector<Stack> layers_;
    std::deque<const ClipEvent*> events_;
    Pose pose_;
    Pose beneath_;  ///< these three are scratch space for evaluate()
    Pose played_;
    Pose overlaid_;
};

}  // namespace engine
