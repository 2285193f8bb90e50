#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

#include <glm/vec2.hpp>

#include "engine/input/InputMode.h"

namespace app {

/// The command line. What is left empty is decided on the machine that the game runs on.
struct Options {
    std::optional<std::filesystem::path> store;
    std::optional<std::uint64_t> seed;
    std::optional<engine::InputMode> input;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
};

/// The options or, once it has printed the usage text, the status to exit with.
std::variant<Options, int> parseOptions(int argc, char** argv);

}  // namespace app
