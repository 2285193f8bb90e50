#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class FieldReader;
class Node;

/// What a state plays: a clip, or a choice or mix of other motions.
struct Motion {
    static constexpr std::size_t kMaskedOut = ~std::size_t{0};

    enum class Kind { Nothing, Single, Pick, Blend, Blend2D };

    Kind kind = Kind::Nothing;
    Vec2 point{0};  ///< where it lies among its siblings

    std::shared_ptr<const AnimationClip> clip;
    std::vector<std::size_t> slots;  ///< for each track of the clip, its place in the pose

    std::size_t parameterX = 0;
    std::size_t parameterY = 0;
    std::vector<Motion> children;

    struct Weighted {
        const Motion* leaf;
        float weight;
    };
    /// Appends the clips that take part, their weights adding up to `weight`. A pick goes by the parameters
    /// as they were when the state was entered.
    void weigh(std::span<const float> parameters, std::span<const float> atEntry, float weight,
               std::vector<Weighted>& result) const;
    bool hasGait() const;
};

/// The state machines of an Animator, from assets/animators/.
///
///     Fighter:
///       clips: [Stances, Boxer]            # ClipSets; a later one's clip replaces an earlier one's
///       bools: [Aim]
///       triggers: [Punch]
///       floats: [Forward, Sideways, Variant, Stance]
///       layers:                            # each plays over those before it
///         Base Layer:
///           states:                        # it starts in the first
///             Move: {blend: Forward, at: {0: idle, 0.5: walk, 1: run}}
///             Strafe: {blend: [Sideways, Forward], at: {0 0: idle, 0 1: walk, 1 0: sidestep}}
///             Punch: {pick: Variant, at: [jab, cross]}     # the nearest, chosen on entry; a list counts
///             from 0 Slow Punch: {play: jab, over: wobble, speed: 0.5, events: {Done: 0.9}} Rest: idle
///           transitions:                   # the first that applies is taken, one a frame
///             - {to: Punch, if: Punch, unless: Rest, fade: 0.05}
///             - {from: Punch, to: Move, after: 1}
///             - {from: [Move, Rest], to: Strafe, if: [Aim, Forward > 0.1, Stance != 0]}
///             - {from: Strafe, to: Move, if: not Aim}
///         Arms:
///           mask: [hands, elbows, torso]   # without one, all that its clips name
///           states: {Free: {}, Wave: wave}
///
/// Blends and picks nest. `over` is a second motion, laid over `play`. A state's own `events` replace those
/// of its clips; otherwise they come from the heaviest clip of `play`.
///
/// A transition without `from` leaves any state but those of `unless`. Only one that uses a trigger or
/// `after` may restart the current state. `after` is a normalised time, `fade` is seconds (default 0.15).
/// A trigger stays set until a transition uses it.
///
/// Gaits in a blend keep in step and set its pace, while its other loops run at their own. Stride, cadence
/// and direction are fitted to how the object really moves, so the feet hold the ground at any speed.
struct AnimatorController {
    static constexpr std::string_view kFolder = "animators";

    struct Parameter {
        enum class Kind { Bool, Trigger, Float };
        std::string name;
        Kind kind;
    };

    struct State {
        std::string fullName;  ///< "Layer.State"
        Motion motion;
        Motion over;
        float speed = 1;
        std::optional<std::vector<ClipEvent>> events;
        bool hasGait = false;
    };

    struct Condition {
        enum class Test { Above, Below, Equal, Unequal };
        std::size_t parameter = 0;
        Test test = Test::Unequal;
        float value = 0;

        bool holds(std::span<const float> parameters) const;
    };

    struct Transition {
        std::vector<bool> leaves;  ///< by state
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::vector<std::size_t> triggers;  ///< the parameters it uses up
        float after = 0;
        float fade = 0.15f;
    };

    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<std::string> objectTracks;  ///< the channels that follow the humanoid's in a pose
    Pose restPose;

    void read(const Node& node, FieldReader& reader);
    std::optional<std::size_t> findParameter(std::string_view name) const;
};

}  // namespace engine
