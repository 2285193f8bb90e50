/*
 * Turns definitions into objects in stages that the caller runs in order: add() or addScene(),
 * then readFields(), then activate(). The first stage makes objects and components and sets the
 * objects' own keys, but puts component fields aside in unread_, because they may refer to objects
 * that do not exist yet. The last one collects the components and sorts them, so that the World
 * can call refreshLifecycle() on them in turn.
 */
#include "engine/scene/Spawner.h"

#include "engine/scene/Project.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::string_view kEnabledKey = "enabled";

/// "Tile#3" is named "Tile".
std::string_view withoutSuffix(std::string_view key) {
    // Without a '#', find() gives npos and the whole key is kept.
    return key.substr(0, key.find('#'));
}

}  // namespace

void Spawner::add(std::string_view name, const Node& definition, Object* parent) {
    // Listed before it is filled, so that tops() includes a half-made object when fill() throws
    // and the caller can destroy it.
    tops_.push_back(&world_.createObject(name, parent));
    fill(*tops_.back(), definition);
}

void Spawner::addScene(const Node& definition) {
    definition.allowOnly({"children"});
    for (const auto& [key, root] : definition.at("children").entries())
        add(withoutSuffix(key), root, nullptr);
}

void Spawner::fill(Object& object, const Node& definition) {
    FieldReader reader(object);
    for (const auto& [key, value] : definition.entries()) {
        if (key == "components") {
            for (const auto& [type, fields] : value.entries())
                addComponent(object, withoutSuffix(type), fields);
        } else if (key != "children") {
            try {
                setOwn(object, reader, key, value);
            } catch (const AssetError& error) {
                throw error.within(concat("\"", object.path(), "\""));
            }
        }
    }
    // Children come after the loop over the object's own keys, wherever "children" stands in the
    // definition: each child starts with its parent's layer, which must be final by then. A
    // "layer" of its own then replaces it.
    if (const Node* children = definition.find("children")) {
        for (const auto& [key, childDefinition] : children->entries()) {
            Object& child = world_.createObject(withoutSuffix(key), &object);
            child.layer_ = object.layer_;
            fill(child, childDefinition);
        }
    }
}

void Spawner::setOwn(Object& object, FieldReader& reader, std::string_view key, const Node& value) {
    if (key == "tag") {
        if (!world_.project().hasTag(value.text())) value.fail(concat("unknown tag \"", value.text(), "\""));
        object.setTag(value.text());
    } else if (key == "layer") {
        object.layer_ = world_.project().layerNamed(value);
    } else if (key == "active") {
        object.switchedOn_ = value.asBool();
    } else if (key == "position") {
        reader.read(value, object.localPosition_);
    } else if (key == "rotation") {
        reader.read(value, object.localRotation_);
    } else if (key == "scale") {
        reader.read(value, object.localScale_);
    } else {
        value.fail(concat("an object has no \"", key, "\""));
    }
}

void Spawner::addComponent(Object& object, std::string_view typeName, const Node& fields) {
    const ComponentType* type = ComponentType::find(typeName);
    if (!type) fields.fail(concat("\"", object.path(), "\": unknown component \"", typeName, "\""));

    Component& component = *object.components_.emplace_back(type->create());
    component.object_ = &object;
    component.type_ = type;
    component.source_ = fields.source();
    // The serial rises with each component made, which lets UpdateList put the older of two with
    // equal priority first.
    component.serial_ = ++world_.componentsMade_;
    const auto& priorities = world_.project().priorities;
    const auto listed = priorities.find(typeName);
    // The project's entry wins over the registered priority: a type registered with 0 and listed
    // with 5 gets 5.
    component.priority_ = listed == priorities.end() ? type->priority : listed->second;

    if (const Node* enabled = fields.find(kEnabledKey)) component.enabled_ = enabled->asBool();
    if (!fields.entries().empty()) unread_.push_back({&component, fields});
}

void Spawner::readFields() {
    for (const auto& [component, fields] : unread_) {
        try {
            FieldReader(component->object())
                .readFields(fields, component->type().fields(*component), kEnabledKey);
        } catch (const AssetError& error) {
            throw error.within(concat(component->type().name, " on \"", component->object().path(), "\""));
        }
    }
}

std::vector<Ref<Component>> Spawner::activate() {
    std::vector<Ref<Component>> components;
    for (Object* top : tops_) top->propagateActive(components);
    Component::sortByPriority(components);
    return components;
}

}  // namespace engine
