#pragma once

#include <string>

#include "engine/assets/Node.h"
#include "engine/scene/Ref.h"

namespace engine {

class FieldReader;
class Object;

/// The picture of an Image; a value that can be copied from one image to another.
///
///     sprite: heart                      # assets/icons/heart.svg
///     sprite: {model: Pistol}            # an icon rendered from that model
///     sprite: {camera: CameraMiniMap}    # what the camera on that object sees
struct Sprite {
    enum class Kind { None, Icon, Model, Camera };

    Kind kind = Kind::None;
    std::string name;  ///< of the icon or the model
    Ref<Object> camera;

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const Sprite&) const = default;

    /// An icon's file, relative to the assets.
    std::string iconPath() const { return "icons/" + name + ".svg"; }

    void read(const Node& node, FieldReader& reader);
    Node write() const;
};

}  // namespace engine
