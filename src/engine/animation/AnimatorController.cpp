/*
 * Loads an animator controller and answers the questions that running it raises: which conditions
 * hold, and how much each clip of a blended motion weighs. Loading turns the names of parameters,
 * states and tracks into indices, so nothing is looked up by name in conditions or blends later.
 * AnimatorController::read() declares the parameters and gathers the clips before any layer is
 * read, because layers refer to both. The layers share one list of object tracks, which grows
 * together with the rest pose as their clips are read.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "engine/animation/ClipSet.h"
#include "engine/animation/Reading.h"
#include "engine/assets/AssetCheck.h"
#include "engine/assets/Assets.h"

namespace engine {
namespace {

// Motions below this weight are dropped with everything under them, so the weights in a result can
// add up to slightly less than was asked for.
constexpr float kNegligibleWeight = 0.002f;

using Controller = AnimatorController;

// Splits at white space; repeated blanks make no empty words.
std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// A child's share falls from 1 at its own point to 0 at the nearest other, in every direction. On a line
/// that is plain interpolation between neighbours.
float influence(const std::vector<Motion>& children, const Motion& child, Vec2 at) {
    float share = 1;
    for (const Motion& other : children) {
        if (&other == &child) continue;
        const Vec2 towards = other.point - child.point;
        // With children at 0, 2 and 6, the point 3 gives 0.75 to the child at 2, 0.25 to the one
        // at 6 and, after the clamp below, 0 to the one at 0. Two children at one point would
        // divide by zero here, which addChild() rules out. An only child keeps 1 everywhere.
        share = std::min(share, 1 - dot(at - child.point, towards) / dot(towards, towards));
    }
    return std::max(share, 0.0f);
}

// Reads one layer. Its states and mask belong to that layer alone, so each layer needs a reader of
// its own, while the object tracks that it finds go into the shared controller.
class LayerReader {
public:
    LayerReader(Controller& controller, const ClipSet& clips, FieldReader& reader)
        : controller_(controller), clips_(clips), reader_(reader) {}

    Controller::Layer read(const std::string& name, const Node& node) {
        Node mask;
        Node transitions;
        readInto(node, reader_, "mask, states, transitions", mask, states_, transitions);
        // The mask has to be complete before the states are read, since slotOf() consults it for
        // every track of their clips. One written name can stand for several channels.
        for (const Node& item : mask.items()) {
            for (std::string& each : ClipSet::channelsNamed(item.text(), item)) mask_.insert(std::move(each));
        }
        Controller::Layer layer;
        // States keep the order in which they are written. The indices from state() count the same
        // entries, so they fit layer.states even for a state that a transition names.
        for (const auto& [stateName, state] : states_.entries()) {
            layer.states.push_back(readState(state));
            layer.states.back().fullName = concat(name, ".", stateName);
        }
        if (layer.states.empty()) node.fail("a layer needs a state");
        for (const Node& transition : transitions.items())
            layer.transitions.push_back(readTransition(transition));
        return layer;
    }

private:
    std::size_t parameter(const std::string& name, const Node& where) const {
        const auto found = controller_.findParameter(name);
        if (!found) where.fail(concat("unknown parameter \"", name, "\""));
        return *found;
    }

    // Searches the written entries, not the finished states.
    std::size_t state(const Node& name) const {
        const auto& entries = states_.entries();
        const auto found = std::ranges::find(entries, name.text(), &Node::Entry::key);
        if (found == entries.end()) name.fail(concat("unknown state \"", name.text(), "\""));
        return static_cast<std::size_t>(found - entries.begin());
    }

    // Finds where a track's value goes in the pose. An empty mask lets everything through.
    // Humanoid channels have fixed slots; objects are numbered after them as they first appear, so
    // the third new object gets kCount + 2. Later clips and layers that move the same object share
    // its slot.
    std::size_t slotOf(const AnimationClip::Track& track) {
        if (!mask_.empty() && !mask_.contains(track.name)) return Motion::kMaskedOut;
        if (track.channel < channel::kCount) return track.channel;
        auto& known = controller_.objectTracks;
        const auto index = static_cast<std::size_t>(std::ranges::find(known, track.name) - known.begin());
        if (index == known.size()) {
            // Both lists must grow together, so that the rest value of object track i stays at
            // kCount + i. The clip that first names an object decides its rest value.
            known.push_back(track.name);
            controller_.restPose.push_back(track.rest);
        }
        return channel::kCount + index;
    }

    Motion readClip(const Node& name) {
        Motion motion{.kind = Motion::Kind::Single, .clip = clips_.find(name.text())};
        if (!motion.clip) name.fail(concat("unknown clip \"", name.text(), "\""));
        // A masked track gets an entry too, which keeps slots[i] in step with the clip's
        // tracks[i].
        for (const AnimationClip::Track& track : motion.clip->tracks) motion.slots.push_back(slotOf(track));
        return motion;
    }

    void addChild(Motion& parent, const Node& node, Vec2 point) {
        // influence() divides by the squared distance between children, so no two may share a
        // point.
        if (std::ranges::find(parent.children, point, &Motion::point) != parent.children.end())
            node.fail("two motions lie at one point");
        parent.children.push_back(readMotion(node));
        // Set after reading, because a motion does not know its own place; only its parent does.
        parent.children.back().point = point;
    }

    // Takes a clip name, nothing at all, or a map that blends or picks among further motions,
    // which are read by recursion to any depth. An empty node yields a default Motion, as happens
    // for a state without `over`.
    Motion readMotion(const Node& node) {
        if (node.isScalar()) return readClip(node);
        if (node.entries().empty()) return {};
        Node blend;
        Node pick;
        Node at;
        readInto(node, reader_, "blend, pick, at", blend, pick, at);
        // `pick` takes precedence over `blend` and allows a single parameter.
        const std::vector<Node> axes = (pick.isEmpty() ? blend : pick).oneOrMany();
        if (axes.empty() || axes.size() > (pick.isEmpty() ? 2U : 1U))
            node.fail("expected `pick` with one parameter, or `blend` with one or two");

        Motion motion;
        motion.kind = !pick.isEmpty()    ? Motion::Kind::Pick
                      : axes.size() == 1 ? Motion::Kind::Blend
                                         : Motion::Kind::Blend2D;
        motion.parameterX = parameter(axes.front().text(), node);
        // With one axis, front and back are the same, so this repeats parameterX; weigh() reads it
        // only for Blend2D.
        motion.parameterY = parameter(axes.back().text(), node);
        if (at.isList()) {
            // A plain list places its motions at 0, 1, 2 and so on, so a `pick` parameter of 2
            // selects the third.
            for (const Node& child : at.items()) addChild(motion, child, Vec2(motion.children.size(), 0));
        } else {
            for (const auto& [key, child] : at.entries()) {
                // The key holds the point: "1.5" for one parameter, "0 1.5" for two. With one
                // parameter, y stays 0.
                const std::vector<std::string> numbers = words(key);
                if (numbers.size() != axes.size()) child.fail("expected one number for each parameter");
                addChild(motion, child,
                         {numberInKey(numbers.front(), child),
                          numbers.size() > 1 ? numberInKey(numbers.back(), child) : 0});
            }
        }
        if (motion.children.empty()) node.fail("`at` lists no motions");
        return motion;
    }

    Controller::State readState(const Node& node) {
        Controller::State result;
        // A map with `play` is the long form of a state; anything else is the motion itself.
        if (node.isMap() && node.find("play")) {
            Node play;
            Node over;
            Node events;
            readInto(node, reader_, "play, over, speed, events", play, over, result.speed, events);
            result.motion = readMotion(play);
            result.over = readMotion(over);
            if (!events.isEmpty()) result.events = ClipSet::readEvents(events);
        } else {
            result.motion = readMotion(node);
        }
        // Worked out once at load, from the main motion alone; `over` does not count.
        result.hasGait = result.motion.hasGait();
        return result;
    }

    Controller::Condition readCondition(const Node& node) const {
        using Test = Controller::Condition::Test;
        static const std::map<std::string, Test> kTests{
            {">", Test::Above}, {"<", Test::Below}, {"==", Test::Equal}, {"!=", Test::Unequal}};
        const std::vector<std::string> parts = words(node.text());
        // Bools and triggers are held as 0 or 1, so "Name" becomes a test for not 0 and "not Name"
        // a test for 0. Three words such as "Speed > 1" compare with a number.
        if (parts.size() == 1) return {parameter(parts[0], node), Test::Unequal, 0};
        if (parts.size() == 2 && parts[0] == "not") return {parameter(parts[1], node), Test::Equal, 0};
        if (parts.size() != 3 || !kTests.contains(parts[1]))
            node.fail("expected \"Name\", \"not Name\" or a comparison such as \"Name > 1\"");
        return {parameter(parts[0], node), kTests.at(parts[1]), numberInKey(parts[2], node)};
    }

    Controller::Transition readTransition(const Node& node) const {
        Controller::Transition result;
        Node from;
        Node unless;
        Node to;
        Node conditions;
        readInto(node, reader_, "from, unless, to, if, after, fade", from, unless, to, conditions,
                 result.after, result.fade);
        result.to = state(node.at("to"));
        for (const Node& written : conditions.oneOrMany()) {
            const Controller::Condition& condition = result.conditions.emplace_back(readCondition(written));
            if (controller_.parameters[condition.parameter].kind == Controller::Parameter::Kind::Trigger)
                result.triggers.push_back(condition.parameter);
        }
        // One flag for each state. Without `from` all start true; then `from` adds and `unless`
        // removes, so a state named in both is not left. With Idle, Walk and Run, `unless: Run`
        // gives true, true, false.
        result.leaves.assign(states_.entries().size(), from.isEmpty());
        for (const Node& name : from.oneOrMany()) result.leaves[state(name)] = true;
        for (const Node& name : unless.oneOrMany()) result.leaves[state(name)] = false;
        // A plain condition can hold for many frames and would restart the target state in each of
        // them. A trigger or a waiting time permits a transition from a state to itself.
        if (result.triggers.empty() && result.after == 0) result.leaves[result.to] = false;
        return result;
    }

    Controller& controller_;
    const ClipSet& clips_;
    FieldReader& reader_;
    Node states_;
    std::set<std::string> mask_;
};

}  // namespace

REGISTER_ASSET_KIND(AnimatorController);

// Appends the clips that play, each with its share of `weight`, by walking down the tree of
// motions.
void Motion::weigh(std::span<const float> parameters, std::span<const float> atEntry, float weight,
                   std::vector<Weighted>& result) const {
    if (kind == Kind::Nothing || weight < kNegligibleWeight) return;
    if (kind == Kind::Single) return result.push_back({this, weight});
    if (kind == Kind::Pick) {
        // Uses the values from the entry into the state, so the choice does not change while the
        // state runs. On a tie the child listed first wins: 0.5 between 0 and 1 picks 0.
        const auto gap = [&](const Motion& child) { return std::abs(child.point.x - atEntry[parameterX]); };
        return std::ranges::min_element(children, {}, gap)->weigh(parameters, atEntry, weight, result);
    }
    const Vec2 at(parameters[parameterX], kind == Kind::Blend2D ? parameters[parameterY] : 0);
    // In two dimensions the shares need not add up to 1, so they are divided by their sum. That
    // sum cannot be 0, because the child nearest to the point has a share of at least a half.
    float total = 0;
    for (const Motion& child : children) total += influence(children, child, at);
    for (const Motion& child : children)
        child.weigh(parameters, atEntry, weight * influence(children, child, at) / total, result);
}

bool Motion::hasGait() const {
    // Only a single clip sets `clip`, hence the null test; for a blend or pick, one child with a
    // gait is enough.
    return (clip && clip->gaitSpeed > 0) || std::ranges::any_of(children, &Motion::hasGait);
}

bool AnimatorController::Condition::holds(std::span<const float> parameters) const {
    const float actual = parameters[parameter];
    switch (test) {
        case Test::Above: return actual > value;
        case Test::Below: return actual < value;
        case Test::Equal: return actual == value;
        case Test::Unequal: return actual != value;
    }
    return false;
}

// Parameters, clips and rest pose must be ready, in whatever order, before the first layer is
// read.
void AnimatorController::read(const Node& node, FieldReader& reader) {
    std::vector<Asset<ClipSet>> sets;
    Node bools;
    Node triggers;
    Node floats;
    Node written;
    readInto(node, reader, "clips, bools, triggers, floats, layers", sets, bools, triggers, floats, written);

    const auto declare = [this](const Node& names, Parameter::Kind kind) {
        for (const Node& name : names.items()) {
            // All kinds share one list, so a float and a trigger cannot have the same name either.
            if (findParameter(name.text())) name.fail(concat("\"", name.text(), "\" is declared twice"));
            parameters.push_back({name.text(), kind});
        }
    };
    declare(floats, Parameter::Kind::Float);
    declare(bools, Parameter::Kind::Bool);
    declare(triggers, Parameter::Kind::Trigger);

    ClipSet clips;
    for (const auto& set : sets) clips.include(*set);
    // Fills the first kCount slots, so that the object tracks that the layers add begin right
    // after them.
    for (std::size_t index = 0; index < channel::kCount; ++index) restPose.push_back(channel::rest(index));
    for (const auto& [name, layer] : written.entries())
        layers.push_back(LayerReader(*this, clips, reader).read(name, layer));
}

// The index is the parameter's place in the list, which conditions, blends and the running values
// all use.
std::optional<std::size_t> AnimatorController::findParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return static_cast<std::size_t>(found - parameters.begin());
}

}  // namespace engine
