#pragma once

#include <optional>
#include <string>

#include "autoplay/Senses.h"

namespace autoplay {

/// Holds each save against the game. The store, read as a resume reads it, must agree with the game once the
/// changes that were under way at the save have settled, on what a player would miss most: whether the game
/// is over, the revives, health and mind. A save that something new overtakes before then (a blow, a kit, a
/// tick of the day clock, a death, a revive) or that a change of scene cuts short is not judged. It changes
/// nothing in the game.
class SaveCheck {
public:
    explicit SaveCheck(playtest::Playtest& game) : game_(game) {}

    /// Call it after every frame. Throws Fault.
    void check();
    /// The frames with a save, and of those the saves that were held against a settled game.
    int made() const { return made_; }
    int judged() const { return judged_; }

private:
    struct Life {
        bool isGameOver = false;
        int revive = 0;
        float health = 0.0f;
        float mind = 0.0f;
        bool operator==(const Life&) const = default;
    };
    struct Save {
        std::uint64_t frame = 0;
        std::optional<Life> stored;  ///< read once its frame is over, as the file then holds it
        Life lastSeen;
        int framesUnchanged = 0;
        bool isOvertaken = false;
    };

    void listenTo(Tolvane::GameManager_Master& master);
    void overtake();
    void revived();
    std::uint64_t frame() const;
    Life resumed() const;
    Life held() const;
    static std::string describe(const Life& life);

    playtest::Playtest& game_;
    Senses senses_{game_};
    engine::Ref<Tolvane::GameManager_Master> listenedTo_;
    std::optional<Save> save_;
    int made_ = 0;
    int judged_ = 0;
};

}  // namespace autoplay
