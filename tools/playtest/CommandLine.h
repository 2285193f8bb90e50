#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace playtest {

using Json = nlohmann::json;

/// Thrown by a command that cannot do what it was asked.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A line of a script, split as a shell splits it: a command's name and, counted from 0, its arguments.
class Arguments {
public:
    /// The line must outlive this.
    explicit Arguments(std::string_view line);

    const std::string& command() const { return words_.front().text; }
    /// See Playtest::addCommand().
    bool fit(std::string_view usage) const;

    std::size_t size() const { return words_.size() - 1; }
    const std::string& text(std::size_t index) const { return words_.at(index + 1).text; }
    float number(std::size_t index) const;
    engine::Vec3 vector(std::size_t first) const {
        return {number(first), number(first + 1), number(first + 2)};
    }
    /// True for the first of the two words, false for the second.
    bool choice(std::size_t index, std::string_view yes, std::string_view no) const;
    /// Everything from `first` on, as JSON. What is none is a text, which may have lost its quotes to the
    /// word splitting.
    Json json(std::size_t first) const;
    /// The same if it was JSON before the splitting, as `["a", "7"]` is.
    std::optional<Json> unsplitJson(std::size_t first) const;

private:
    struct Word {
        std::string text;
        std::size_t start;  ///< in the line
    };

    std::string_view line_;
    std::vector<Word> words_;
};

/// False for a blank line or a comment.
bool isCommand(std::string_view line);

}  // namespace playtest
