#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Gait.h"

namespace engine {

class FieldReader;
class Node;

/// Named poses and clips, from assets/animations/.
///
///     Boxer:
///       uses: [Stances]                    # the poses and clips of other sets
///       poses:
///         guard: {pose: stand, hands: [-0.07, 0, 0.26], fists: 1}
///       clips:
///         jab:
///           length: 0.6                    # seconds; all other times are shares of it
///           events: {Hit: 0.3, Step: [0.1, 0.8]}      # actions of the animator's object
///           keys:                          # each key starts as a copy of the one before
///             0: guard
///             0.3: {handL: [0.1, 0, 0.55], torso: [10, 20, 0], ease: in}   # see Ease
///             1: guard
///         cross: {from: jab, mirror: true, length: 0.7}   # a copy, with whatever it names replaced
///         walk: {length: 1, keys: {0: stand}, gait: {speed: 1.4, limp: 0.5}}   # see Gait; it loops
///         breathe: {loop: true, additive: true, keys: {0: {}, 0.5: {torso: [-3, 0, 0]}}}
///         swing: {keys: {0: {}, 1: {Leaf.rotation: [0, 90, 0]}}}
///
/// A key or a pose is the name of a pose, or a map of channels that may start from `pose:` (one or a list)
/// and may say `mirror: true`. The pose `rest` takes everything back. A loop closes itself. A clip moves only
/// the channels it names; an additive one adds its difference from rest to what plays beneath it.
///
/// An object's channels are `Name.position`, `Name.rotation` and `Name.scale`, counted from its own pose in
/// the template. The name is that of a descendant, or is left out for the animated object itself.
///
/// A humanoid is posed like a puppet, by where its hands and feet go. Metres and degrees, on the body's axes
/// (x right, y up, z forward); angles are [pitch, yaw, roll], where positive bows, turns right, leans left.
///
///     hips       shift of the pelvis. The hips also sink by themselves until the feet reach
///     pelvis     its angles
///     torso      the bend of the spine, on top of the pelvis
///     head       where the face points, whatever the torso does
///     tumble     turns the finished pose as a whole about the hips
///     move       root motion so far. Feet are placed from where the clip began, so they stay planted
///     bothHands  1 puts the left hand on the handle just below the right
///     footL/R    the spot on the ground under the ankle, or above it; at rest [±0.11, 0, 0]
///     ankleL/R   the foot's angles. It rocks on its toe (positive pitch) or its heel
///     kneeL/R    degrees turned outwards
///     handL/R    the wrist, from its own shoulder. An arm is 0.56 long; at rest [±0.05, -0.54, 0.04]
///     elbowL/R   degrees lifted outwards; at rest 15
///     gripL/R    the direction of the thumb, and so of a handle in the fist; zero leaves the wrist straight
///     wristL/R   angles on top of that, with z along the knuckles and y along the thumb
///     fistL/R    0 open to 1 clenched; at rest 0.3
///     shrugL/R   [degrees up, degrees forward, 0] of the shoulder
///
/// `feet`, `hands`, `elbows` and so on set the right side and mirror it to the left.
class ClipSet {
public:
    static constexpr std::string_view kFolder = "animations";

    void read(const Node& node, FieldReader& reader);

    /// Takes over another set's poses and clips, in place of any with the same names.
    void include(const ClipSet& other);
    /// Null if there is none.
    std::shared_ptr<const AnimationClip> find(std::string_view name) const;

    /// Reads `{Action: time or times}`, in order of time.
    static std::vector<ClipEvent> readEvents(const Node& node);
    /// The one or two channels that a name in a pose or a mask stands for. Fails at `where` for a bad one.
    static std::vector<std::string> channelsNamed(const std::string& name, const Node& where);

private:
    using Values = std::map<std::string, Vec3>;

    struct Key {
        float time = 0;
        Ease ease = Ease::Smooth;
        Values values;
    };

    /// A clip as written, kept so that others can copy it.
    struct Draft {
        AnimationClip header;
        std::vector<Key> keys;
        std::optional<Gait> gait;
        bool mirror = false;
    };

    struct Entry {
        Draft draft;
        std::shared_ptr<const AnimationClip> clip;
    };

    void applyNamedPose(const Node& name, Values& values) const;
    void applyPose(const Node& node, Values& values) const;
    std::vector<Key> readKeys(const Node& node, FieldReader& reader) const;
    Draft readDraft(const Node& node, FieldReader& reader) const;
    static Curve curveOf(const Draft& draft, const AnimationClip::Track& track);
    static AnimationClip bake(const Draft& draft);

    std::map<std::string, Values, std::less<>> poses_;
    std::map<std::string, Entry, std::less<>> clips_;
};

}  // namespace engine
