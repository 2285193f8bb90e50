#pragma once

#include <deque>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>
#include <string>

#include "autoplay/Den.h"
#include "autoplay/Fighter.h"
#include "autoplay/Forager.h"
#include "autoplay/Legs.h"
#include "autoplay/monkey/Fault.h"
#include "autoplay/monkey/SaveCheck.h"
#include "autoplay/monkey/Watchdog.h"
#include "autoplay/monkey/WayOut.h"

namespace autoplay {

/// Tries to break the game. Random fingers alone would never leave the first room, so they fall while the
/// autoplayer's legs and fighter go on errands chosen at random. Between errands it proves that there is a
/// way out of whatever state that led to, and after each save that a resume would bring back what the game
/// came to.
class Monkey {
public:
    struct Settings {
        std::uint64_t seed = 1;  ///< also picks the first save's floor and time
        float minutes = 10.0f;
        bool verbose = false;  ///< tell of every errand and finger, not only of the last before a fault
        std::filesystem::path shots;  ///< the folder for a picture of the fault; empty: none
    };

    Monkey(playtest::Playtest& game, std::ostream& out, const Settings& settings);
    ~Monkey() { game_.afterFrame = nullptr; }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Prints what it got into, or the fault and what led to it. False for a fault.
    bool play();

private:
    void startFromSave(std::uint64_t number);
    void resume();
    void takeTurn();
    void leaveMenu();
    void runErrand();
    bool happens(float share) { return random_.value() < share; }

    void followTutorial();
    void enterStage();
    void travel();
    void visit(std::string_view tag);
    void vault(engine::Vec3 obstacle);

    /// Runs `errand` for at most that long and only in this scene, with so many fingers falling a second.
    void attempt(std::string_view name, float seconds, float pokeRate, const std::function<void()>& errand);
    void fiddle(float mostSeconds);
    void afterFrame();
    void countWhatBegan();
    void report(const Fault& fault);
    void note(std::string_view what);

    playtest::Playtest& game_;
    std::ostream& out_;
    Settings settings_;
    engine::Random random_{settings_.seed};  ///< its own, so that the game's numbers stay the game's

    Senses senses_{game_};
    Hands hands_{game_};
    Legs legs_{game_, senses_, hands_};
    Chores chores_{senses_, hands_};
    Fighter fighter_;
    Forager forager_{senses_, hands_, legs_};
    Den den_{game_, senses_, hands_, legs_, chores_};
    Paws paws_{game_, random_};
    Watchdog watchdog_{game_};
    SaveCheck saveCheck_{game_};
    WayOut wayOut_{game_, paws_, random_};

    int frame_ = 0;
    int lastFrameOfErrand_ = 0;
    engine::Ref<const Tolvane::GameManager_Master> sceneOfErrand_;
    float pokeRate_ = 0.0f;

    std::deque<std::string> trail_;
    std::set<std::string_view> running_;
    std::map<std::string_view, int> tally_;
};

}  // namespace autoplay
