/*
 * Turns written poses and keyed clips into evenly spaced frames that can be sampled. Reading
 * resolves names to channel values at once, so a pose or clip must be known before another refers
 * to it. Each clip becomes a draft of settings and keys, which is then baked through one curve per
 * track into rows of values. The draft is stored beside the baked result, because copies start
 * from the draft while lookups hand out the baked clip.
 */
#include "engine/animation/ClipSet.h"

#include <algorithm>

#include "engine/animation/ObjectTrack.h"
#include "engine/animation/Reading.h"
#include "engine/assets/AssetCheck.h"
#include "engine/assets/Assets.h"

namespace engine {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr std::string_view kRestPose = "rest";

AnimationClip::Track trackNamed(const std::string& name) {
    // An index of `kCount` marks a track that is no body channel; its rest then comes from the
    // object track.
    const std::size_t index = channel::find(name);
    return {name, index, index < channel::kCount ? channel::rest(index) : ObjectTrack::rest(name)};
}

void mirror(std::string& name, Vec3& value) {
    const std::size_t index = channel::find(name);
    if (index == channel::kCount) return;
    name = channel::name(channel::opposite(index));
    value = channel::mirrored(index, value);
}

void mirror(AnimationClip& clip) {
    // Frames lie row after row, one value per track, so the remainder gives the track. Values go
    // first, while the tracks still hold their old channels.
    for (std::size_t i = 0; i < clip.frames.size(); ++i) {
        const std::size_t index = clip.tracks[i % clip.tracks.size()].channel;
        if (index < channel::kCount) clip.frames[i] = channel::mirrored(index, clip.frames[i]);
    }
    for (AnimationClip::Track& track : clip.tracks) {
        mirror(track.name, track.rest);
        track.channel = channel::find(track.name);
    }
}

Vec3 readChannelValue(const std::string& name, const Node& node) {
    // A lone 2 becomes (2, 2, 2) for a scale and (2, 0, 0) for anything else.
    if (node.isScalar()) return name.ends_with(".scale") ? Vec3(node.asFloat()) : Vec3(node.asFloat(), 0, 0);
    const auto& items = node.items();
    if (items.size() != 3) node.fail("expected a number or a list of three");
    return {items[0].asFloat(), items[1].asFloat(), items[2].asFloat()};
}

float checkedTime(float time, const Node& where) {
    if (time < 0 || time > 1) where.fail("a time in a clip is a share of its length, 0 to 1");
    return time;
}

}  // namespace

REGISTER_ASSET_KIND(ClipSet);

void ClipSet::read(const Node& node, FieldReader& reader) {
    std::vector<Asset<ClipSet>> uses;
    Node poses;
    Node clips;
    readInto(node, reader, "uses, poses, clips", uses, poses, clips);

    // Other sets come first, so this set's entries replace theirs and can build on them; among the
    // sets used, the later wins.
    for (const auto& used : uses) include(*used);
    for (const auto& [name, pose] : poses.entries()) {
        Values values;
        applyPose(pose, values);
        poses_[name] = std::move(values);
    }
    for (const auto& [name, clip] : clips.entries()) {
        Draft draft = readDraft(clip, reader);
        auto baked = std::make_shared<const AnimationClip>(bake(draft));
        clips_[name] = {std::move(draft), std::move(baked)};
    }
}

void ClipSet::include(const ClipSet& other) {
    for (const auto& [name, pose] : other.poses_) poses_[name] = pose;
    for (const auto& [name, entry] : other.clips_) clips_[name] = entry;
}

std::shared_ptr<const AnimationClip> ClipSet::find(std::string_view name) const {
    const auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second.clip;
}

std::vector<ClipEvent> ClipSet::readEvents(const Node& node) {
    std::vector<ClipEvent> events;
    for (const auto& [action, times] : node.entries()) {
        for (const Node& time : times.oneOrMany())
            events.push_back({action, checkedTime(time.asFloat(), time)});
    }
    // Stable, so events at the same time keep the order they were read in.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    return events;
}

std::vector<std::string> ClipSet::channelsNamed(const std::string& name, const Node& where) {
    if (channel::find(name) < channel::kCount || ObjectTrack::isName(name)) return {name};
    // The right side comes first in the result; `applyPose` relies on this when it gives the first
    // name the written value and the second its mirror image.
    const std::size_t right = channel::findPair(name);
    if (right == channel::kCount) where.fail(concat("unknown channel \"", name, "\""));
    return {channel::name(right), channel::name(channel::opposite(right))};
}

void ClipSet::applyNamedPose(const Node& name, Values& values) const {
    // Channels missing from a key fall back to rest in `curveOf`, so clearing is enough. In a list
    // of poses this undoes those before it.
    if (name.text() == kRestPose) return values.clear();
    const auto found = poses_.find(name.text());
    if (found == poses_.end()) name.fail(concat("unknown pose \"", name.text(), "\""));
    for (const auto& [channelName, value] : found->second) values[channelName] = value;
}

void ClipSet::applyPose(const Node& node, Values& values) const {
    if (node.isScalar()) return applyNamedPose(node, values);

    const Node* flag = node.find("mirror");
    const bool isMirrored = flag && flag->asBool();
    Values reflected;
    // A mirrored pose is gathered apart, so that values carried over from the key before are not
    // flipped with it.
    Values& own = isMirrored ? reflected : values;
    if (const Node* bases = node.find("pose")) {
        for (const Node& base : bases->oneOrMany()) applyNamedPose(base, own);
    }
    for (const auto& [key, written] : node.entries()) {
        if (key == "pose" || key == "mirror" || key == "ease") continue;
        const std::vector<std::string> names = channelsNamed(key, written);
        const Vec3 value = readChannelValue(key, written);
        own[names.front()] = value;
        if (names.size() > 1) own[names.back()] = channel::mirrored(channel::find(names.front()), value);
    }
    for (const auto& entry : reflected) {
        std::string name = entry.first;
        Vec3 value = entry.second;
        mirror(name, value);
        values[name] = value;
    }
}

