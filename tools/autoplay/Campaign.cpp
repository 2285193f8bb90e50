/*
 * Plays a whole game by deciding afresh each turn: an open panel comes first, then a fight, then a
 * chore, then an errand. play() wraps playToTheEnd(), which starts or resumes a game and repeats
 * takeTurn() until it returns an outcome. Errands are not resumed; after an interruption or a
 * failure the controls are let go and the next turn chooses again. dayOfSettingOut_ links turns:
 * spendTimeAtHome() sets it and spendTimeAway() reads it.
 */
#include "autoplay/Campaign.h"

#include "autoplay/Order.h"
#include "engine/physics/Collider.h"
#include "game/floors/Stage_EnableStage.h"
#include "game/floors/Stage_Master.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

constexpr int kMostFailuresInARow = 40;
constexpr int kDayOfTheBrutes = 41;
constexpr int kEscapeDay = GameManager_TodayDate::kEscapeDay;
constexpr std::string_view kCar = "Car_Exit";
constexpr float kHourToGoHome = 0.3f;  ///< of the day before

// Seconds.
constexpr float kBreath = 1.0f;
constexpr float kLongestPrompt = 10.0f;

constexpr float kFogMargin = 4.0f;
constexpr float kFogOfAnOuting = 12.0f;
constexpr float kHealBelow = 0.6f;  ///< of the maximum
constexpr float kTiredMind = 12.0f;
constexpr float kWorthARest = 8.0f;  ///< of mind missing
constexpr float kTileReach = 1.5f;   ///< metres

/// That stage lies behind the exit doors.
bool holdsTheCar(const Object& stage) {
    const Ref<Object> car = stage.world().findNamed(kCar);
    const BoxCollider& inside = *stage.find<BoxCollider>("CheckInsideTrigger");
    if (!car) return false;
    // Compares in the trigger's own space, so a turned stage needs no extra care. With a side of
    // 6, the car must lie less than 3 from the centre along it.
    const Vec3 offset = flat(inside.object().toLocalPoint(car->position()) - inside.center);
    return all(lessThan(abs(offset), inside.size / 2.0f));
}

}  // namespace

Campaign::Campaign(playtest::Playtest& game, std::ostream& out, const Settings& settings)
    : game_(game), settings_(settings), diary_(game, senses_, out, settings.diary) {}

Outcome Campaign::play() {
    try {
        const Outcome outcome = playToTheEnd();
        diary_.takePicture("end");
        return outcome;
    } catch (const std::exception&) {
        diary_.takePicture("fault");
        throw;
    }
}

Outcome Campaign::playToTheEnd() {
    const log::ErrorCollector logged;
    begin();
    // Only failures in an unbroken run count: a finished turn sets the number back to 0, an
    // interruption leaves it as it is, and the 41st failure in a row is passed on to the caller. A
    // logged error ends the loop before the next turn.
    for (int failures = 0; logged.errors.empty();) {
        try {
            if (const auto outcome = takeTurn()) return *outcome;
            failures = 0;
        } catch (const Interruption&) {
            hands_.letGo();
        } catch (const playtest::Failure& failure) {
            diary_.note(concat("failed: ", failure.what()));
            if (++failures > kMostFailuresInARow) throw;
            hands_.letGo();
        }
    }
    throw std::runtime_error("the game logged an error: " + logged.errors.front());
}

// --- The start ---

void Campaign::begin() {
    hands_.wait(kBreath);
    // A stored day alone is not enough, since a game that has already ended must not be resumed.
    const bool resumes = game_.engine().store().getInt("todayDate") > 0 && !senses_.master().isEndGame;
    if (resumes) {
        hands_.tap("CanvasMainMenu/ButtonResume");
        hands_.wait(kBreath);
        return;
    }
    hands_.tap("CanvasMainMenu/ButtonNew");
    hands_.tap("CanvasNewGameStart/ButtonYesNewGameStart");
    hands_.waitUntil([this] { return senses_.master().isMoveStop; }, kLongestPrompt);
    if (!settings_.idle) playTutorial();
}

