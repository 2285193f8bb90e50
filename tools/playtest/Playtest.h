#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "playtest/CommandLine.h"
#include "playtest/Fingers.h"

namespace playtest {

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
    /// `usage` is the name and a word for each argument: "place OBJ X Y Z". Those from a "[" on are optional;
    /// a last one that is JSON or ends in "..." takes the rest of the line.
    void addCommand(std::string_view usage, Command command);

    engine::Engine& engine() { return engine_; }
    engine::World& world() { return engine_.world(); }
    Fingers& fingers() { return fingers_; }
    void frames(int count);
    /// Runs after every frame, whoever advances it.
    std::function<void()> afterFrame;
    /// The object at a script's path: a name or "@Tag", then descendants at any depth or "[N]".
    engine::Object& object(std::string_view path);

private:
    struct Entry {
        std::string usage;
        Command command;
    };

    engine::Engine engine_;
    Fingers fingers_{*this};
    std::map<std::string, Entry, std::less<>> commands_;
    Json previousValue_;
};

/// The groups of commands, each in a file of its own.
void addSceneCommands(Playtest& playtest);
void addInputCommands(Playtest& playtest);
void addPictureCommands(Playtest& playtest);

}  // namespace playtest
