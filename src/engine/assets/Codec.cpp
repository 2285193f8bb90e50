/*
 * Turns the nodes of definitions into C++ values and back. FieldReader goes through a map, finds
 * the field that each key names and has it convert the value at its address, which leads to the
 * readValue() for its type; writing takes the opposite way. Vectors share a pair of helpers, on
 * which rotations and colours build. Fields that point at objects hold a path, which is followed
 * from the object that the reader was made for.
 */
#include "engine/assets/Codec.h"

#include <charconv>

#include "engine/assets/AssetCheck.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Project.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr auto kNone = std::string_view::npos;

// A single number fills every component, so 2 read as a Vec3 gives (2, 2, 2). A list must have
// exactly Size items.
template <int Size>
void readVector(const Node& node, glm::vec<Size, float>& vector) {
    if (!node.isScalar() && node.items().size() != Size) node.fail(concat("expected ", Size, " numbers"));
    for (int i = 0; i < Size; ++i)
        vector[i] = (node.isScalar() ? node : node.items()[static_cast<std::size_t>(i)]).asFloat();
}

template <int Size>
Node writeVector(const glm::vec<Size, float>& vector) {
    std::vector<Node> items(Size);
    for (int i = 0; i < Size; ++i) items[static_cast<std::size_t>(i)] = Node::number(vector[i]);
    return Node::list(std::move(items));
}

// Takes the digits without their "#". The length decides where the channels lie, and the parse
// must reach the very end, or "12zz56" would pass as 0x12.
Color colorFromHex(const Node& node, std::string_view digits) {
    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    if ((digits.size() != 6 && digits.size() != 8) ||
        std::from_chars(digits.data(), last, value, 16).ptr != last) {
        node.fail(concat("\"", node.text(), "\" is not a colour"));
    }
    // Six digits get an opaque alpha, so that the channels sit at the same shifts in both forms:
    // ff8000 becomes 0xff8000ff, whose red is 255 / 255 = 1.
    if (digits.size() == 6) value = (value << 8U) | 0xffU;
    const auto channel = [value](unsigned shift) {
        return static_cast<float>((value >> shift) & 0xffU) / 255.0f;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

/// A palette entry, as an asset so that it is read only once.
struct NamedColor {
    static constexpr std::string_view kFolder = "palette";
    Color color;
    // This is the ordinary reader for colours, so an entry may be a list, hex digits or the name
    // of another entry.
    void read(const Node& node, FieldReader& reader) { reader.read(node, color); }
};

REGISTER_ASSET_KIND(NamedColor);

// Searches breadth first, the tops included, so the match nearest to them wins. The loop counts by
// index because insert() may move the queue's storage.
Object* findWithin(const std::vector<Object*>& tops, const auto& matches) {
    std::vector<Object*> queue = tops;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* next = queue[i];
        if (matches(*next)) return next;
        queue.insert(queue.end(), next->childList().begin(), next->childList().end());
    }
    return nullptr;
}

/// Tags are looked for here, not through the world, because nothing is active yet while a scene loads.
Object* resolveFirstStep(Object& origin, std::string_view step) {
    const std::vector<Object*>& roots = origin.world().roots();
    if (step == ".") return &origin;
    // A root has no parent; the null that comes of it is reported by resolve().
    if (step == "..") return origin.parent().get();
    if (step.starts_with('@'))
        return findWithin(roots, [&](const Object& object) { return object.hasTag(step.substr(1)); });

    // A plain name is sought outwards: below the origin, then below its parent, and so on up.
    // "Door" thus means the origin's own child before a sibling of that name.
    const auto isNamed = [&](const Object& object) { return object.name() == step; };
    for (Ref<Object> around = origin; around; around = around->parent()) {
        if (Object* found = findWithin(around->childList(), isNamed)) return found;
    }
    // The rounds above look only below an object, so a root itself, or anything under another
    // root, is found here.
    return findWithin(roots, isNamed);
}

}  // namespace

// Pairs the names, in order, with the listed fields. For "speed, turn" the first round takes
// "speed" and leaves ", turn", whose comma and space the next round strips. The text must hold at
// least `count` names.
void detail::FieldCollector::append(std::string_view names, const Field* listed, std::size_t count) {
    fields.reserve(fields.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        names.remove_prefix(names.find_first_not_of(", "));
        fields.push_back(listed[i]);
        fields.back().name = names.substr(0, names.find(','));
        names.remove_prefix(fields.back().name.size());
    }
}

FieldReader::FieldReader(Object& origin) : assets_(origin.world().assets()), origin_(&origin) {}

void FieldReader::readFields(const Node& map, const FieldList& fields, std::string_view ignoredKey) {
    // Goes by the keys of the map and not by the fields, so a field that the map leaves out keeps
    // the value it had.
    for (const auto& [key, value] : map.entries()) {
        const auto field = std::ranges::find(fields, key, &Field::name);
        if (field != fields.end()) {
            // Fields are tried before the ignored key, so a field of that very name is still read.
            field->read(value, field->address, *this);
        } else if (key != ignoredKey) {
            std::string known;
            for (const Field& other : fields) known += concat(" ", other.name);
            value.fail(concat("unknown field \"", key, "\"; there are:", known));
        }
    }
}

Node FieldReader::writeFields(const FieldList& fields) const {
    std::vector<Node::Entry> entries;
    entries.reserve(fields.size());
    for (const Field& field : fields)
        entries.push_back({std::string(field.name), field.write(field.address, *this)});
    return Node::map(std::move(entries));
}

