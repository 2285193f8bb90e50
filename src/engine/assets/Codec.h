#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Node.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"

/// Turns asset data into values and back. A field can be
/// - bool, int, float, std::string, Vec2 to Vec4 (a list, or one number for all), Quat (pitch, yaw, roll),
///   Color, LayerMask, Template, Asset<T>, Ref<T>, Call or a raw Node;
/// - std::vector, std::array, std::optional, or std::map by name, of any of these;
/// - a struct with FIELDS; if it has `void onLoaded(const Node&, FieldReader&)`, that runs afterwards;
/// - an enum beside which stands `constexpr auto enumNames(E) { return std::array{"first", "second"}; }`;
/// - a class with `void read(const Node&, FieldReader&)`, and `Node write() const` if tools should see it.
namespace engine {

class Assets;
class FieldReader;

/// One field of one particular value.
struct Field {
    std::string_view name;
    void* address;
    void (*read)(const Node&, void* address, FieldReader&);
    Node (*write)(void* address, const FieldReader&);
};
using FieldList = std::vector<Field>;

/// The setting in which data is read: the assets and, for a component's fields, the object that paths
/// start from.
class FieldReader {
public:
    explicit FieldReader(Assets& assets) : assets_(assets) {}
    explicit FieldReader(Object& origin);

    Assets& assets() const { return assets_; }

    template <class T>
    void read(const Node& node, T& value);
    template <class T>
    Node write(const T& value) const;
    template <class T>
    T as(const Node& node) {
        T value{};
        read(node, value);
        return value;
    }

    /// Sets the fields that the map names. Any other key but `ignoredKey` is an error.
    void readFields(const Node& map, const FieldList& fields, std::string_view ignoredKey = {});
    Node writeFields(const FieldList& fields) const;
    /// The object at a path; see Template.
    Object& resolve(const Node& path) const;

private:
    Assets& assets_;
    Object* origin_ = nullptr;
};

namespace detail {

/// Gathers what a FIELDS list names.
struct FieldCollector {
    FieldList fields;

    template <class... Types>
    void operator()(std::string_view names, Types&... values) {
        const Field listed[] = {{{}, &values, &readErased<Types>, &writeErased<Types>}...};
        append(names, listed, sizeof...(Types));
    }
    void append(std::string_view names, const Field* listed, std::size_t count);

    template <class T>
    static void readErased(const Node& node, void* address, FieldReader& reader) {
        reader.read(node, *static_cast<T*>(address));
    }
    template <class T>
    static Node writeErased(void* address, const FieldReader& reader) {
        return reader.write(*static_cast<const T*>(address));
    }
};

template <class T>
concept HasFields = requires(T& value, FieldCollector& collector) { value.visitFields(collector); };
template <class T>
concept ReadsItself = requires(T& value, const Node& node, FieldReader& reader) { value.read(node, reader); };

}  // namespace detail

template <class T>
FieldList fieldsOf(T& value) {
    detail::FieldCollector collector;
    if constexpr (detail::HasFields<T>) value.visitFields(collector);
    return std::move(collector.fields);
}

#define ENGINE_DECLARE_CODEC(Type)                                      \
    void readValue(const Node& node, Type& value, FieldReader& reader); \
    Node writeValue(const Type& value, const FieldReader& reader)
ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(int);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec4);
ENGINE_DECLARE_CODEC(Quat);
ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(LayerMask);
ENGINE_DECLARE_CODEC(Template);
ENGINE_DECLARE_CODEC(Node);
ENGINE_DECLARE_CODEC(Ref<Object>);
#undef ENGINE_DECLARE_CODEC

template <class T>
void readValue(const Node& node, Ref<T>& ref, FieldReader& reader) {
    ref = node.isEmpty() ? nullptr : reader.resolve(node).get<T>();
    if (!ref && !node.isEmpty())
        node.fail(concat("\"", node.text(), "\" lacks the component that this field needs"));
}
template <class T>
Node writeValue(const Ref<T>& ref, const FieldReader& reader) {
    return ref ? writeValue(Ref<Object>(ref->object()), reader) : Node();
}

template <class T>
void readValue(const Node& node, std::vector<T>& values, FieldReader& reader) {
    values.clear();
    for (const Node& item : node.items()) values.push_back(reader.as<T>(item));
}
template <class T, std::size_t Size>
void readValue(const Node& node, std::array<T, Size>& values, FieldReader& reader) {
    if (node.items().size() != Size) node.fail(concat("expected a list of ", Size));
    for (std::size_t i = 0; i < Size; ++i) reader.read(node.items()[i], values[i]);
}
template <class List>
    requires requires(const List& list) { list.front(); }
Node writeValue(const List& values, const FieldReader& reader) {
    std::vector<Node> items;
    items.reserve(values.size());
    for (const auto& value : values) items.push_back(reader.write<typename List::value_type>(value));
    return Node::list(std::move(items));
}

template <class T, class Order>
void readValue(const Node& node, std::map<std::string, T, Order>& values, FieldReader& reader) {
    values.clear();
    for (const auto& [key, value] : node.entries()) reader.read(value, values[key]);
}
template <class T, class Order>
Node writeValue(const std::map<std::string, T, Order>& values, const FieldReader& reader) {
    std::vector<Node::Entry> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values) entries.push_back({key, reader.write(value)});
    return Node::map(std::move(entries));
}

template <class T>
void readValue(const Node& node, std::optional<T>& value, FieldReader& reader) {
    value.reset();
    if (!node.isEmpty()) value = reader.as<T>(node);
}
template <class T>
Node writeValue(const std::optional<T>& value, const FieldReader& reader) {
    return value ? reader.write(*value) : Node();
}

template <class E>
    requires std::is_enum_v<E>
void readValue(const Node& node, E& value, FieldReader& /*reader*/) {
    const auto names = enumNames(E{});
    std::string choices;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (node.text() == names[i]) {
            value = static_cast<E>(i);
            return;
        }
        choices += concat(" ", names[i]);
    }
    node.fail(concat("\"", node.text(), "\" is not one of:", choices));
}
template <class E>
    requires std::is_enum_v<E>
Node writeValue(const E& value, const FieldReader& /*reader*/) {
    return Node::scalar(std::string(enumNames(E{}).at(static_cast<std::size_t>(value))), {}, true);
}

template <class T>
void FieldReader::read(const Node& node, T& value) {
    if constexpr (detail::ReadsItself<T>) {
        value.read(node, *this);
    } else if constexpr (detail::HasFields<T>) {
        readFields(node, fieldsOf(value));
        if constexpr (requires { value.onLoaded(node, *this); }) value.onLoaded(node, *this);
    } else {
        readValue(node, value, *this);
    }
}

template <class T>
Node FieldReader::write(const T& value) const {
    if constexpr (requires { value.write(); }) {
        return value.write();
    } else if constexpr (detail::HasFields<T>) {
        return writeFields(fieldsOf(const_cast<T&>(value)));  // the list is only read through
    } else if constexpr (detail::ReadsItself<T>) {
        return {};
    } else {
        return writeValue(value, *this);
    }
}

}  // namespace engine
