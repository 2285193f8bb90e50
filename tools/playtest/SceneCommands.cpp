/*
 * Registers the commands that let time pass, look at the scene and change it without the controls.
 * Field values take one route in both directions: a Field writes itself to an engine Node, which
 * toJson() turns into JSON for the script, and set sends JSON text back through the YAML parser to
 * the Field. FieldPath splits the script's dotted name, findField() looks up its first two words
 * on the object, and the remaining keys pick a part of the value.
 */
#include "engine/scene/Register.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using engine::concat;
using engine::Node;
using engine::Object;

/// The float's own digits, not those of the double nearest to it.
Json toJson(double number) {
    constexpr double kLargestWhole = 1e15;
    // Whole numbers answer as integers, 3 and not 3.0. The bound keeps the cast within 64 bits and
    // keeps out infinity, which equals its own floor.
    if (number == std::floor(number) && std::abs(number) < kLargestWhole)
        return static_cast<std::int64_t>(number);
    return std::stod(engine::toText(number));
}

Json toJson(const Node& node) {
    if (node.isNumber()) return toJson(node.asNumber());
    if (node.isScalar()) {
        // Quotes decide: true without them is a boolean, with them a text. A node that is no
        // number, scalar, list or map ends up as null below.
        const bool isBool = !node.isQuoted() && (node.text() == "true" || node.text() == "false");
        return isBool ? Json(node.asBool()) : Json(node.text());
    }
    Json json;
    if (node.isList()) {
        json = Json::array();
        for (const Node& item : node.items()) json.push_back(toJson(item));
    } else if (node.isMap()) {
        json = Json::object();
        for (const auto& [key, value] : node.entries()) json[key] = toJson(value);
    }
    return json;
}

Json namesOf(const std::vector<engine::Ref<Object>>& objects) {
    Json names = Json::array();
    for (const auto& object : objects) names.push_back(object->name());
    return names;
}

// The address is stored as an engine::Component*, the very type to which both lambdas cast the
// void* back; a pointer to a derived class need not have the same value.
engine::Field enabledField(engine::Component& component) {
    return {"enabled", &component,
            [](const Node& node, void* address, engine::FieldReader&) {
                static_cast<engine::Component*>(address)->setEnabled(node.asBool());
            },
            [](void* address, const engine::FieldReader& reader) {
                return reader.write(static_cast<engine::Component*>(address)->isEnabled());
            }};
}

engine::Field findField(const Object& object, std::string_view componentDotField) {
    const std::string_view typeName = componentDotField.substr(0, componentDotField.find('.'));
    // The first component of that type decides; a second one of the same type is not reached. A
    // field that the type itself calls enabled wins over the built-in one. The Field returned is
    // for use while the component lives.
    for (const auto& component : object.components()) {
        if (component->type().name != typeName) continue;
        for (const engine::Field& field : component->type().fields(*component)) {
            if (concat(typeName, ".", field.name) == componentDotField) return field;
        }
        if (componentDotField == concat(typeName, ".enabled")) return enabledField(*component);
        throw Failure(concat("there is no field ", componentDotField));
    }
    throw Failure(concat("\"", object.path(), "\" has no ", typeName));
}

/// "Component.field", and the keys that lead on from there into a record.
struct FieldPath {
    std::string field;
    Json::json_pointer inner;

    // "Light.color.r" becomes the field "Light.color" and the pointer "/r". Without a third word
    // there is no second dot, so field takes the whole text and the pointer stays empty, which
    // stands for the entire value.
    explicit FieldPath(std::string_view dotted)
        : field(dotted.substr(0, dotted.find('.', dotted.find('.') + 1))) {
        std::string keys(dotted.substr(field.size()));
        std::ranges::replace(keys, '.', '/');
        inner = Json::json_pointer(keys);
    }
};

int frameCount(float frames) {
    constexpr float kMostFrames = 1e9f;
    // Checked before rounding, since a value too large for an int could not be converted. 0 passes
    // and runs no frame; wait 0.5 gives 15 frames, and wait 0.01 gives 0.3, which rounds to none.
    if (frames < 0.0f || frames > kMostFrames) throw Failure("that is no length of time");
    return static_cast<int>(std::lround(frames));
}

void addTimeCommands(Playtest& game) {
    game.addCommand("frames N", [&game](const Arguments& arguments) {
        game.frames(frameCount(static_cast<float>(Node::scalar(arguments.text(0)).asInt())));
        return Json();
    });
    game.addCommand("wait SECONDS", [&game](const Arguments& arguments) {
        game.frames(frameCount(arguments.number(0) * Playtest::kFramesPerSecond));
        return Json();
    });
}

