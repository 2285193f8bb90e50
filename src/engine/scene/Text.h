#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace engine {

/// Up to 7 significant digits and no trailing zeros.
std::string toText(float value);
std::string toText(double value);
/// Exactly `decimals` digits after the point.
std::string toText(float value, int decimals);
std::string toText(std::integral auto value) {
    return std::to_string(value);
}
inline std::string_view toText(std::string_view text) {
    return text;
}

/// Joins texts and numbers: `concat("Lv ", level)`.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    ((text += toText(pieces)), ...);
    return text;
}

}  // namespace engine
