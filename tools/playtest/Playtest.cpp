#include "playtest/Playtest.h"

#include <charconv>

#include "engine/scene/Project.h"

namespace playtest {
namespace {

using engine::concat;

constexpr std::string_view kBlanks = " \t\r";

/// Splits as a shell does: blanks part words, quotes and backslashes protect, and # starts a comment.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote == 0 && kBlanks.find(c) != std::string_view::npos) {
            inWord = false;
            continue;
        }
        if (!inWord && c == '#') break;
        if (!std::exchange(inWord, true)) words.emplace_back();

        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        const bool escapes =
            c == '\\' && (quote == 0 ? next != '\0' : quote == '"' && (next == '"' || next == '\\'));
        if (escapes) {
            words.back() += line[++i];
        } else if (quote == 0 && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == quote) {
            quote = 0;
        } else {
            words.back() += c;
        }
    }
    if (quote != 0) throw Failure("a quote is not closed");
    return words;
}

bool areAlike(const Json& a, const Json& b) {
    constexpr double kTolerance = 1e-4;
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) <= kTolerance;
    if (a.is_array() && b.is_array()) return std::equal(a.begin(), a.end(), b.begin(), b.end(), areAlike);
    if (a.is_object() && b.is_object()) {
        const auto entries = a.items();
        return a.size() == b.size() && std::all_of(entries.begin(), entries.end(), [&](const auto& entry) {
                   return b.contains(entry.key()) && areAlike(entry.value(), b[entry.key()]);
               });
    }
    return a == b;
}

engine::Ref<engine::Object> findFirstStep(const engine::World& world, std::string_view step) {
    if (step.starts_with('@')) return world.findTagged(step.substr(1));
    if (const auto active = world.findNamed(step)) return active;
    for (engine::Object* root : world.roots()) {
        if (root->name() == step) return root;
        if (const auto hidden = root->findDescendant(step)) return hidden;
    }
    return nullptr;
}

engine::Ref<engine::Object> findLaterStep(const engine::Object& parent, std::string_view step) {
    if (!step.starts_with('[') || !step.ends_with(']')) return parent.findDescendant(step);
    int index = -1;
    std::from_chars(&step.front() + 1, &step.back(), index);
    return parent.child(index);
}

}  // namespace

bool isCommand(std::string_view line) {
    const auto first = line.find_first_not_of(kBlanks);
    return first != std::string_view::npos && line[first] != '#';
}

const std::string& Arguments::text(std::size_t index) const {
    if (index >= words_.size()) throw Failure("too few arguments");
    return words_[index];
}

float Arguments::number(std::size_t index) const {
    return engine::Node::scalar(text(index)).asFloat();
}

Json Arguments::json(std::size_t first) const {
    std::string joined = text(first);
    for (std::size_t i = first + 1; i < words_.size(); ++i) joined += " " + words_[i];
    const Json parsed = Json::parse(joined, nullptr, false);
    return parsed.is_discarded() ? Json(joined) : parsed;
}

Playtest::Playtest(const engine::EngineSettings& settings, std::string_view scene) : engine_(settings) {
    addCommand("expect", [this](const Arguments& arguments) {
        const Json expected = arguments.json(0);
        const bool isTextThatLostItsQuotes = previousValue_ == arguments.text(0) && arguments.size() == 1;
        if (!isTextThatLostItsQuotes && !areAlike(expected, previousValue_)) {
            throw Failure(concat("expected ", expected.dump(), " but the value is ", previousValue_.dump()));
        }
        return previousValue_;
    });
    addSceneCommands(*this);
    addInputCommands(*this);
    addPictureCommands(*this);
    world().loadScene(scene.empty() ? world().project().firstScene : scene);
}

Playtest::Answer Playtest::run(std::string_view line) {
    engine::log::ErrorCollector logged;
    Answer answer;
    try {
        std::vector<std::string> words = splitWords(line);
        const auto command = words.empty() ? commands_.end() : commands_.find(words.front());
        if (command == commands_.end()) throw Failure(concat("unknown command: ", line));
        words.erase(words.begin());
        answer.value = command->second(Arguments(std::move(words)));
    } catch (const std::exception& failure) {
        logged.errors.emplace_back(failure.what());
    }
    if (!logged.errors.empty()) return {.ok = false, .error = logged.errors.front()};
    previousValue_ = answer.value;
    return answer;
}

void Playtest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        world().advance(1.0f / kFramesPerSecond);
        if (afterFrame) afterFrame();
    }
}

engine::Object& Playtest::object(std::string_view path) {
    std::size_t end = path.find('/');
    engine::Ref<engine::Object> reached = findFirstStep(world(), path.substr(0, end));
    while (reached && end != std::string_view::npos) {
        const std::size_t start = end + 1;
        end = path.find('/', start);
        reached = findLaterStep(*reached, path.substr(start, end - start));
    }
    if (!reached) throw Failure(concat("there is no object \"", path.substr(0, end), "\""));
    return *reached;
}

}  // namespace playtest
