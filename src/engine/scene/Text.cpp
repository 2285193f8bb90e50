/*
 * Prints floating-point numbers through std::to_chars, whose output does not depend on the locale.
 */
#include "engine/scene/Text.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

std::string print(double value, std::chars_format format, int precision) {
    std::array<char, 128> buffer{};
    // Adding 0 turns -0 into 0.
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0, format, precision);
    return {buffer.data(), end.ptr};
}

}  // namespace

std::string toText(float value) {
    return toText(static_cast<double>(value));
}

std::string toText(double value) {
    // Seven digits hide what a float gains as a double: 0.1f becomes about 0.100000001 and still
    // prints as 0.1.
    return print(value, std::chars_format::general, 7);
}

std::string toText(float value, int decimals) {
    return print(value, std::chars_format::fixed, decimals);
}

}  // namespace engine
