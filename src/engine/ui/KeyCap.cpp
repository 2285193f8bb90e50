/*
 * Builds the label, icon and plate of a key cap from a hotkey and the placement of its element.
 * The text is chosen first, since it decides on the icon, and the plate's width depends on both.
 */
#include "engine/ui/KeyCap.h"

#include <algorithm>
#include <map>

#include "engine/ui/Hotkey.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// UI units.
constexpr float kCapHeight = 20.0f;
constexpr float kCapPadding = 6.0f;
constexpr float kCapTextSize = 13.0f;

// A caption from the asset wins over the key's name, which is shortened if the table lists it.
std::string captionOf(const Hotkey& hotkey) {
    static const std::map<std::string, std::string> kShortNames{{"Escape", "Esc"},
                                                                {"Return", "Enter"},
                                                                {"Left Shift", "Shift"},
                                                                {"Left Ctrl", "Ctrl"},
                                                                {"Left Alt", "Alt"}};
    if (!hotkey.caption.empty()) return hotkey.caption;
    const auto shortName = kShortNames.find(hotkey.key.name());
    return shortName == kShortNames.end() ? hotkey.key.name() : shortName->second;
}

}  // namespace

KeyCap::KeyCap(const Hotkey& hotkey, const Placement& element) {
    static const std::map<std::string, std::string> kIcons{{"Mouse1", "mouse_left"},
                                                           {"Mouse2", "mouse_right"}};
    caption.text = captionOf(hotkey);
    caption.size = kCapTextSize;
    caption.bold = true;
    caption.wrap = false;
    // The lookup goes by the shown text, so a caption of "Mouse1" gets the icon as well.
    if (const auto found = kIcons.find(caption.text); found != kIcons.end()) icon = found->second;

    const float textWidth = icon.empty() ? caption.layOut(element.size).width : 0.0f;
    // A text 30 wide gives a plate of 42; one of 5 would give 17 and is widened to 20, a square,
    // as is an icon's plate.
    const Vec2 size{std::max(textWidth + 2.0f * kCapPadding, kCapHeight), kCapHeight};
    plate = {element.transform, size, element.clip};
    // Only the origin moves. The plate keeps the element's rotation and scale, and half its size
    // is taken off because a placement starts at its corner.
    plate.transform[2] = Vec3(element.toCanvas(element.size * pointOf(hotkey.at) - size / 2.0f), 1.0f);
}

}  // namespace engine
