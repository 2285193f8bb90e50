/*
 * Splits a script line into words and reads them as numbers, choices or JSON. The constructor does
 * the splitting and keeps, beside each word's unquoted text, where it began, so that JSON can be
 * read again from the raw line. Lines should pass isCommand() first, since the constructor throws
 * for one without words.
 */
#include "playtest/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/Node.h"
#include "engine/scene/Text.h"

namespace playtest {
namespace {

using engine::concat;

constexpr std::string_view kBlanks = " \t\r";

std::optional<Json> parseJson(std::string_view text) {
    // With exceptions turned off, the parser returns a discarded value for text that is not JSON.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(parsed));
}

std::size_t blanksIn(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count(text, ' '));
}

}  // namespace

bool isCommand(std::string_view line) {
    const auto first = line.find_first_not_of(kBlanks);
    return first != std::string_view::npos && line[first] != '#';
}

// Blanks part words, quotes and backslashes protect, and # starts a comment.
Arguments::Arguments(std::string_view line) : line_(line) {
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote == 0 && kBlanks.find(c) != std::string_view::npos) {
            inWord = false;
            continue;
        }
        // Only at the start of a word: `a#b` stays one word.
        if (!inWord && c == '#') break;
        // An opening quote begins a word too, so `""` is an empty argument and not a missing one.
        if (!std::exchange(inWord, true)) words_.push_back({{}, i});

        // Outside quotes a backslash protects any character after it, in double quotes only a
        // quote or a backslash, and in single quotes none. So `"a\n"` keeps its backslash.
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        const bool escapes =
            c == '\\' && (quote == 0 ? next != '\0' : quote == '"' && (next == '"' || next == '\\'));
        if (escapes) {
            words_.back().text += line[++i];
        } else if (quote == 0 && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == quote) {
            quote = 0;
        } else {
            words_.back().text += c;
        }
    }
    if (quote != 0) throw Failure("a quote is not closed");
    if (words_.empty()) throw Failure("there is no command");
}

bool Arguments::fit(std::string_view usage) const {
    // Each blank in a usage stands before one argument. `go X [Y Z]` has one before the bracket
    // and three in all, so it takes one argument or three, but not two.
    const std::size_t required = blanksIn(usage.substr(0, usage.find(" [")));
    if (usage.ends_with("JSON") || usage.ends_with("...")) return size() >= required;
    return size() == required || size() == blanksIn(usage);
}

float Arguments::number(std::size_t index) const {
    const float value = engine::Node::scalar(text(index)).asFloat();
    if (!std::isfinite(value)) throw Failure(concat(text(index), " is too large"));
    return value;
}

bool Arguments::choice(std::size_t index, std::string_view yes, std::string_view no) const {
    if (text(index) != yes && text(index) != no) throw Failure(concat("expected ", yes, " or ", no));
    return text(index) == yes;
}

Json Arguments::json(std::size_t first) const {
    std::string joined = text(first);
    for (std::size_t i = first + 1; i < size(); ++i) joined += " " + text(i);
    // The split words come first, which suits JSON in single quotes. Unquoted `{"a": 1}` has
    // become `{a: 1}`, which is not JSON, so the raw line is tried next; if that fails too, the
    // words are a text.
    return parseJson(joined).value_or(unsplitJson(first).value_or(Json(joined)));
}

std::optional<Json> Arguments::unsplitJson(std::size_t first) const {
    return parseJson(line_.substr(words_.at(first + 1).start));
}

}  // namespace playtest
