/*
 * Poses a skeleton by solving it afresh each frame in the root's space, with every rotation
 * counted as a turn away from rest. The look and the goals are set first. Then apply() works from
 * the hips and legs up the spine to the right arm and last the left, because a bone can only be
 * placed once its parent is solved and the left hand may follow the right. The results gather in
 * the bones' solved frames, and one pass at the end hands them to the scene objects. Goals and
 * look weights lapse with each apply().
 */
#include "engine/animation/Humanoid.h"

#include <stdexcept>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

using namespace channel;

// Together the two lists follow the order of HumanBone, whose values index the same array. The
// right hand is 5 + 1 * 9 + 3 = 17 in both, so a bone added to one has to go into the other and
// into the names below.
enum TrunkBone : std::size_t { kHipsBone, kSpineBone, kChestBone, kUpperChestBone, kHeadBone, kTrunkBones };
enum LimbBone : std::size_t {
    kClavicle,
    kUpperArm,
    kForearm,
    kHandBone,
    kFingers,
    kFingertips,
    kThigh,
    kCalf,
    kFootBone,
    kLimbBones
};

constexpr std::array<std::string_view, kTrunkBones> kTrunkNames{"Pelvis", "Spine", "Spine1", "Spine2",
                                                                "Head"};
constexpr std::array<std::string_view, kLimbBones> kLimbNames{
    "Clavicle", "UpperArm", "Forearm", "Hand", "Finger1", "Finger11", "Thigh", "Calf", "Foot"};

constexpr std::size_t boneOf(LimbBone limb, std::size_t side) {
    return kTrunkBones + side * kLimbBones + limb;
}

// Within a chain the parent is the bone before; clavicles and thighs start new chains. The hips
// have no parent here, and index 0 would wrap round, so callers have to handle them first.
constexpr std::size_t parentOf(std::size_t index) {
    if (index < kTrunkBones) return index - 1;
    const std::size_t limb = (index - kTrunkBones) % kLimbBones;
    return limb == kClavicle ? kUpperChestBone : limb == kThigh ? kHipsBone : index - 1;
}

std::string nameOf(std::size_t index) {
    if (index < kTrunkBones) return std::string(kTrunkNames[index]);
    const std::size_t limb = index - kTrunkBones;
    return concat(limb < kLimbBones ? "L " : "R ", kLimbNames[limb % kLimbBones]);
}

// Metres, on the body that the clips are written for.
constexpr float kWrittenArmLength = 0.56f;
constexpr Vec3 kWristToRightGrip{-0.028f, -0.08f, 0};
constexpr Vec3 kSecondGrip{0, -0.1f, 0};  ///< the left fist on a handle, from the right
constexpr float kToe = 0.14f;             ///< where a foot rocks, from below its ankle
constexpr float kHeel = -0.06f;
constexpr float kDeepestSink = 0.14f;
constexpr float kSameObjectReach = 0.5f;  ///< a left goal this near the right fist is on what that holds

constexpr float kStraightest = 0.995f;  ///< of a limb's length: a joint that locks snaps
constexpr float kFingerCurl = 88;       ///< degrees at each joint of a fist
constexpr float kWeightRate = 7;        ///< per second
constexpr float kLookRate = 12;
constexpr float kWidestLook = 110;  ///< degrees, without and with the clamp
constexpr float kNarrowestLook = 60;

/// A hanging hand points its knuckles down and its thumb forward.
const Quat kHandToGrip = glm::angleAxis(kPi / 2, kRight);

/// The part of `vector` that is square to the unit vector `axis`.
Vec3 across(Vec3 vector, Vec3 axis) {
    return vector - axis * dot(vector, axis);
}

/// The way a middle joint bends: the limb is swung from `from` to `direction`, and takes `bend` along.
Vec3 carriedBend(Vec3 from, Vec3 bend, Vec3 direction) {
    return rotationBetween(normalized(from), direction) * bend;
}

