#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where in the asset files something was written.
struct Source {
    std::string_view file;  ///< lives as long as the program
    int line = 0;
};

/// A faulty asset. The message starts with file and line.
class AssetError : public std::runtime_error {
public:
    AssetError(Source source, std::string_view message);

    /// The same error, saying what was being loaded.
    AssetError within(std::string_view context) const;

private:
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

/// An immutable tree of asset data, cheap to copy. Asking a node for what it is not throws AssetError.
class Node {
public:
    enum class Kind {
        Empty,    ///< a key with no value, or `null`; reads as an empty list or map
        Removal,  ///< `~`: takes an inherited entry away
        Scalar,
        List,
        Map,
    };
    struct Entry;

    Node() = default;
    static Node empty(Source source);
    static Node removal(Source source);
    /// A quoted scalar is text even if it looks like a number.
    static Node scalar(std::string text, Source source = {}, bool quoted = false);
    static Node number(double value, Source source = {});
    static Node list(std::vector<Node> items, Source source = {});
    static Node map(std::vector<Entry> entries, Source source = {});

    Kind kind() const;
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isScalar() const { return kind() == Kind::Scalar; }
    bool isList() const { return kind() == Kind::List; }
    bool isMap() const { return kind() == Kind::Map; }
    bool isNumber() const;
    bool isQuoted() const;
    Source source() const;
    /// Whether one is a copy of the other, as opposed to merely equal.
    bool isSameAs(const Node& other) const { return data_ == other.data_; }

    const std::string& text() const;
    double asNumber() const;
    float asFloat() const { return static_cast<float>(asNumber()); }
    int asInt() const;
    bool asBool() const;
    const std::vector<Node>& items() const;
    /// The items of a list, or else this value alone.
    std::vector<Node> oneOrMany() const;
    /// In the order written.
    const std::vector<Entry>& entries() const;
    /// The value of a key, or null.
    const Node* find(std::string_view key) const;
    const Node& at(std::string_view key) const;
    /// Fails if the map has any other key.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// Throws AssetError with this node's file and line.
    [[noreturn]] void fail(std::string_view message) const;

private:
    struct Data;
    explicit Node(Data data);
    const Data& data() const;

    std::shared_ptr<const Data> data_;
};

struct Node::Entry {
    std::string key;
    Node value;
};

/// Throws AssetError for bad syntax and for duplicate keys.
Node parseYaml(std::string_view text, std::string_view fileName);

}  // namespace engine
