#pragma once

#include <string>
#include <utility>

#include "engine/assets/Node.h"

namespace engine {

/// A description of an object with its components and children, from assets/templates/ or assets/ui/.
/// As a field it is written as the template's name. Scenes (assets/scenes/) have the same form: their
/// children become the roots.
///
///     Lamp:
///       extends: Furniture              # and all else that Assets offers: params, with, repeat, when
///       tag: Farming
///       layer: Prop                     # inherited by the children that name none
///       active: false
///       position: [0, 2, 0]
///       rotation: [0, 90, 0]            # pitch, yaw, roll
///       scale: 2                        # or [x, y, z]
///       components:                     # in the order of their callbacks, inherited ones first
///         Light: {range: 6}
///         Flicker: {enabled: false, light: .}
///         BoxCollider#foot: {}          # "#..." tells several of a type, or of a name, apart
///         Rigidbody: ~                  # removes an inherited entry
///       children:
///         Shade: {extends: LampShade, position: [0, 1, 0]}
///       at:                             # changes or adds to inherited descendants, at any depth
///         Bulb: {active: false}
///         Base/Plug: {children: {Spark: {}}}
///
/// A Ref field is a path. Its first step is "." (the same object), ".." (the parent), "@Tag" (anywhere in
/// the scene) or a name, looked for among the object's descendants and then around each of its ancestors in
/// turn; each later step names a descendant at any depth, the nearest first.
class Template {
public:
    Template() = default;
    Template(std::string name, Node definition)
        : name_(std::move(name)), definition_(std::move(definition)) {}

    explicit operator bool() const { return !name_.empty(); }
    const std::string& name() const { return name_; }
    const Node& definition() const { return definition_; }
    bool operator==(const Template& other) const { return name_ == other.name_; }

private:
    std::string name_;
    Node definition_;
};

}  // namespace engine
