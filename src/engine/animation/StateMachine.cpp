/*
 * Runs a stack of playing states for each layer and blends them into a pose. The newest state is
 * at the back and fades in over the older ones, which are dropped once a newer one is fully
 * present. advance() takes at most one transition per layer, moves the clocks, queues events for
 * takeEvent() and returns how far the first layer's clips travel. evaluate() then builds the pose
 * from the weights and strides that this left behind, and moves no clock.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kRestartFade = 0.12f;  ///< seconds
constexpr std::size_t kMostStatesFading = 4;

// Below the first speed a gait plays as written (on the spot, against a wall); from the second it is fitted.
constexpr float kStandingSpeed = 0.04f;  ///< metres a second
constexpr float kMovingSpeed = 0.18f;
// Both as multiples of the written gait.
constexpr float kLongestStride = 1.2f;
constexpr float kFastestPace = 3;

struct Tempo {
    float cyclesPerSecond = 1;
    float metresPerCycle = 0;
};

Tempo tempoOf(const std::vector<Motion::Weighted>& clips) {
    float length = 0;
    float gaitWeight = 0;
    Tempo gaits{.cyclesPerSecond = 0};
    for (const auto& [leaf, weight] : clips) {
        const AnimationClip& clip = *leaf->clip;
        length += weight * clip.length;
        if (clip.gaitSpeed == 0) continue;
        gaitWeight += weight;
        gaits.cyclesPerSecond += weight / clip.length;
        // Left undivided, unlike the pace, so a standing clip in the mix shortens the steps
        // without slowing them. A 1 s walk at 1.4 m/s, half and half with an idle, gives 1 cycle a
        // second and 0.7 m a cycle.
        gaits.metresPerCycle += weight * clip.gaitSpeed * clip.length;
    }
    if (gaitWeight > 0) return {gaits.cyclesPerSecond / gaitWeight, gaits.metresPerCycle};
    return length > 0 ? Tempo{1 / length} : Tempo{};
}

struct Fit {
    float cadence = 1;
    Vec3 stride = kForward;
};

/// Shares the difference between the written and the real speed between longer and quicker steps.
Fit fitTo(Vec3 velocity, float writtenSpeed) {
    if (writtenSpeed <= 0) return {};
    const float speed = length(velocity);
    const float trust = glm::smoothstep(kStandingSpeed, kMovingSpeed, speed);
    const float pace = Lerp(1, std::min(speed / writtenSpeed, kFastestPace), trust);
    // The square root splits the pace evenly until the stride reaches its limit: a pace of 1.44 is
    // 1.2 by 1.2, while at 2 the stride stays 1.2 and the cadence rises to 1.67.
    const float stride = std::min(std::sqrt(pace), kLongestStride);
    return {pace / stride, Lerp(kForward, normalized(velocity), trust) * stride};
}

/// A whole turn of `tumble` is none, or a fade would unwind it.
Vec3 withinHalfTurn(Vec3 degrees) {
    return degrees - 360.0f * glm::round(degrees / 360.0f);
}

}  // namespace

float StateMachine::Playing::timeOf(const AnimationClip& clip, bool isOver) const {
    // Clips that use the state's time stay in step with each other. A loop with no gait keeps to
    // its own length where a gait or the clips beneath would otherwise drive it.
    const bool keepsOwnPace = clip.loop && clip.gaitSpeed == 0 && (isOver || state->hasGait);
    return keepsOwnPace ? seconds / clip.length : time;
}

StateMachine::StateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)), layers_(controller_->layers.size()) {
    restart(Restart::Cut);
}

AnimatorState StateMachine::state(std::size_t layer) const {
    const Playing& current = layers_.at(layer).back();
    return {current.state->fullName, current.time};
}

void StateMachine::restart(Restart how) {
    parameters_.assign(controller_->parameters.size(), 0);
    events_.clear();
    for (std::size_t i = 0; i < layers_.size(); ++i)
        enter(layers_[i], controller_->layers[i].states.front(), how == Restart::Fade ? kRestartFade : 0);
}

void StateMachine::enter(Stack& stack, const AnimatorController::State& state, float fade) {
    if (!stack.empty() && !stack.back().hasAdvanced) stack.pop_back();  // it was never seen
    if (fade <= 0) stack.clear();
    if (stack.size() > kMostStatesFading) stack.erase(stack.begin());
    // With nothing beneath to fade from, the state is fully there at once.
    const float presence = stack.empty() ? 1 : 0;
    weigh(stack.emplace_back(Playing{.state = &state, .fade = fade, .presence = presence}));
}

void StateMachine::takeTransition(const AnimatorController::Layer& layer, Stack& stack) {
    const Playing& current = stack.back();
    const auto index = static_cast<std::size_t>(current.state - layer.states.data());
    const auto holds = [this](const AnimatorController::Condition& condition) {
        return condition.holds(parameters_);
    };
    // The first transition that fits wins, so their order matters. Its triggers are spent, while
    // those of the ones passed over stay set.
    for (const AnimatorController::Transition& transition : layer.transitions) {
        if (!transition.leaves[index] || current.time < transition.after) continue;
        if (!std::ranges::all_of(transition.conditions, holds)) continue;
        for (const std::size_t trigger : transition.triggers) parameters_[trigger] = 0;
        return enter(stack, layer.states[transition.to], transition.fade);
    }
}

void StateMachine::weigh(Playing& playing) const {
    // Until the first advance the entry values follow the parameters; afterwards they stay frozen.
    if (!playing.hasAdvanced) playing.parametersAtEntry = parameters_;
    playing.clips.clear();
    playing.clipsOver.clear();
    playing.state->motion.weigh(parameters_, playing.parametersAtEntry, 1, playing.clips);
    playing.state->over.weigh(parameters_, playing.parametersAtEntry, 1, playing.clipsOver);
}

Vec3 StateMachine::advance(float seconds, Vec3 velocity) {
    Vec3 travel = kZero;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Stack& stack = layers_[i];
        takeTransition(controller_->layers[i], stack);
        // Only the current state follows the parameters; those fading out keep their last weights.
        weigh(stack.back());
        for (Playing& playing : stack) {
            const Vec3 own = advance(playing, seconds, velocity, &playing == &stack.back());
            if (i == 0) travel = Lerp(travel, own, playing.presence);
        }
        // Searches from the newest back. A fully present state covers those beneath it, so they go
        // and it becomes the front.
        const auto hidesTheRest = std::ranges::find(stack.rbegin(), stack.rend(), 1.0f, &Playing::presence);
        if (hidesTheRest != stack.rend()) stack.erase(stack.begin(), std::prev(hidesTheRest.base()));
    }
    return travel;
}

Vec3 StateMachine::advance(Playing& playing, float seconds, Vec3 velocity, bool isCurrent) {
    const auto heaviest = std::ranges::max_element(playing.clips, {}, &Motion::Weighted::weight);
    const AnimationClip* leading = heaviest == playing.clips.end() ? nullptr : heaviest->leaf->clip.get();
    const auto leadingTime = [&] { return leading ? playing.timeOf(*leading, false) : playing.time; };
    const float eventsFrom = leadingTime();
    const float timeBefore = playing.time;

    const Tempo tempo = tempoOf(playing.clips);
    const float cyclesPerSecond = tempo.cyclesPerSecond * playing.state->speed;
    const Fit fit = fitTo(velocity, tempo.metresPerCycle * cyclesPerSecond);
    playing.time += seconds * cyclesPerSecond * fit.cadence;
    playing.seconds += seconds * playing.state->speed;
    playing.stride = fit.stride;
    playing.presence = playing.fade > 0 ? saturate(playing.presence + seconds / playing.fade) : 1;

    // An interrupted state must not end the action that took its place.
    if (isCurrent && (playing.state->events || leading)) {
        // An event fires if it lies after `from` and not after the new time, so none fires twice
        // in passing. The first advance starts a hair below zero, or an event at 0 would be
        // missed.
        const float from = playing.hasAdvanced ? eventsFrom : std::nextafter(0.0f, -1.0f);
        queueEvents(playing.state->events ? *playing.state->events : leading->events, from, leadingTime(),
                    leading && leading->loop);
    }
    playing.hasAdvanced = true;

    Vec3 travel = kZero;
    for (const auto& [leaf, weight] : playing.clips)
        travel += weight * (leaf->clip->travelAt(playing.time) - leaf->clip->travelAt(timeBefore));
    return travel;
}

void StateMachine::queueEvents(const std::vector<ClipEvent>& events, float from, float to, bool loops) {
    // A loop going from 0.9 to 1.2 visits rounds 0 and 1, and an event at 0.1 falls due at 1.1.
    const int firstRound = loops ? static_cast<int>(from) : 0;
    const int lastRound = loops ? static_cast<int>(to) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const ClipEvent& event : events) {
            const float due = static_cast<float>(round) + event.time;
            if (from < due && due <= to) events_.push_back(&event);
        }
    }
}

const ClipEvent* StateMachine::takeEvent() {
    if (events_.empty()) return nullptr;
    const ClipEvent* next = events_.front();
    events_.pop_front();
    return next;
}

void StateMachine::addClips(const Playing& playing, bool isOver, const Pose& beneath, Pose& pose) const {
    pose = beneath;
    for (const auto& [leaf, weight] : isOver ? playing.clipsOver : playing.clips) {
        const AnimationClip& clip = *leaf->clip;
        const AnimationClip::Sample sample = clip.at(playing.timeOf(clip, isOver));
        const Pose& origin = clip.additive ? controller_->restPose : beneath;
        for (std::size_t track = 0; track < leaf->slots.size(); ++track) {
            const std::size_t slot = leaf->slots[track];
            // Summing differences turns weights that add up to 1 into an average: 20 and 40 by
            // halves over 10 give 10 + 5 + 15 = 30. An additive clip is measured from the rest
            // pose, and so adds to what is beneath.
            if (slot != Motion::kMaskedOut) pose[slot] += weight * (sample[track] - origin[slot]);
        }
    }
}

const Pose& StateMachine::evaluate() {
    pose_ = controller_->restPose;
    for (const Stack& stack : layers_) {
        beneath_ = pose_;
        for (const Playing& playing : stack) {
            addClips(playing, false, beneath_, played_);
            if (playing.state->hasGait) {
                for (const std::size_t side : channel::kSides) {
                    Vec3& step = played_[of(channel::kStep, side)];
                    // The step's z is turned along the stride: with a stride of 1.2 to the right,
                    // 0.3 forwards becomes 0.36 to the right. The height shrinks with short
                    // strides but does not grow with long ones.
                    step = kUp * step.y * std::min(1.0f, length(playing.stride)) + playing.stride * step.z;
                }
            }
            if (playing.clipsOver.empty()) {
                // addClips() fills played_ afresh for the next state, so a swap spares the copy.
                std::swap(played_, overlaid_);
            } else {
                addClips(playing, true, played_, overlaid_);
            }
            overlaid_[channel::kTumble] = withinHalfTurn(overlaid_[channel::kTumble]);
            // The oldest state counts in full, as there is nothing in its layer to fade from. A
            // later one with a presence of 0.25 counts as about 0.16.
            const float share =
                &playing == &stack.front() ? 1 : glm::smoothstep(0.0f, 1.0f, playing.presence);
            for (std::size_t slot = 0; slot < pose_.size(); ++slot)
                pose_[slot] += (overlaid_[slot] - pose_[slot]) * share;
        }
    }
    return pose_;
}

}  // namespace engine