/// Brings a hand's thumb round to `wanted`: by twisting the forearm as far as that helps, then at the wrist.
Quat turnThumb(Quat hand, Vec3 wanted) {
    const float strength = glm::smoothstep(0.0f, 0.5f, length(wanted));
    if (strength == 0) return hand;
    const Vec3 local = conjugate(hand) * normalized(wanted);
    // A thumb asked to point along the forearm gives no angle to twist to, so the twist fades out
    // there. With `local` straight to the right it is the full 90 degrees, and nothing is left for
    // the wrist.
    const float sideways = glm::smoothstep(0.1f, 0.6f, length(flat(local)));
    const Quat twist = glm::angleAxis(std::atan2(local.x, local.z) * sideways, kUp);
    return hand * Slerp(kNoRotation, rotationBetween(twist * kForward, local) * twist, strength);
}

}  // namespace

void Humanoid::Weight::settle(float seconds) {
    // Rises by at most 7 a second, so a full weight takes about a seventh of a second, but falls
    // at once. Clearing `asked` makes a goal lapse unless it is set again before the next frame.
    shown = std::min(asked, shown + kWeightRate * seconds);
    asked = 0;
}

Humanoid::Humanoid(Object& root) : root_(root) {
    const Quat intoRoot = conjugate(root.rotation());
    for (std::size_t index = 0; index < kBoneCount; ++index) {
        const std::string name = concat(root.name(), " ", nameOf(index));
        Bone& bone = bones_[index];
        bone.object = root.findDescendant(name);
        if (!bone.object) throw std::runtime_error(concat(root.path(), " lacks the bone \"", name, "\""));
        bone.rest = {root.toLocalPoint(bone.object->position()), intoRoot * bone.object->rotation()};
        bone.restOffset = bone.object->localPosition();
        // The parent object may be a bone that is not in the array. It moves rigidly with the
        // nearest one that is, so its rotation at rest is enough for write() to turn a result into
        // a local rotation.
        bone.intoParent = conjugate(intoRoot * bone.object->parent()->rotation());
    }
}

void Humanoid::setLookAt(Vec3 point, LookWeights weights) {
    lookPoint_ = root_->toLocalPoint(point);
    look_ = weights;
}

void Humanoid::setGoalPosition(IkGoal goal, Vec3 point, float weight) {
    Goal& entry = goals_[static_cast<std::size_t>(goal)];
    entry.frame.position = root_->toLocalPoint(point);
    entry.position.asked = saturate(weight);
}

void Humanoid::setGoalRotation(IkGoal goal, Quat orientation, float weight) {
    Goal& entry = goals_[static_cast<std::size_t>(goal)];
    entry.frame.rotation = conjugate(root_->rotation()) * orientation;
    entry.rotation.asked = saturate(weight);
}

float Humanoid::lengthOf(std::size_t index) const {
    return distance(bones_[index].rest.position, bones_[index + 1].rest.position);
}

void Humanoid::attach(std::size_t index, Quat rotation) {
    // The parent has to be solved already. The offset needs no conversion, because a solved
    // rotation is the turn away from rest in the body's own axes.
    const Bone& parent = bones_[parentOf(index)];
    const Vec3 offset = bones_[index].rest.position - parent.rest.position;
    solved(index) = {parent.solved.position + parent.solved.rotation * offset, rotation};
}

Humanoid::Frame Humanoid::gripOf(std::size_t side, Frame hand) {
    return {hand.position + hand.rotation * (kWristToRightGrip * Vec3(outwards(side), 1, 1)),
            hand.rotation * kHandToGrip};
}

void Humanoid::apply(const Pose& pose, float seconds) {
    // A crowd's bones do not stay in the cache from frame to frame; they can be on their way while this
    // solves.
    constexpr std::size_t kCacheLine = 64;
    for (const Bone& bone : bones_) {
        const auto* bytes = reinterpret_cast<const char*>(bone.object.get());
        for (std::size_t at = 0; bytes && at < sizeof(Object); at += kCacheLine)
            __builtin_prefetch(bytes + at);
    }
    for (Goal& each : goals_) {
        each.position.settle(seconds);
        each.rotation.settle(seconds);
    }
    const Frame gripBefore = gripOf(kRightSide, solved(boneOf(kHandBone, kRightSide)));
    solveHipsAndLegs(pose);
    followLook(pose, seconds);
    solveSpine(pose);
    solveArm(pose, kRightSide);
    carryLeftGoal(gripBefore);
    solveArm(pose, kLeftSide);
    write(pose, seconds);
}

