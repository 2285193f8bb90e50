#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace test {

inline constexpr float kFrame = 1.0f / 30.0f;

/// The game's assets and, beside them, the arenas of tests/assets/.
engine::EngineSettings defaultSettings();

/// A folder that lasts as long as this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// The real engine with scenes written in the test. As in every test, a logged error is a failure unless a
/// log::ErrorCollector of the test's own catches it.
class EngineTest : public testing::Test {
protected:
    /// The engine starts at its first use, so a test can change these beforehand.
    engine::EngineSettings settings = defaultSettings();

    engine::Engine& engine();
    engine::World& world() { return engine().world(); }
    /// Ends the engine; the next use starts a fresh one.
    void restart() { engine_.reset(); }

    void define(std::string_view folder, std::string_view yaml) {
        engine().assets().addDefinitions(folder, yaml);
    }
    /// Loads a scene whose roots are the entries of this YAML map.
    void loadScene(std::string_view rootsYaml);
    void frames(int count);
    void wait(float seconds);

    /// The first object of that name, hidden or not. Throws if there is none.
    engine::Object& object(std::string_view name);
    template <class T>
    T& get(std::string_view objectName) {
        return *object(objectName).get<T>();
    }

private:
    std::optional<engine::Engine> engine_;
    int scenesLoaded_ = 0;
};

}  // namespace test