Object& FieldReader::resolve(const Node& path) const {
    // A reader that decodes a shared asset belongs to no object, so a path would have nothing to
    // start from.
    if (!origin_) path.fail("only a component's field can point at an object");
    std::string_view rest = path.text();
    // Cuts one step off the front: "../Door/Handle" gives ".." and leaves "Door/Handle". The last
    // step has no slash after it, so std::min keeps the cut within the text.
    const auto nextStep = [&rest] {
        const std::string_view step = rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
        return step;
    };
    Ref<Object> reached = resolveFirstStep(*origin_, nextStep());
    // Only the first step searches outwards; later ones go up by ".." or down from the object
    // reached. "." and "@" have their special meaning in the first step alone. A step that finds
    // nothing ends the loop, and the error names the whole path.
    while (reached && !rest.empty()) {
        const std::string_view step = nextStep();
        reached = step == ".." ? reached->parent() : reached->findDescendant(step);
    }
    if (!reached) path.fail(concat("there is no object \"", path.text(), "\""));
    return *reached;
}

void readValue(const Node& node, bool& value, FieldReader& /*reader*/) {
    value = node.asBool();
}

Node writeValue(const bool& value, const FieldReader& /*reader*/) {
    return Node::scalar(value ? "true" : "false");
}

void readValue(const Node& node, int& value, FieldReader& /*reader*/) {
    value = node.asInt();
}

Node writeValue(const int& value, const FieldReader& /*reader*/) {
    return Node::number(value);
}

void readValue(const Node& node, float& value, FieldReader& /*reader*/) {
    value = node.asFloat();
}

Node writeValue(const float& value, const FieldReader& /*reader*/) {
    return Node::number(value);
}

void readValue(const Node& node, std::string& value, FieldReader& /*reader*/) {
    value = node.isEmpty() ? std::string() : node.text();
}

Node writeValue(const std::string& value, const FieldReader& /*reader*/) {
    return Node::scalar(value, {}, true);
}

void readValue(const Node& node, Vec2& value, FieldReader& /*reader*/) {
    readVector(node, value);
}

Node writeValue(const Vec2& value, const FieldReader& /*reader*/) {
    return writeVector(value);
}

void readValue(const Node& node, Vec3& value, FieldReader& /*reader*/) {
    readVector(node, value);
}

Node writeValue(const Vec3& value, const FieldReader& /*reader*/) {
    return writeVector(value);
}

void readValue(const Node& node, Vec4& value, FieldReader& /*reader*/) {
    readVector(node, value);
}

Node writeValue(const Vec4& value, const FieldReader& /*reader*/) {
    return writeVector(value);
}

// The node holds Euler angles, read as a Vec3, so a single number stands for all three.
void readValue(const Node& node, Quat& value, FieldReader& reader) {
    value = euler(reader.as<Vec3>(node));
}

Node writeValue(const Quat& value, const FieldReader& /*reader*/) {
    return writeVector(engine::eulerAngles(value));
}

// Takes a list of three or four channels, "#" with hex digits, or the name of a palette entry. The
// last two may add an alpha after a slash, as in "red/0.5".
void readValue(const Node& node, Color& value, FieldReader& reader) {
    if (node.isList()) {
        // Three channels are made opaque. A list of any other length is read as four, so a wrong
        // one fails with the message for four numbers.
        const Vec4 channels =
            node.items().size() == 3 ? Vec4(reader.as<Vec3>(node), 1.0f) : reader.as<Vec4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::string_view text = node.text();
    const auto slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    value = name.starts_with('#') ? colorFromHex(node, name.substr(1))
                                  : reader.assets().load<NamedColor>(name, node.source())->color;
    // This alpha replaces the colour's own and is not multiplied with it: "#ff000080/1" is opaque.
    // The scalar carries the node's source, so that a bad number is blamed on the right place.
    if (slash != kNone) value.a = Node::scalar(std::string(text.substr(slash + 1)), node.source()).asFloat();
}

Node writeValue(const Color& value, const FieldReader& /*reader*/) {
    return writeVector(value.rgba());
}

void readValue(const Node& node, LayerMask& value, FieldReader& reader) {
    if (node.isScalar() && node.text() == "all") {
        value = LayerMask::all();
        return;
    }
    // Cleared first, so that the names replace the layers that the field held before.
    value = {};
    for (const Node& name : node.oneOrMany()) {
        value = value | LayerMask::of(reader.assets().project().layerNamed(name));
    }
}

Node writeValue(const LayerMask& value, const FieldReader& reader) {
    std::vector<std::string> names = reader.assets().project().layers;
    // Starts from the project's names and drops those outside the mask. A mask read from "all" is
    // therefore written as a list of names and not as that word.
    std::erase_if(names, [&](const std::string& name) {
        return !value.contains(reader.assets().project().layerNamed(name));
    });
    return reader.write(names);
}

// The definition is looked up at once, so an unknown template fails where the field is read and
// not when it is first spawned.
void readValue(const Node& node, Template& value, FieldReader& reader) {
    value = node.isEmpty()
                ? Template()
                : Template(node.text(), reader.assets().definition("templates", node.text(), node.source()));
}

Node writeValue(const Template& value, const FieldReader& reader) {
    return value ? reader.write(value.name()) : Node();
}

void readValue(const Node& node, Node& value, FieldReader& /*reader*/) {
    value = node;
}

Node writeValue(const Node& value, const FieldReader& /*reader*/) {
    return value;
}

// The path is followed right away, so the object it names has to exist before the fields are read.
void readValue(const Node& node, Ref<Object>& value, FieldReader& reader) {
    value = node.isEmpty() ? nullptr : &reader.resolve(node);
}

// Writes the name of the object and not the path: a field read from "../Door" comes back as
// "Door".
Node writeValue(const Ref<Object>& value, const FieldReader& reader) {
    return value ? reader.write(value->name()) : Node();
}

}  // namespace engine