Humanoid::Frame Humanoid::ankleOf(const Pose& pose, std::size_t side) {
    const Vec3 angles = pose[of(kAnkle, side)];
    const Goal& asked = goal(IkGoal::LeftFoot, side);
    const Vec3 sole =
        Lerp(pose[of(kFoot, side)] + pose[of(kStep, side)], asked.frame.position, asked.position.shown);
    const Quat rotation = Slerp(euler(angles), asked.frame.rotation, asked.rotation.shown);
    // The foot rocks about a point on the ground that pitch does not move: the toe when the heel
    // lifts, else the heel. With the ankle 0.1 above the sole and a pitch of 30 degrees, the ankle
    // rises to 0.1 * cos 30 + 0.14 * sin 30, about 0.157. Unpitched, the pivot cancels out and the
    // ankle is straight above the sole.
    const Vec3 pivot = kForward * (angles.x > 0 ? kToe : kHeel);
    const Vec3 ankle = kUp * bones_[boneOf(kFootBone, side)].rest.position.y;
    return {sole + euler(0, angles.y, 0) * pivot + rotation * (ankle - pivot), rotation};
}

void Humanoid::solveHipsAndLegs(const Pose& pose) {
    Frame& hips = solved(kHipsBone);
    hips = {bones_[kHipsBone].rest.position + pose[kHips], euler(pose[kPelvis])};

    const std::array ankles{ankleOf(pose, kLeftSide), ankleOf(pose, kRightSide)};
    float sink = 0;
    for (const std::size_t side : kSides) {
        const std::size_t thigh = boneOf(kThigh, side);
        attach(thigh, hips.rotation);
        const Vec3 span = solved(thigh).position - ankles[side].position;
        const float leg = (lengthOf(thigh) + lengthOf(thigh + 1)) * kStraightest;
        // This is the square of the greatest height of the hip joint over the ankle. For a reach
        // of 0.9 and a foot 0.3 off to the side the height is about 0.85, so a joint at 0.9 has to
        // sink by 0.05. A foot too far sideways counts as height 0.
        const float heightSquared = std::max(0.0f, leg * leg - dot(flat(span), flat(span)));
        sink = std::max(sink, span.y - std::sqrt(heightSquared));
    }
    hips.position.y -= std::min(sink, kDeepestSink);

    for (const std::size_t side : kSides) {
        const std::size_t thigh = boneOf(kThigh, side);
        attach(thigh, hips.rotation);
        const Vec3 direction = normalized(ankles[side].position - solved(thigh).position);
        const Quat facing =
            euler(pose[kPelvis].x, Lerp(pose[kPelvis].y, pose[of(kAnkle, side)].y, 0.7f), pose[kPelvis].z);
        // For a leg that hangs straight down this comes out as straight forwards. The reference
        // lies midway between down and forwards, so the one direction without a single shortest
        // turn is up and behind the body.
        const Vec3 bend = carriedBend(facing * Vec3(0, -1, 1), facing * Vec3(0, 1, 1), direction);
        reach(thigh, ankles[side].position,
              rotationAbout(direction, -outwards(side) * pose[of(kKnee, side)].x) * bend, 1);
        attach(boneOf(kFootBone, side), ankles[side].rotation);
    }
}

void Humanoid::followLook(const Pose& pose, float seconds) {
    // The head is not solved yet in this frame, so its place is taken as the rest position moved
    // along with the hips.
    const Vec3 towards = lookPoint_ - bones_[kHeadBone].rest.position - pose[kHips];
    const float limit = Lerp(kWidestLook, kNarrowestLook, look_.clamp);
    const Vec2 angles =
        kRadToDeg * Vec2(std::atan2(-towards.y, length(flat(towards))), std::atan2(towards.x, towards.z));
    const Vec2 turn = glm::clamp(angles, -limit, limit);
    chestTurn_ = Lerp(chestTurn_, turn * look_.weight * look_.body, kLookRate * seconds);
    // The pose's own head angles are taken off because solveSpine() adds them again: a pose at 20
    // degrees of yaw and a point at 50 give 30, and the sum is 50. Without a new setLookAt() both
    // turns ease back to zero.
    headTurn_ = Lerp(headTurn_, (turn - Vec2(pose[kHead])) * look_.weight * look_.head, kLookRate * seconds);
    look_.weight = 0;
}

