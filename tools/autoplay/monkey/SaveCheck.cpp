#include "autoplay/monkey/SaveCheck.h"

#include "autoplay/monkey/Fault.h"
#include "engine/store/Store.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

/// The game's own changes take at most three frames: a game over's and a revive's.
constexpr int kSettledAfter = 5;  ///< frames without a change

}  // namespace

void SaveCheck::check() {
    if (!senses_.isOnFloor()) return save_.reset();
    GameManager_Master& master = *game_.object("@GameManager").get<GameManager_Master>();
    if (listenedTo_ != Ref<GameManager_Master>(master)) {
        save_.reset();  // the scene of the save is gone, and with it the changes that were under way
        listenTo(master);
    }
    if (!save_) return;
    if (save_->isOvertaken) return save_.reset();
    if (!save_->stored) {
        save_->stored = resumed();
        save_->lastSeen = held();
        return;
    }

    const Life now = held();
    if (now != std::exchange(save_->lastSeen, now)) {
        save_->framesUnchanged = 0;
        return;
    }
    if (++save_->framesUnchanged < kSettledAfter) return;
    const Life stored = *save_->stored;
    const std::uint64_t framesAgo = frame() - save_->frame;
    save_.reset();
    ++judged_;
    if (stored != now) {
        throw Fault(concat("a save resumes ", describe(stored), ", but ", framesAgo,
                           " frames after it the game came to ", describe(now)));
    }
}

void SaveCheck::listenTo(GameManager_Master& master) {
    listenedTo_ = master;
    // Later saves in the same frame replace the file's content, and so this one.
    master.EventStateSave.subscribe(&master, [this] {
        if (!save_ || save_->frame != frame()) ++made_;
        save_ = Save{.frame = frame()};
    });
    master.EventGameOver.subscribe(&master, [this] { overtake(); });
    master.EventPlayerRespawn.subscribe(&master, [this] { revived(); });

    Player_Master& player = *senses_.body().get<Player_Master>();
    player.EventPlayerHealthDeduction.subscribe(&master, [this](float) { overtake(); });
    player.EventPlayerHealthIncrease.subscribe(&master, [this](float) { overtake(); });
    player.EventPlayerMindDeduction.subscribe(&master, [this](float) { overtake(); });
    player.EventPlayerMindIncrease.subscribe(&master, [this](float) { overtake(); });
    player.EventPlayerMindDamage.subscribe(&master, [this](float) { overtake(); });
}

void SaveCheck::overtake() {
    if (save_) save_->isOvertaken = true;
}

void SaveCheck::revived() {
    // These handlers come last. A revive raised in the frame of the save, after it, held that save: its
    // knock-down can end a battle, and the battle's end saves. What it did after the save is the revive
    // itself, which the save must already hold.
    if (save_ && save_->frame == frame()) {
        save_->isOvertaken = false;
    } else {
        overtake();
    }
}

std::uint64_t SaveCheck::frame() const {
    return game_.world().time().frame;
}

SaveCheck::Life SaveCheck::resumed() const {
    const Store& store = game_.engine().store();
    // As the loaders read them: a flag is stored inverted, so that a missing one reads as set.
    return {.isGameOver = store.getInt("IsGameOver") == 0,
            .revive = store.getInt("IsRevive"),
            .health = store.getFloat("health"),
            .mind = store.getFloat("mind")};
}

SaveCheck::Life SaveCheck::held() const {
    return {.isGameOver = senses_.master().isGameOver,
            .revive = senses_.master().revive,
            .health = senses_.health().value,
            .mind = senses_.mind().value};
}

std::string SaveCheck::describe(const Life& life) {
    return concat(life.isGameOver ? "over" : "in play", " with ", life.revive, " revives, health ",
                  life.health, " and mind ", life.mind);
}

}  // namespace autoplay
