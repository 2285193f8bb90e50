/*
 * Turns the command line into either an Options value or an exit status. Callbacks run during
 * parsing and store what was given, so a field whose option is absent keeps its default or stays
 * empty. The size and seed callbacks throw the parser's own ValidationError, so that parseOptions
 * catches bad values along with every other parse error.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

namespace app {
namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 16384;
constexpr int kUsageStatus = 2;

glm::ivec2 parseSize(const std::string& text) {
    std::istringstream stream(text);
    glm::ivec2 size{0};
    char separator = 0;
    stream >> size.x >> separator >> size.y;
    // Reading the last number must reach the end of the text: "1280x720" does, while "1280x720p"
    // stops at the "p" and is refused.
    if (!stream || !stream.eof() || separator != 'x' || std::min(size.x, size.y) < kShortestSide ||
        std::max(size.x, size.y) > kLongestSide) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
    return size;
}

// Not CLI11's own conversion, which lets "-3" wrap around and a seed too long for 64 bits become the largest.
std::uint64_t parseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // For an unsigned type from_chars accepts no sign, so "-3" is an error. 18446744073709551616
    // is out of range, and "12a" stops short of the end.
    if (text.empty() || error != std::errc() || stop != end) {
        throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
    }
    return seed;
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, char** argv) {
    Options options;
    CLI::App parser("Varnholm: survive 49 days in a building of seven floors.", "varnholm");
    parser.failure_message(CLI::FailureMessage::help);
    parser
        .add_option_function<std::string>(
            "--store", [&](const std::string& file) { options.store = file; },
            "Where the game is saved (default: the user's preference folder)")
        ->type_name("FILE");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& size) { options.size = parseSize(size); },
            "The window's size (default: 1280x720)")
        ->type_name("WIDTHxHEIGHT");
    parser.add_flag("--fullscreen", options.fullscreen, "Cover the whole screen");
    parser
        .add_option_function<std::string>(
            "--seed", [&](const std::string& seed) { options.seed = parseSeed(seed); },
            "The seed of the random numbers (default: a new one each time)")
        ->type_name("UINT");
    // Any word but "touch" means Desktop here, which relies on the check below to admit only the
    // two names.
    const auto chooseInput = [&](const std::string& mode) {
        options.input = mode == "touch" ? engine::InputMode::Touch : engine::InputMode::Desktop;
    };
    parser
        .add_option_function<std::string>("--input", chooseInput,
                                          "The controls (default: touch if there is a touch screen)")
        ->check(CLI::IsMember({"touch", "desktop"}));

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as an exception, with exit code 0. The library's various
        // other codes all become 2.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : kUsageStatus;
    }
    return options;
}

}  // namespace app
