#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class FieldReader;

/// The one path from a definition to live objects, for scenes and templates alike: first every object and
/// component, then their fields (which may point at each other), then the callbacks.
class Spawner {
public:
    explicit Spawner(World& world) : world_(world) {}

    /// Makes one object with its descendants.
    void add(std::string_view name, const Node& definition, Object* parent);
    /// Makes the roots of a scene.
    void addScene(const Node& definition);
    /// The objects that add() was asked for; after a failure, all that must be cleared away.
    const std::vector<Object*>& tops() const { return tops_; }

    void readFields();
    /// Activates the objects; their components are then due for their callbacks, in the order returned.
    std::vector<Ref<Component>> activate();

private:
    struct Unread {
        Component* component;
        Node fields;
    };

    void fill(Object& object, const Node& definition);
    /// One of the object's own keys: its tag, layer, switch or pose.
    void setOwn(Object& object, FieldReader& reader, std::string_view key, const Node& value);
    void addComponent(Object& object, std::string_view typeName, const Node& fields);

    World& world_;
    std::vector<Object*> tops_;
    std::vector<Unread> unread_;
};

}  // namespace engine
