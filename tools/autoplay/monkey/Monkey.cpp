/*
 * Plays in turns until enough frames have passed or a Fault is thrown. Each turn runs an errand,
 * perhaps some fiddling, and then a kill or a search for the way out; away from the floors it
 * resumes or starts from a new save. Nearly all of this goes through attempt(), which sets a
 * deadline, a scene and a finger rate that afterFrame() reads on each frame. That hook does the
 * checking and poking, and ends an errand by throwing Interruption through it. attempt() swallows
 * Interruption and playtest::Failure, while a Fault passes on to play().
 */
#include "autoplay/monkey/Monkey.h"

#include <limits>
#include <ostream>

#include "autoplay/monkey/StartingSave.h"
#include "engine/render/Renderer.h"
#include "game/floors/Stage_EnableStage.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

using Master = GameManager_Master;

constexpr int kEscapeDay = GameManager_TodayDate::kEscapeDay;
// Stands for a start through the new game button; the save beneath it is then made for day 1.
constexpr int kNewGame = 0;
/// The first and last day of each kind of start. Their number shares no factor with that of the floors.
constexpr std::array<std::pair<int, int>, 5> kDays{
    {{kNewGame, kNewGame}, {1, 10}, {11, 30}, {31, kEscapeDay - 2}, {kEscapeDay - 1, kEscapeDay}}};

// Seconds.
constexpr float kLongestErrand = 45.0f;
constexpr float kLongestFiddle = 8.0f;
constexpr float kLongestBrowse = 25.0f;  ///< in the panel that an errand led to
constexpr float kLongestLoad = 1.0f;
constexpr float kNoLimit = 3600.0f;

// Fingers a second.
constexpr std::array kRatesOnErrands{0.0f, 0.0f, 0.3f, 1.0f};
constexpr std::array kRatesOfFiddling{2.0f, 5.0f, 15.0f};

constexpr float kShareOfKills = 0.02f;  ///< of the turns
constexpr float kShareOfFiddling = 0.5f;
constexpr float kShareOfResumes = 0.7f;  ///< of the visits to the main menu
constexpr float kShareOfFights = 0.6f;   ///< of the errands in a battle
constexpr float kShareOfLessons = 0.5f;  ///< of those in the tutorial
constexpr float kShareOfStages = 0.25f;  ///< of the others
constexpr float kShareOfTrips = 0.15f;
constexpr float kShareOfTripsHome = 0.5f;
constexpr float kAimError = 3.0f;   ///< degrees
constexpr float kTileReach = 1.5f;  ///< metres
constexpr std::size_t kTrailLength = 40;

// Repeats are weights: a bench comes up in 3 picks of 14, farming in 2.
constexpr std::array kThingsToUse{tags::Bench,  tags::Bench, tags::Bench,   tags::Rest,    tags::Elevator,
                                  tags::Stairs, tags::Door,  tags::Farming, tags::Farming, tags::Resource,
                                  tags::Gun,    tags::Melee, tags::Grenade, tags::Vaulting};
constexpr std::string_view kCar = "Car_Exit";

constexpr std::pair<std::string_view, bool Master::*> kCounted[] = {
    {"battles", &Master::isBattle},     {"victories", &Master::isScoreUIOn},
    {"deaths", &Master::isGameOver},    {"panels", &Master::isMoveStop},
    {"benches", &Master::isBenchUIOn},  {"makings", &Master::isMaking},
    {"loads", &Master::isLoadingOn},    {"stairs", &Master::isExiting},
    {"endings", &Master::isGameEndUIOn}};

}  // namespace

// fighter_ keeps company with members declared before it; their order in the class is the order in
// which they are built.
Monkey::Monkey(playtest::Playtest& game, std::ostream& out, const Settings& settings)
    : game_(game),
      out_(out),
      settings_(settings),
      fighter_(game, senses_, hands_, legs_, chores_, kAimError) {}

bool Monkey::play() {
    try {
        startFromSave(settings_.seed);
        while (frame_ < framesIn(settings_.minutes * 60.0f)) takeTurn();
    } catch (const Fault& fault) {
        report(fault);
        return false;
    }
    out_ << "seed " << settings_.seed << " is clean:";
    // Indexing adds a zero for what never began, so the line names every count.
    for (const auto& [name, flag] : kCounted) out_ << ' ' << name << ' ' << tally_[name];
    out_ << " saves " << saveCheck_.made() << ", judged " << saveCheck_.judged() << '\n';
    return true;
}

