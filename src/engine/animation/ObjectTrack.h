#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class Object;

/// Ties a channel such as "Leaf.rotation" to its object, and remembers the pose that it counts from.
class ObjectTrack {
public:
    static bool isName(std::string_view name);
    static Vec3 rest(std::string_view name);

    /// Throws AssetError if the object of `player` has no such descendant.
    ObjectTrack(const Component& player, std::string_view name);

    void write(Vec3 value) const;

private:
    enum class Property { Position, Rotation, Scale };

    Ref<Object> target_;
    Property property_;
    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
};

}  // namespace engine
