#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "playtest/Fingers.h"

namespace playtest {

using Json = nlohmann::json;

/// Thrown by a command that cannot do what it was asked.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    std::size_t size() const { return words_.size(); }
    const std::string& text(std::size_t index) const;
    float number(std::size_t index) const;
    engine::Vec3 vector(std::size_t first) const {
        return {number(first), number(first + 1), number(first + 2)};
    }
    /// Everything from `first` on, as JSON. A text that lost its quotes to the word splitting stays a text.
    Json json(std::size_t first) const;

private:
    std::vector<std::string> words_;
};

/// The real game under a script: no display, no sound device, frames of exactly 1/30 s.
class Playtest {
public:
    static constexpr int kFramesPerSecond = 30;

    struct Answer {
        bool ok = true;
        Json value;
        std::string error;
    };
    using Command = std::function<Json(const Arguments&)>;

    /// Starts in `scene`, or in the project's first.
    explicit Playtest(const engine::EngineSettings& settings, std::string_view scene = {});

    /// Runs one command line. It fails if the game logs an error meanwhile.
    Answer run(std::string_view line);
    void addCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

    engine::Engine& engine() { return engine_; }
    engine::World& world() { return engine_.world(); }
    Fingers& fingers() { return fingers_; }
    void frames(int count);
    /// Runs after every frame, whoever advances it.
    std::function<void()> afterFrame;
    /// The object at a script's path: a name or "@Tag", then descendants at any depth or "[N]".
    engine::Object& object(std::string_view path);

private:
    engine::Engine engine_;
    Fingers fingers_{*this};
    std::map<std::string, Command, std::less<>> commands_;
    Json previousValue_;
};

/// False for a blank line or a comment.
bool isCommand(std::string_view line);

/// The groups of commands, each in a file of its own.
void addSceneCommands(Playtest& playtest);
void addInputCommands(Playtest& playtest);
void addPictureCommands(Playtest& playtest);

}  // namespace playtest
