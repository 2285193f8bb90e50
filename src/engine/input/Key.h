#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Node.h"

namespace engine {

class FieldReader;

/// A key by its SDL name ("C", "Space", "Left Shift", "Escape") or a mouse button ("Mouse1" is the left one,
/// "Mouse2" the right, "Mouse3" the middle). Keys are places on the keyboard, named as on a US layout.
class Key {
public:
    /// No key: it is never down.
    Key() = default;
    /// Throws std::invalid_argument for an unknown name. An empty name is no key.
    Key(std::string_view name);
    Key(const char* name) : Key(std::string_view(name)) {}
    static Key fromScancode(int scancode);
    /// 1 to 3.
    static Key mouseButton(int number);

    explicit operator bool() const { return code_ != 0; }
    bool isMouseButton() const { return code_ < 0; }
    std::string name() const;
    auto operator<=>(const Key&) const = default;

    void read(const Node& node, FieldReader& reader);
    Node write() const { return Node::scalar(name(), {}, true); }

private:
    int code_ = 0;  ///< a scancode, or a mouse button's number negated
};

}  // namespace engine