void Humanoid::solveSpine(const Pose& pose) {
    const Quat hips = solved(kHipsBone).rotation;
    const Vec3 bend = pose[kTorso] + Vec3(chestTurn_, 0);
    for (std::size_t index = kSpineBone; index <= kUpperChestBone; ++index) {
        // Twisting last keeps a bow towards the front of the hips, however the shoulders are turned.
        const Vec3 share = bend * (static_cast<float>(index) / static_cast<float>(kUpperChestBone));
        // Each share counts from the hips and not from the bone below: a yaw of 30 gives 10, 20
        // and 30 degrees.
        attach(index, hips * euler(share.x, 0, share.z) * euler(0, share.y, 0));
    }
    // The head's angles count from the root, so the gaze holds its direction while the torso bends
    // beneath it.
    attach(kHeadBone, euler(pose[kHead] + Vec3(headTurn_, 0)));
}

void Humanoid::carryLeftGoal(Frame gripBefore) {
    // A goal on the thing in the right hand was read before that hand moved, and would trail it by a frame.
    Frame& left = goal(IkGoal::LeftHand, kLeftSide).frame;
    const bool isOnHeldObject = goal(IkGoal::LeftHand, kLeftSide).rotation.shown > 0 &&
                                distance(left.position, gripBefore.position) < kSameObjectReach;
    if (!isOnHeldObject) return;
    const Frame grip = gripOf(kRightSide, solved(boneOf(kHandBone, kRightSide)));
    const Quat turn = grip.rotation * conjugate(gripBefore.rotation);
    left = {grip.position + turn * (left.position - gripBefore.position), turn * left.rotation};
}

void Humanoid::solveArm(const Pose& pose, std::size_t side) {
    const std::size_t upper = boneOf(kUpperArm, side);
    const std::size_t hand = boneOf(kHandBone, side);
    const Vec3 shrug = pose[of(kShrug, side)] * outwards(side);
    attach(boneOf(kClavicle, side), solved(kUpperChestBone).rotation * euler(0, -shrug.y, shrug.x));
    attach(upper, kNoRotation);

    // Hand positions are written from the shoulder, for the arm length above. An arm of 0.7 m
    // scales them by 1.25, so a hand 0.54 below the shoulder goes to 0.675.
    const float armScale = (lengthOf(upper) + lengthOf(upper + 1)) / kWrittenArmLength;
    reachWithHand(pose, side, solved(upper).position + pose[of(kHand, side)] * armScale);
    const Quat turned = turnThumb(solved(hand - 1).rotation, pose[of(kGrip, side)]);
    attach(hand, turned * kHandToGrip * euler(pose[of(kWrist, side)]) * conjugate(kHandToGrip));

    if (side == kLeftSide) {
        const Frame right = gripOf(kRightSide, solved(boneOf(kHandBone, kRightSide)));
        const float both = saturate(pose[kBothHands].x);
        reachWithGrip(pose, side, {right.position + right.rotation * kSecondGrip, right.rotation}, both,
                      both);
    }
    const Goal& asked = goal(IkGoal::LeftHand, side);
    reachWithGrip(pose, side, asked.frame, asked.position.shown, asked.rotation.shown);

    const Quat curl = euler(0, 0, -outwards(side) * kFingerCurl * pose[of(kFist, side)].x);
    // Each joint adds its own curl, so a fist of 0.3 bends the fingers by 26.4 degrees and the
    // tips by 52.8 against the hand.
    attach(hand + 1, solved(hand).rotation * curl);
    attach(hand + 2, solved(hand + 1).rotation * curl);
}

