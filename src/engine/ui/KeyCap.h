#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace engine {

class Hotkey;

/// The cap on which a hotkey shows its key in desktop mode: a plate centred on a point of its element's edge,
/// as wide as its caption needs, with the caption or, for a mouse button, an icon in it. The painter draws it
/// and the text check measures it, so both see the same cap.
struct KeyCap {
    KeyCap(const Hotkey& hotkey, const Placement& element);

    /// Its text is empty where the hotkey shows no cap.
    Label caption;
    /// An icon in assets/icons/ that stands in place of the caption, or empty.
    std::string icon;
    /// Inside the element's clip, as the element is.
    Placement plate;
};

}  // namespace engine
