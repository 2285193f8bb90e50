#pragma once

#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

namespace playtest {

/// Adds --seed. The parser reads "-1" as the largest seed there is, so a sign is refused.
inline CLI::Option* addSeedOption(CLI::App& app, std::uint64_t& seed, const std::string& description) {
    const CLI::Validator noSign(
        [](const std::string& text) { return text.starts_with('-') ? "A seed is 0 or more" : std::string(); },
        "", "unsigned");
    return app.add_option("--seed", seed, description)->check(noSign);
}

}  // namespace playtest