void Monkey::startFromSave(std::uint64_t number) {
    // As the two divisors share no factor, successive numbers run through every pairing of floor
    // and kind of start. Number 7, for one, takes the third kind, days 11 to 30.
    const std::string_view floor = floors::All[number % floors::Count];
    const auto [firstDay, lastDay] = kDays[number % kDays.size()];
    const int day = random_.range(firstDay, lastDay + 1);
    note(concat("starts on day ", day, " on ", floor));

    // A new game, too, begins over an old one.
    game_.afterFrame = nullptr;
    // The hook is off here because afterFrame() throws Interruption when no errand is set or its
    // time is up, and outside attempt() nothing would catch it.
    makeStartingSave(game_, floor, std::max(day, 1), random_);
    game_.afterFrame = [this] { afterFrame(); };
    if (day != kNewGame) return resume();
    attempt("begins a new game", kLongestLoad, 0.0f, [this] {
        hands_.tap("CanvasMainMenu/ButtonNew");
        hands_.tap("CanvasNewGameStart/ButtonYesNewGameStart");
    });
}

void Monkey::resume() {
    attempt("resumes", kLongestLoad, 0.0f, [this] { hands_.tap("CanvasMainMenu/ButtonResume"); });
}

// --- Choosing ---

void Monkey::takeTurn() {
    if (!senses_.isOnFloor()) return leaveMenu();
    runErrand();
    // An open bench gets the longer browse; another panel that stops movement is always fiddled
    // with, and free play half the time.
    if (senses_.master().isBenchUIOn) {
        fiddle(kLongestBrowse);
    } else if (senses_.master().isMoveStop || happens(kShareOfFiddling)) {
        fiddle(kLongestFiddle);
    }

    if (happens(kShareOfKills)) {
        note("is killed");
        game_.world().loadScene(scenes::MainMenu);
    } else {
        // No random fingers fall meanwhile, so that they can't spoil the proof.
        attempt("looks for the way out", kNoLimit, 0.0f, [this] { wayOut_.take(); });
    }
}

void Monkey::leaveMenu() {
    // Gives a load under way a second to finish. The master is fetched only afterwards, since the
    // scene may have changed.
    attempt("waits", kNoLimit, 0.0f, [this] { hands_.wait(kLongestLoad); });
    const Master& master = senses_.master();
    if (!master.isEndGame && !master.isGameOver && happens(kShareOfResumes)) {
        resume();
    } else {
        fiddle(kLongestFiddle);
    }
    // Neither resuming nor fiddling led to a floor, so a fresh save gets the monkey out of the
    // menu.
    if (!senses_.isOnFloor())
        startFromSave(static_cast<std::uint64_t>(random_.range(0, std::numeric_limits<int>::max())));
}

void Monkey::runErrand() {
    const float seconds = random_.range(1.0f, kLongestErrand);
    // Two of the four rates are zero, so about half of the errands go undisturbed.
    const float pokeRate = random_.pick(kRatesOnErrands);
    const Ref<Object> car = game_.world().findNamed(kCar);
    // The first branch that fits wins, so each share applies to what the earlier ones left. In
    // peace, outside the tutorial, stages take 0.25, trips 0.75 * 0.15 = 0.11, and nearly all the
    // rest are visits.
    if (!senses_.zombies().empty() && happens(kShareOfFights)) {
        attempt("fights", seconds, pokeRate, [this] { fighter_.fight(); });
    } else if (senses_.master().isBattle) {
        attempt("stands", kNoLimit, pokeRate, [&] { hands_.wait(std::min(seconds, kLongestFiddle)); });
    } else if (senses_.tagged(tags::Elevator).empty() && happens(kShareOfLessons)) {
        attempt("follows the tutorial", seconds, pokeRate, [this] { followTutorial(); });
    } else if (happens(kShareOfStages)) {
        attempt("enters a stage", seconds, pokeRate, [this] { enterStage(); });
    } else if (happens(kShareOfTrips)) {
        attempt("travels", seconds, pokeRate, [this] { travel(); });
    } else if (car && senses_.day() == kEscapeDay && happens(kShareOfTrips)) {
        attempt("makes for the car", seconds, pokeRate, [&] { legs_.use(*car); });
    } else {
        const std::string_view tag = random_.pick(kThingsToUse);
        attempt(concat("visits ", tag), seconds, pokeRate, [&] { visit(tag); });
    }
}

// --- Errands ---

// Each step gives one more thing its tag.
void Monkey::followTutorial() {
    // Keeps no progress of its own: each call works out from the tags and the forager which step
    // is due.
    if (Object& door = game_.object("DoorC_Storage"); door.hasTag(tags::Door)) return legs_.use(door);
    if (!senses_.tagged(tags::Bench).empty()) return den_.make("Pistol");
    if (forager_.forage()) return;
    visit(tags::Rest);
    hands_.tap("CanvasBed/ButtonShortRestTime");
}

void Monkey::enterStage() {
    const Objects& tiles = random_.pick(senses_.tagged(tags::Stage))->get<Stage_EnableStage>()->listFloor;
    if (!tiles.empty()) legs_.goTo(random_.pick(tiles)->position(), kTileReach);
}

