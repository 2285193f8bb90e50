/*
 * Moves one property of a scene object from a clip's channel. The constructor splits the channel's
 * name into a target and a property and records the object's local pose; write() then sets the
 * property relative to that record, so repeated writes do not pile up.
 */
#include "engine/animation/ObjectTrack.h"

#include "engine/scene/Component.h"

namespace engine {
namespace {

constexpr std::string_view kPosition = ".position";
constexpr std::string_view kRotation = ".rotation";
constexpr std::string_view kScale = ".scale";

}  // namespace

bool ObjectTrack::isName(std::string_view name) {
    return name.ends_with(kPosition) || name.ends_with(kRotation) || name.ends_with(kScale);
}

Vec3 ObjectTrack::rest(std::string_view name) {
    return name.ends_with(kScale) ? kOne : kZero;
}

// The name must have passed isName(), as any other ending is taken for a scale. Nothing before the
// dot means the player's own object.
ObjectTrack::ObjectTrack(const Component& player, std::string_view name)
    : property_(name.ends_with(kPosition)   ? Property::Position
                : name.ends_with(kRotation) ? Property::Rotation
                                            : Property::Scale) {
    const std::string_view targetName = name.substr(0, name.rfind('.'));
    Object& owner = player.object();
    target_ = targetName.empty() ? Ref<Object>(owner) : owner.findDescendant(targetName);
    if (!target_)
        throw AssetError(player.source(), concat("there is no \"", targetName, "\" for a clip to move"));
    position_ = target_->localPosition();
    rotation_ = target_->localRotation();
    scale_ = target_->localScale();
}

void ObjectTrack::write(Vec3 value) const {
    if (!target_) return;
    switch (property_) {
        case Property::Position: return target_->setLocalPosition(position_ + value);
        case Property::Rotation: return target_->setLocalRotation(rotation_ * euler(value));
        case Property::Scale: return target_->setLocalScale(scale_ * value);
    }
}

}  // namespace engine