// Follows the tutorial's fixed sequence. Each await() holds until an object with the next tag
// exists, and throws a Failure after ten seconds, which playToTheEnd() does not catch here because
// begin() runs before its loop.
void Campaign::playTutorial() {
    const auto await = [this](std::string_view tag) {
        if (!hands_.waitUntil([&] { return !senses_.tagged(tag).empty(); }, kLongestPrompt))
            throw playtest::Failure(concat("the tutorial never offered anything tagged ", tag));
        diary_.note(concat("tutorial: ", tag));
    };
    const int pages = hands_.element("PanelTutorialBasicRule").childCount();
    // Starts at 1 because the first page is already showing: five pages need four taps.
    for (int page = 1; page < pages; ++page) hands_.tap("PanelTutorialBasicAll/ButtonTutorialBasicNext");
    hands_.closePanel();

    await(tags::Rest);
    den_.rest();
    await(tags::Resource);
    // Each call does one piece of foraging, and false means nothing is left to fetch.
    while (forager_.forage()) {
    }
    await(tags::Bench);
    den_.make("Pistol");
    await(tags::Enemy);
    legs_.use(game_.object("DoorC_Storage"));
    hands_.waitUntil([this] { return senses_.states().canAction; }, kLongestPrompt);
    while (forager_.forage()) {
    }
    fighter_.fight();
    // The score panel may stay away; then the wait simply runs out and the tutorial goes on.
    if (hands_.waitUntil([this] { return senses_.master().isScoreUIOn; }, kLongestPrompt)) answerPanel();
    await(tags::Elevator);
}

// --- A turn ---

std::optional<Outcome> Campaign::takeTurn() {
    const GameManager_Master& master = senses_.master();
    // Must come first, since an open panel stops the player and everything below would wait in
    // vain.
    if (master.isMoveStop) return answerPanel();

    // Nothing useful can be done while idling, leaving or at a changed time scale, so the turn
    // just passes.
    if (settings_.idle || master.isExiting || game_.world().time().scale != 1.0f) {
        hands_.wait(kBreath);
    } else if (!senses_.zombies().empty()) {
        diary_.note(concat("fights ", senses_.zombies().size()));
        fighter_.fight();
    } else if (!senses_.states().canAction) {
        // A panel also ends the wait, without a failure, because the next turn will answer it.
        if (!hands_.waitUntil([&] { return senses_.states().canAction || master.isMoveStop; }, kBreath))
            throw playtest::Failure("the player cannot act");
    } else if (settings_.lastDay > 0 && senses_.day() >= settings_.lastDay) {
        saveAndQuit();
        return Outcome::Stopped;
    } else if (!doChore()) {
        runErrand();
    }
    return std::nullopt;
}

std::optional<Outcome> Campaign::answerPanel() {
    hands_.letGo();
    hands_.wait(kBreath);
    const GameManager_Master& master = senses_.master();
    // The order decides the result: a win is looked for first, then any panel that is not a game
    // over is closed and play goes on. A game over is lost only when the respawn button is not
    // active; otherwise it is tapped.
    if (master.isGameEndUIOn) {
        diary_.writeLine("won");
        return Outcome::Won;
    }
    if (!master.isGameOver) {
        hands_.closePanel();
        return std::nullopt;
    }
    Object& revive = hands_.element("CanvasBackToMain/ButtonPlayerRespawn");
    if (!revive.isActive()) {
        diary_.writeLine("lost");
        return Outcome::Lost;
    }
    diary_.note(concat("dies with health ", senses_.health().value, " and mind ", senses_.mind().value));
    hands_.tap(revive);
    return std::nullopt;
}

void Campaign::saveAndQuit() {
    diary_.writeLine("stopped");
    hands_.tap("CanvasExit/ButtonExit");
    hands_.tap("CanvasBackToMain/ButtonBackToMain");
}

// --- Between battles ---

bool Campaign::doChore() {
    // Stops at the first chore that does something, so a turn holds at most one and the rest are
    // weighed again with fresh values.
    return chores_.clearFogIfDue(kFogMargin) || chores_.upgradeIfDue() || chores_.healIfDue(kHealBelow) ||
           chores_.calmIfDue() || chores_.makeKitIfDue();
}

void Campaign::runErrand() {
    // A panel that opens while dawdling ends the errand, leaving the next turn to answer it.
    if (hands_.waitUntil([this] { return senses_.master().isMoveStop; }, settings_.dawdle)) return;
    if (isTimeToEscape()) {
        escape();
    } else if (senses_.isOn(floors::StorageFloor)) {
        spendTimeAtHome();
    } else {
        spendTimeAway();
    }
}

void Campaign::spendTimeAtHome() {
    if (den_.restock()) return diary_.note("restocked");
    if (senses_.mind().missing() > kWorthARest && !senses_.hall().isFogFull) return den_.rest();
    if (forager_.forage()) return;
    if (isFitToFight() && enterArmedStage()) return;
    const std::string_view floor = huntingGround();
    // Without a fuse the fog cannot be cleared on the way, so the outing waits until at least 12
    // of fog is still missing.
    if (!senses_.player().hasFuse && senses_.fog(floor).missing() < kFogOfAnOuting)
        return hands_.wait(kBreath);
    dayOfSettingOut_ = senses_.day();
    travelTo(floor);
}

