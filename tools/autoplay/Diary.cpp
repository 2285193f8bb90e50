/*
 * Hooks itself into the game's frame callback and compares each frame with the last to add up
 * kills and harm. A change of day writes a line of the totals, and the first shooting of a day
 * takes a picture. Lines and notes go to the same stream, the notes only when verbose.
 */
#include "autoplay/Diary.h"

#include <iomanip>
#include <ostream>

#include "engine/render/Renderer.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

constexpr long kFramesPerMinute = 60L * playtest::Playtest::kFramesPerSecond;

// The value is set right and the maximum left, so that the slashes line up; the stream goes back
// to right alignment for whatever follows.
std::ostream& operator<<(std::ostream& out, Gauge gauge) {
    return out << std::setw(3) << std::lround(gauge.value) << '/' << std::left << std::setw(3)
               << std::lround(gauge.most) << std::right;
}

}  // namespace

Diary::Diary(playtest::Playtest& game, const Senses& senses, std::ostream& out, Settings settings)
    : game_(game), senses_(senses), out_(out), settings_(std::move(settings)) {
    if (!settings_.shots.empty()) std::filesystem::create_directories(settings_.shots);
    game_.afterFrame = [this] { watch(); };
}

Diary::~Diary() {
    // The callback holds this object's address, so it must not outlive it.
    game_.afterFrame = nullptr;
}

void Diary::watch() {
    // Counted before the early return, so that the minutes include time off the floors and
    // loading.
    ++frames_;
    // A floor takes some frames to load its state.
    if (!senses_.isOnFloor() || senses_.fog().most == 0.0f) return;

    const int zombies = senses_.hall()._enemyQuantity;
    // Only a fall counts: from 5 to 3 adds 2 kills, while from 0 to 6 adds none.
    kills_ += std::max(std::exchange(zombies_, zombies) - zombies, 0);
    const float health = senses_.health().value;
    // Healing adds nothing, and neither does the first frame, when the old value is still 0.
    harm_ += std::max(std::exchange(health_, health) - health, 0.0f);

    if (std::exchange(day_, senses_.day()) != senses_.day()) {
        // Written before the reset, so the line for a new day shows the harm of the day just
        // ended.
        writeLine(concat("day ", day_));
        harm_ = 0.0f;
    }
    // The day is marked as pictured only once shooting has begun, because the second test is
    // skipped until then.
    if (senses_.states().actualShooting && std::exchange(dayPictured_, day_) != day_)
        takePicture(senses_.hall()._hallFloor);
}

void Diary::takePicture(std::string_view subject) const {
    if (settings_.shots.empty()) return;
    const std::string name = concat("day", day_ < 10 ? "0" : "", day_, "-", subject, ".png");
    game_.world().system<Renderer>().capture().savePng(settings_.shots / name);
}

void Diary::writeLine(std::string_view heading) const {
    using std::setw;
    out_ << std::left << setw(7) << heading << std::right << " level " << setw(2)
         << senses_.player().playerLevel << "  health " << senses_.health() << " mind " << senses_.mind()
         << " fog " << senses_.fog() << " kills " << setw(3) << kills_ << "  revives "
         << senses_.master().revive << "  harm " << setw(3) << std::lround(harm_) << "  minute " << setw(3)
         << frames_ / kFramesPerMinute << "  " << senses_.hall()._hallFloor << std::endl;
    if (!settings_.verbose) return;

    std::string pack = "carries";
    for (const std::string_view name : resources::All)
        pack += concat(" ", senses_.resource(name), " ", name, ",");
    for (const Ref<Object>& item : senses_.carried()) pack += " " + item->name();
    note(pack);
}

void Diary::note(std::string_view what) const {
    if (settings_.verbose)
        out_ << std::setw(10) << frames_ / playtest::Playtest::kFramesPerSecond << " s  " << what
             << std::endl;
}

}  // namespace autoplay
