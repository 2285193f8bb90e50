/*
 * Turns a line of script into a call of a stored command, and what comes of it into an Answer. The
 * constructor fills the command table first and loads the scene last. run() then looks up the
 * first word, checks the arguments against the usage and calls the command, which can find its
 * targets through object() and let time pass through frames(). The value of the last line that
 * succeeded is kept, and expect compares against it.
 */
#include "playtest/Playtest.h"

#include <charconv>

#include "engine/scene/Project.h"

namespace playtest {
namespace {

using engine::concat;

// Works down through nested values: [1, 2.00005] is like [1, 2]. Lists must have the same length
// and records the same keys; a number and a string are never alike.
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
    // The digits must reach right up to the bracket: "[2]" is child 2, while "[2x]" stops at the x
    // and finds nothing.
    const bool isNumber = std::from_chars(&step.front() + 1, &step.back(), index).ptr == &step.back();
    return isNumber ? parent.child(index) : nullptr;
}

}  // namespace

Playtest::Playtest(const engine::EngineSettings& settings, std::string_view scene) : engine_(settings) {
    addCommand("expect JSON", [this](const Arguments& arguments) {
        const Json expected = arguments.json(0);
        // The splitting turns `"7"` into a number, so what was written counts too.
        if (!areAlike(expected, previousValue_) &&
            !areAlike(arguments.unsplitJson(0).value_or(expected), previousValue_)) {
            throw Failure(concat("expected ", expected.dump(), " but the value is ", previousValue_.dump()));
        }
        // run() stores each successful answer as the previous value, so handing it on lets several
        // expect lines test the same one.
        return previousValue_;
    });
    addSceneCommands(*this);
    addInputCommands(*this);
    addPictureCommands(*this);
    world().loadScene(scene.empty() ? world().project().firstScene : scene);
}

void Playtest::addCommand(std::string_view usage, Command command) {
    commands_[std::string(usage.substr(0, usage.find(' ')))] = {std::string(usage), std::move(command)};
}

Playtest::Answer Playtest::run(std::string_view line) {
    engine::log::ErrorCollector logged;
    Answer answer;
    try {
        const Arguments arguments(line);
        const auto found = commands_.find(arguments.command());
        if (found == commands_.end()) throw Failure(concat("unknown command: ", arguments.command()));
        const auto& [usage, command] = found->second;
        if (!arguments.fit(usage)) throw Failure("usage: " + usage);
        answer.value = command(arguments);
    } catch (const std::exception& failure) {
        // A thrown failure joins the errors that were logged before it, and the first in the list
        // is reported. previousValue_ is left alone on that path.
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
    // end still marks the step that failed, so the message stops there: with no Door in
    // "Hall/Door/[1]" it names "Hall/Door".
    if (!reached) throw Failure(concat("there is no object \"", path.substr(0, end), "\""));
    return *reached;
}

}  // namespace playtest
