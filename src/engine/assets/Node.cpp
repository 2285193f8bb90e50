/*
 * Implements the asset tree as handles to shared, constant data. The factory functions fill in a
 * `Data` once and the constructor moves it to the heap, after which copies of a node point to the
 * same block. The accessors go through `data()`, which also serves nodes that have no block, and
 * report a wrong kind through `fail`, so that the error carries the place where the value was
 * written.
 */
#include "engine/assets/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/scene/Text.h"

namespace engine {

// A node built in code may have no file, and then the message stands alone.
AssetError::AssetError(Source source, std::string_view message)
    : AssetError(source.file.empty() ? std::string(message)
                                     : concat(source.file, ":", source.line, ": ", message)) {}

// Uses the constructor without a source, as `what()` already starts with the file and line.
AssetError AssetError::within(std::string_view context) const {
    return AssetError(concat(what(), " (in ", context, ")"));
}

// Only the members that suit `kind` are filled; the rest keep their defaults, which lets an empty
// node read as an empty list or map.
struct Node::Data {
    Kind kind = Kind::Empty;
    Source source;
    std::string text;
    std::optional<double> number;
    bool quoted = false;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

Node::Node(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

// A default-constructed node holds no data and reads as Empty without a source.
const Node::Data& Node::data() const {
    static const Data kNothing;
    return data_ ? *data_ : kNothing;
}

Node Node::empty(Source source) {
    return Node(Data{.source = source});
}

Node Node::removal(Source source) {
    return Node(Data{.kind = Kind::Removal, .source = source});
}

Node Node::scalar(std::string text, Source source, bool quoted) {
    std::optional<double> number;
    if (!quoted) {
        double value = 0.0;
        const char* last = text.data() + text.size();
        // `from_chars` does not accept a leading plus, so it is skipped.
        const auto parsed = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), last, value);
        // The whole text has to be a number, so "12px" stays text. `from_chars` also reads "inf"
        // and "nan", which the last check keeps as text.
        if (parsed.ec == std::errc() && parsed.ptr == last && std::isfinite(value)) number = value;
    }
    return Node(Data{
        .kind = Kind::Scalar, .source = source, .text = std::move(text), .number = number, .quoted = quoted});
}

// Keeps the value itself beside its text, so `asNumber` does not depend on how the text was
// rounded.
Node Node::number(double value, Source source) {
    return Node(Data{.kind = Kind::Scalar, .source = source, .text = toText(value), .number = value});
}

Node Node::list(std::vector<Node> items, Source source) {
    return Node(Data{.kind = Kind::List, .source = source, .items = std::move(items)});
}

Node Node::map(std::vector<Entry> entries, Source source) {
    return Node(Data{.kind = Kind::Map, .source = source, .entries = std::move(entries)});
}

Node::Kind Node::kind() const {
    return data().kind;
}

bool Node::isNumber() const {
    return data().number.has_value();
}

bool Node::isQuoted() const {
    return data().quoted;
}

Source Node::source() const {
    return data().source;
}

const std::string& Node::text() const {
    if (!isScalar()) fail("expected a single value");
    return data().text;
}

double Node::asNumber() const {
    const std::optional<double>& number = data().number;
    // For a list or a map `text()` throws first, with its own message. A quoted "5" fails here,
    // since it was never parsed.
    if (!number) fail(concat("expected a number, not \"", text(), "\""));
    return *number;
}

int Node::asInt() const {
    const double value = asNumber();
    // The range is checked before the cast, which would be undefined for a value that does not
    // fit. 3.0 passes; 2.5 and 3e9 fail.
    if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max()) {
        fail(concat("expected a whole number, not ", text()));
    }
    return static_cast<int>(value);
}

bool Node::asBool() const {
    if (text() != "true" && text() != "false") fail(concat("expected true or false, not \"", text(), "\""));
    return text() == "true";
}

const std::vector<Node>& Node::items() const {
    if (!isList() && !isEmpty()) fail("expected a list");
    return data().items;
}

// An empty node gives no items, while a map gives one: itself.
std::vector<Node> Node::oneOrMany() const {
    return isList() || isEmpty() ? items() : std::vector{*this};
}

const std::vector<Node::Entry>& Node::entries() const {
    if (!isMap() && !isEmpty()) fail("expected a map");
    return data().entries;
}

// A linear search that fails on anything but a map or an empty node. The pointer leads into the
// shared data and holds as long as some copy of this node does.
const Node* Node::find(std::string_view key) const {
    const auto found = std::ranges::find(entries(), key, &Entry::key);
    return found == entries().end() ? nullptr : &found->value;
}

const Node& Node::at(std::string_view key) const {
    const Node* found = find(key);
    if (!found) fail(concat("\"", key, "\" is missing"));
    return *found;
}

void Node::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : entries()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        std::string known;
        for (const std::string_view other : keys) known += concat(" ", other);
        // Reported at the offending entry, not at the start of the map.
        value.fail(concat("unknown key \"", key, "\"; there are:", known));
    }
}

void Node::fail(std::string_view message) const {
    throw AssetError(source(), message);
}

}  // namespace engine