void addObservingCommands(Playtest& game) {
    // describe is captured by copy, as the command outlives this call. The declared Json result
    // lets each description return a plain bool, string or list.
    const auto addAboutObject = [&game](std::string_view usage, auto describe) {
        game.addCommand(usage, [&game, describe](const Arguments& arguments) -> Json {
            return describe(game.object(arguments.text(0)));
        });
    };
    addAboutObject("shown OBJ", [](const Object& object) { return object.isActive(); });
    addAboutObject("tag OBJ", [](const Object& object) { return object.tag(); });
    addAboutObject("children OBJ", [](const Object& object) { return namesOf(object.children()); });
    addAboutObject("position OBJ", [](Object& object) {
        return toJson(engine::FieldReader(object).write(object.position()));
    });

    game.addCommand("scene", [&game](const Arguments&) { return game.world().sceneName(); });
    game.addCommand("timescale", [&game](const Arguments&) { return toJson(game.world().time().scale); });
    game.addCommand("sounds",
                    [&game](const Arguments&) { return game.world().system<engine::Audio>().takeStarted(); });
    game.addCommand("tagged TAG", [&game](const Arguments& arguments) {
        return namesOf(game.world().findAllTagged(arguments.text(0)));
    });
    game.addCommand("get OBJ Component.field", [&game](const Arguments& arguments) {
        Object& object = game.object(arguments.text(0));
        const FieldPath path(arguments.text(1));
        const engine::Field field = findField(object, path.field);
        const Json value = toJson(field.write(field.address, engine::FieldReader(object)));
        if (!value.contains(path.inner)) throw Failure(concat("there is no field ", arguments.text(1)));
        return value.at(path.inner);
    });
    game.addCommand("stored KEY", [&game](const Arguments& arguments) {
        const engine::Store::Values& values = game.engine().store().values();
        const auto found = values.find(arguments.text(0));
        // A key that is not there answers null and is no failure, so a script can expect null.
        if (found == values.end()) return Json();
        if (const auto* number = std::get_if<float>(&found->second)) return toJson(*number);
        return std::visit([](const auto& value) { return Json(value); }, found->second);
    });
}

void addSetUpCommands(Playtest& game) {
    game.addCommand("set OBJ Component.field JSON", [&game](const Arguments& arguments) {
        Object& object = game.object(arguments.text(0));
        const FieldPath path(arguments.text(1));
        const engine::Field field = findField(object, path.field);
        engine::FieldReader reader(object);
        // A record keeps the fields that are not named; a list is written whole.
        Json value = path.inner.empty() ? Json() : toJson(field.write(field.address, reader));
        // With a list [1, 2, 3] and its item 1 set to 9, the list is kept and [1, 9, 3] is
        // written. A record is emptied first, so that only {"r": 9} goes out; indexing a null Json
        // with a pointer creates the levels it needs.
        if (!value.is_array()) value = Json();
        value[path.inner] = arguments.json(2);
        // JSON text can be read as YAML, so the value goes in through the field's own reader.
        field.read(engine::parseYaml(value.dump(), "set"), field.address, reader);
        return Json();
    });
    game.addCommand("place OBJ X Y Z", [&game](const Arguments& arguments) {
        game.object(arguments.text(0)).setPosition(arguments.vector(1));
        return Json();
    });
    game.addCommand("spawn TEMPLATE X Y Z", [&game](const Arguments& arguments) {
        engine::World& world = game.world();
        const engine::World::Placement placement{arguments.vector(1), engine::kNoRotation};
        // The answer is the new object's name, by which later lines can look for it.
        return world.instantiate(world.templateNamed(arguments.text(0)), nullptr, placement)->name();
    });
    game.addCommand("turn OBJ PITCH YAW ROLL", [&game](const Arguments& arguments) {
        game.object(arguments.text(0)).setRotation(engine::euler(arguments.vector(1)));
        return Json();
    });
    game.addCommand("switch OBJ on|off", [&game](const Arguments& arguments) {
        game.object(arguments.text(0)).setActive(arguments.choice(1, "on", "off"));
        return Json();
    });
    // Commands hold no object from one line to the next but look it up by its path each time, so a
    // change of scene leaves none of them with an old one.
    game.addCommand("load SCENE", [&game](const Arguments& arguments) {
        game.world().loadScene(arguments.text(0));
        return Json();
    });
}

}  // namespace

void addSceneCommands(Playtest& playtest) {
    addTimeCommands(playtest);
    addObservingCommands(playtest);
    addSetUpCommands(playtest);
}

}  // namespace playtest