void Campaign::spendTimeAway() {
    const bool isChoking = senses_.hall().isFogFull || senses_.fog().missing() < kFogMargin;
    if (isChoking || senses_.mind().value < kTiredMind) return travelTo(floors::StorageFloor);
    if (forager_.forage()) return;
    // On the day of setting out, a fight is accepted even when weapons are short, and with nothing
    // to do the player waits there. From the next day on, either case sends him home.
    const bool justCame = senses_.day() == dayOfSettingOut_;
    if (isFitToFight() && (justCame || !isShortOfWeapons()) && enterArmedStage()) return;
    if (justCame) return hands_.wait(kBreath);
    travelTo(floors::StorageFloor);
}

bool Campaign::isFitToFight() const {
    if (senses_.health().share() < kHealBelow || senses_.hall().isFogFull) return false;
    // Fists will do at first; what comes last takes guns, and enough must be left for the way out.
    return senses_.day() < kDayOfTheBrutes || senses_.damageLeft(ItemKind::Gun) > damagePerDay(senses_.day());
}

bool Campaign::isShortOfWeapons() const {
    const float damageLeft = senses_.damageLeft(ItemKind::Gun) + senses_.damageLeft(ItemKind::Melee);
    // Half a day's damage is the limit: if a day takes 100, the player is short below 50.
    return damageLeft < damagePerDay(senses_.day()) / 2.0f;
}

/// The floor that was unlocked last: the richest.
std::string_view Campaign::huntingGround() const {
    // Locked floors and the storage floor score 0. At player level 5, floors of level 1, 4 and 7
    // score 1, 4 and 0, so the second is chosen. If all score 0, max returns the first in the
    // list.
    return std::ranges::max(floors::All, {}, [this](std::string_view floor) {
        const int level = senses_.levelFor(floor);
        return level <= senses_.player().playerLevel && floor != floors::StorageFloor ? level : 0;
    });
}

bool Campaign::enterArmedStage() {
    Objects tiles;
    for (const Ref<Object>& stage : senses_.tagged(tags::Stage)) {
        const Stage_Master& master = *stage->get<Stage_Master>();
        const Objects& floor = stage->get<Stage_EnableStage>()->listFloor;
        // Leaves out stages that cannot spawn, the one the player is in, and the one with the car,
        // which is kept for the escape.
        if (master.canNpcSpawn && !master.isInPlayer && !holdsTheCar(*stage))
            tiles.insert(tiles.end(), floor.begin(), floor.end());
    }
    const Ref<Object> tile = senses_.nearest(tiles);
    if (!tile) return false;
    diary_.note(concat("enters ", tile->getInParents<Stage_Master>()->object().name()));
    // Aims at the nearest floor tile and not at the stage itself, so arriving within reach of the
    // tile brings the player to its near side.
    legs_.goTo(tile->position(), kTileReach);
    hands_.wait(kBreath);
    return true;
}

void Campaign::travelTo(std::string_view floor) {
    diary_.note(concat("leaves for ", floor));
    // Full fog rules out the elevator here, so the way leads by the stairs; the floor is then
    // picked on the same canvas.
    legs_.use(*senses_.nearest(senses_.tagged(senses_.hall().isFogFull ? tags::Stairs : tags::Elevator)));
    hands_.tap(concat("CanvasElevatorUI/Button", floor));
    hands_.tap(concat("CanvasElevatorUI/Panel", floor, "UI/ButtonYesFloor"));
    hands_.wait(kBreath);
}

// --- The end ---

bool Campaign::isTimeToEscape() const {
    // On the day before the escape the sum is kEscapeDay plus the hour, so it turns true once the
    // hour passes 0.3. On the day itself it is a whole day further and stays true.
    return static_cast<float>(senses_.day() + 1) + senses_.hour() > kEscapeDay + kHourToGoHome;
}

void Campaign::escape() {
    if (!senses_.isOn(floors::StorageFloor)) return travelTo(floors::StorageFloor);
    if (senses_.day() == kEscapeDay) {
        diary_.note("makes for the car");
        // The car is used on the escape day only. Until then the time at home goes into healing,
        // where a share of 1.0 means any missing health counts, and into restocking and foraging.
        legs_.use(game_.object(kCar));
    } else if (!chores_.healIfDue(1.0f) && !den_.restock() && !forager_.forage()) {
        hands_.wait(kBreath);
    }
}

}  // namespace autoplay