void Monkey::travel() {
    visit(senses_.hall().isFogFull ? tags::Stairs : tags::Elevator);
    const std::string_view floor =
        happens(kShareOfTripsHome) ? floors::StorageFloor : random_.pick(floors::All);
    hands_.tap(concat("CanvasElevatorUI/Button", floor));
    hands_.tap(concat("CanvasElevatorUI/Panel", floor, "UI/ButtonYesFloor"));
}

void Monkey::visit(std::string_view tag) {
    Objects things = senses_.tagged(tag);
    // Something inside the player's own object would move along with the player and is no goal to
    // walk to.
    std::erase_if(things, [this](const Ref<Object>& thing) { return thing->isInside(senses_.body()); });
    if (things.empty()) throw playtest::Failure("there is none");
    Object& thing = *random_.pick(things);
    return tag == tags::Vaulting ? vault(thing.position()) : legs_.use(thing);
}

void Monkey::vault(Vec3 obstacle) {
    legs_.goTo(obstacle, kTileReach);
    Object& button = hands_.element("CanvasVirtualJoystick/ButtonVaulting");
    // The loop has no limit of its own; if the button never shows, the errand's deadline ends it
    // from within frames().
    while (!button.isActive()) {
        playtest::Pilot(game_).steer(obstacle - senses_.position());
        game_.frames(1);
    }
    hands_.tap(button);
}

// --- Doing ---

void Monkey::attempt(std::string_view name, float seconds, float pokeRate,
                     const std::function<void()>& errand) {
    note(name);
    lastFrameOfErrand_ = frame_ + framesIn(seconds);
    // The reference turns empty when its scene goes, which is how afterFrame() notices that the
    // errand has left it.
    sceneOfErrand_ = senses_.master();
    pokeRate_ = pokeRate;
    try {
        errand();
    } catch (const Interruption&) {
        // The errand may have had a finger on its way down.
        paws_.cancelAll();
    } catch (const playtest::Failure& failure) {
        // An errand that can't be done is no fault: it is noted and the turn goes on.
        note(failure.what());
    }
    // Runs after success, interruption and failure alike, so that the next errand starts with no
    // stick held and no finger down.
    playtest::Pilot(game_).rest();
    game_.fingers().liftAll();
}

void Monkey::fiddle(float mostSeconds) {
    attempt("fiddles", kNoLimit, random_.pick(kRatesOfFiddling),
            [&] { hands_.wait(random_.range(0.0f, mostSeconds)); });
}

void Monkey::afterFrame() {
    ++frame_;
    // The checks come before the interruption, so that the frame that ends an errand is checked
    // too.
    watchdog_.check();
    saveCheck_.check();
    if (!sceneOfErrand_ || frame_ > lastFrameOfErrand_) throw Interruption();
    // Must follow the test above, as it reads through sceneOfErrand_.
    countWhatBegan();

    paws_.update();
    // Turns a rate per second into a chance per frame: at 60 frames a second, a rate of 15 would
    // mean one frame in four. A rate of 0 always returns here.
    if (random_.value() * playtest::Playtest::kFramesPerSecond >= pokeRate_) return;
    if (const std::string touched = paws_.poke(); !touched.empty()) note(concat("  touches ", touched));
}

// --- Telling ---

void Monkey::countWhatBegan() {
    for (const auto& [name, flag] : kCounted) {
        // Counts beginnings, not frames: a flag that stays up for 300 frames adds 1, and must drop
        // before it can count again.
        if (!(*sceneOfErrand_.*flag)) {
            running_.erase(name);
        } else if (running_.insert(name).second) {
            ++tally_[name];
            note(concat("  ", name, " + 1"));
        }
    }
}

void Monkey::report(const Fault& fault) {
    note(concat("FAULT in ", game_.world().sceneName(), ": ", fault.what()));
    // Empty in a verbose run, where note() has printed each line already.
    for (const std::string& line : trail_) out_ << line << '\n';
    if (settings_.shots.empty()) return;
    std::filesystem::create_directories(settings_.shots);
    game_.world().system<Renderer>().capture().savePng(settings_.shots /
                                                       concat("seed", settings_.seed, ".png"));
}

void Monkey::note(std::string_view what) {
    std::string line = concat("seed ", settings_.seed, " frame ", frame_, " ");
    // The position can be read only on a floor.
    if (senses_.isOnFloor()) line += concat("at ", placeOf(senses_.position()), " ");
    line += what;
    if (settings_.verbose) {
        // Flushes each line, so that the last one is still seen if the process dies.
        out_ << line << std::endl;
        return;
    }
    trail_.push_back(std::move(line));
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

}  // namespace autoplay
