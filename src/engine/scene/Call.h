#pragma once

#include <string>

#include "engine/assets/Node.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class FieldReader;

/// A field that names a registered action (see REGISTER_COMPONENT), so that assets can wire a button:
///
///     onClick: ["@GameManager Settings.SetLanguage(Korean)", "Sound.Click"]
///
/// The path before the blank is that of a Ref field and defaults to the same object.
class Call {
public:
    /// Does nothing once the target is gone.
    void operator()() const;

    void read(const Node& node, FieldReader& reader);
    Node write() const { return text_; }

private:
    Ref<Component> target_;
    std::string action_;
    Node argument_;
    Node text_;
};

}  // namespace engine