std::vector<ClipSet::Key> ClipSet::readKeys(const Node& node, FieldReader& reader) const {
    std::vector<Key> keys;
    for (const auto& [time, pose] : node.entries()) {
        Key key{.time = checkedTime(numberInKey(time, pose), pose)};
        if (!keys.empty()) {
            // Equal times are refused too, since a curve divides by the gap between neighbouring
            // keys.
            if (key.time <= keys.back().time) pose.fail("keys must be in order of time");
            key.values = keys.back().values;
        }
        applyPose(pose, key.values);
        // Unlike the values, the ease is not carried over from the key before; each key starts out
        // smooth.
        if (const Node* ease = pose.isMap() ? pose.find("ease") : nullptr) reader.read(*ease, key.ease);
        keys.push_back(std::move(key));
    }
    return keys;
}

ClipSet::Draft ClipSet::readDraft(const Node& node, FieldReader& reader) const {
    Draft draft;
    if (const Node* from = node.find("from")) {
        const auto found = clips_.find(from->text());
        if (found == clips_.end()) from->fail(concat("unknown clip \"", from->text(), "\""));
        // The copy's keys are unmirrored, as mirroring waits for the bake. An inherited `mirror`
        // therefore flips any new keys as well.
        draft = found->second.draft;
    }
    AnimationClip& header = draft.header;
    Node from;
    Node events;
    Node keys;
    Node gait;
    readInto(node, reader, "from, length, loop, additive, mirror, events, keys, gait", from, header.length,
             header.loop, header.additive, draft.mirror, events, keys, gait);

    // Baking and playback divide by figures taken from the length, so 0 cannot pass.
    if (header.length <= 0) node.fail("a clip needs a length above 0");
    if (!events.isEmpty()) header.events = readEvents(events);
    if (!keys.isEmpty()) draft.keys = readKeys(keys, reader);
    // One empty key at time 0 lets later steps use the first and last key unchecked, and gives a
    // clip with only a gait the rest pose to move.
    if (draft.keys.empty()) draft.keys.emplace_back();
    if (!gait.isEmpty()) {
        // Starts from the copied gait, so naming only `limp` keeps the other settings.
        Gait changed = draft.gait.value_or(Gait{});
        reader.read(gait, changed);
        if (changed.speed <= 0 || changed.contact <= 0 || changed.contact >= 1)
            gait.fail("a gait needs a speed above 0 and a contact between 0 and 1");
        draft.gait = changed;
        header.gaitSpeed = changed.speed;
        header.loop = true;
    }
    return draft;
}

Curve ClipSet::curveOf(const Draft& draft, const AnimationClip::Track& track) {
    Curve curve{.closed = draft.header.loop};
    for (const Key& key : draft.keys) {
        const auto found = key.values.find(track.name);
        curve.keys.push_back({key.time, found == key.values.end() ? track.rest : found->second, key.ease});
    }
    // Keys at 0 and 0.5 gain a third at 1 with the first one's value. A key already at 1 is left
    // as written, even if it differs.
    if (curve.closed && curve.keys.back().time < 1) curve.keys.push_back({1, curve.keys.front().value});
    return curve;
}

AnimationClip ClipSet::bake(const Draft& draft) {
    AnimationClip clip = draft.header;
    const auto addTrack = [&clip](const std::string& name) {
        if (std::ranges::find(clip.tracks, name, &AnimationClip::Track::name) == clip.tracks.end())
            clip.tracks.push_back(trackNamed(name));
    };
    // A gait or root motion moves channels that no key names, and works on them in the order of a pose.
    const bool wholeBody = draft.gait || draft.keys.back().values.contains(channel::name(channel::kMove));
    // Added ahead of the keys' names, so that track i is channel i and the pose can be indexed by
    // channel below.
    for (std::size_t index = 0; wholeBody && index < channel::kCount; ++index) addTrack(channel::name(index));
    for (const Key& key : draft.keys) {
        for (const auto& [name, value] : key.values) addTrack(name);
    }

    std::vector<Curve> curves;
    curves.reserve(clip.tracks.size());
    for (const AnimationClip::Track& track : clip.tracks) curves.push_back(curveOf(draft, track));

    // Rounded up: 0.51 s gives 30.6, so 31 steps and 32 rows, with both ends included. Any length
    // above 0 yields at least one step, which keeps the division below valid.
    clip.lastFrame = static_cast<std::size_t>(std::ceil(clip.length * kFramesPerSecond));
    Pose pose(curves.size());
    for (std::size_t frame = 0; frame <= clip.lastFrame; ++frame) {
        const float time = static_cast<float>(frame) / static_cast<float>(clip.lastFrame);
        std::ranges::transform(curves, pose.begin(), [time](const Curve& curve) { return curve.at(time); });
        if (draft.gait) draft.gait->addTo(pose, time, clip.length);
        // Feet are written from the clip's start but stored relative to the moving body: with
        // `move` at z 0.5, a foot written at z 0 is stored at -0.5.
        if (wholeBody) {
            for (const std::size_t side : channel::kSides)
                pose[of(channel::kFoot, side)] -= pose[channel::kMove];
        }
        clip.frames.insert(clip.frames.end(), pose.begin(), pose.end());
    }
    // Done last, so the gait and the root motion are mirrored along with the keys.
    if (draft.mirror) mirror(clip);
    return clip;
}

}  // namespace engine
