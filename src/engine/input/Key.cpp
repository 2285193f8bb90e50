#include "engine/input/Key.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include <SDL_keyboard.h>

#include "engine/scene/Text.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kMouseButtons{"Mouse1", "Mouse2", "Mouse3"};

int codeOf(const std::string& name) {
    if (name.empty()) return 0;
    const auto button = std::ranges::find(kMouseButtons, name);
    if (button != kMouseButtons.end()) return -1 - static_cast<int>(button - kMouseButtons.begin());
    const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN)
        throw std::invalid_argument(concat("no key is named \"", name, "\""));
    return scancode;
}

}  // namespace

Key::Key(std::string_view name) {
    // The game names keys every frame, and SDL searches all of its names each time.
    static std::map<std::string, int, std::less<>> known;
    auto found = known.find(name);
    if (found == known.end()) found = known.emplace(name, codeOf(std::string(name))).first;
    code_ = found->second;
}

Key Key::fromScancode(int scancode) {
    Key key;
    key.code_ = scancode;
    return key;
}

Key Key::mouseButton(int number) {
    return fromScancode(-number);
}

std::string Key::name() const {
    if (isMouseButton()) return std::string(kMouseButtons.at(static_cast<std::size_t>(-1 - code_)));
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(code_));
}

void Key::read(const Node& node, FieldReader& /*reader*/) {
    try {
        *this = node.isEmpty() ? Key() : Key(node.text());
    } catch (const std::invalid_argument& unknown) {
        node.fail(unknown.what());
    }
}

}  // namespace engine