void Humanoid::reachWithHand(const Pose& pose, std::size_t side, Vec3 wrist) {
    const std::size_t upper = boneOf(kUpperArm, side);
    const Quat chest = solved(kUpperChestBone).rotation;
    const Vec3 direction = normalized(wrist - solved(upper).position);
    const Vec3 bend = carriedBend(chest * Vec3(0, -0.2f, 1), chest * Vec3(0, -1, -0.2f), direction);
    reach(upper, wrist, rotationAbout(direction, outwards(side) * pose[of(kElbow, side)].x) * bend, -1);
}

void Humanoid::reachWithGrip(const Pose& pose, std::size_t side, Frame grip, float positionWeight,
                             float rotationWeight) {
    if (positionWeight == 0 && rotationWeight == 0) return;
    const std::size_t hand = boneOf(kHandBone, side);
    const Quat rotation =
        Slerp(solved(hand).rotation, grip.rotation * conjugate(kHandToGrip), rotationWeight);
    // The wrist goes where the grip will land on its target with the hand turned as it will be, so
    // the rotation has to be settled first.
    const Vec3 wrist = grip.position - gripOf(side, {kZero, rotation}).position;
    reachWithHand(pose, side, Lerp(solved(hand).position, wrist, positionWeight));
    attach(hand, rotation);
}

void Humanoid::reach(std::size_t upper, Vec3 target, Vec3 bendTowards, float hingeSign) {
    const float first = lengthOf(upper);
    const float second = lengthOf(upper + 1);
    const Vec3 offset = target - solved(upper).position;
    const Vec3 direction = length(offset) > 0 ? normalized(offset) : -kUp;
    // Keeps the triangle possible: never quite straight, and never shorter than the difference of
    // the two bones. A target outside that range is met in direction only.
    const float span = clamp(length(offset), (first + second) * (1 - kStraightest) + std::abs(first - second),
                             (first + second) * kStraightest);
    // The law of cosines gives how far along the line the joint lies. Two bones of 0.28 and a span
    // of 0.4 give 0.2 along, and the square root below puts the joint about 0.196 out to the side.
    const float along = (first * first - second * second + span * span) / (2 * span);
    const Vec3 bend = normalized(across(bendTowards, direction));
    const Vec3 joint = direction * along + bend * std::sqrt(std::max(0.0f, first * first - along * along));

    // The sign makes the hinge the body's right-hand axis at rest for knees and elbows alike. With
    // the wrong one the limb would still reach, but its bones would be twisted half a turn about
    // their length.
    const Vec3 hinge = cross(bend, direction) * hingeSign;
    const auto hangingAlong = [hinge](Vec3 bone) {
        return quat_cast(glm::mat3(hinge, -bone, cross(hinge, -bone)));
    };
    solved(upper).rotation = hangingAlong(normalized(joint));
    attach(upper + 1, hangingAlong(normalized(direction * span - joint)));
}

void Humanoid::write(const Pose& pose, float seconds) {
    // A share of what is left makes the ease even: frames of 0.1 s out of 0.3 take a third, then
    // half, then the whole, which are equal steps towards a still target.
    const float share = easeLeft_ > seconds ? seconds / easeLeft_ : 1;
    easeLeft_ = std::max(0.0f, easeLeft_ - seconds);
    for (std::size_t index = 0; index < kBoneCount; ++index) {
        const Bone& bone = bones_[index];
        const bool isHips = index == kHipsBone;
        // The tumble turns the solved body about its hips at the very end, so feet and hands are
        // carried round with it.
        const Quat fromParent = isHips ? euler(pose[kTumble]) : conjugate(solved(parentOf(index)).rotation);
        Quat rotation = bone.intoParent * fromParent * bone.solved.rotation * bone.rest.rotation;
        // A ragdoll moves the joints as well as turning them.
        Vec3 position = isHips ? bone.solved.position : bone.restOffset;
        if (share < 1) {
            rotation = Slerp(bone.object->localRotation(), rotation, share);
            position = Lerp(bone.object->localPosition(), position, share);
        }
        bone.object->setLocalPose(position, normalize(rotation));
    }
}

}  // namespace engine
