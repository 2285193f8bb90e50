#pragma once

#include <string>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

/// In desktop mode, shows a key on its element and lets that key act as a finger on it while the element is
/// shown and not covered. The game does not see such a key go down or up (Input::keyPressed, buttonPressed
/// and their twins), so that nothing happens twice.
///
///     Hotkey: {key: E}
///     Hotkey: {key: Mouse2, hintOnly: true}    # the game reads this key itself
///     Hotkey: {caption: W A S D}
class Hotkey : public Component {
public:
    Key key;
    bool hintOnly = false;
    std::string caption;         ///< shown in place of the key's name
    Anchor at = Anchor::Bottom;  ///< the point of the element's edge on which the key cap sits
    FIELDS(key, hintOnly, caption, at)

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
