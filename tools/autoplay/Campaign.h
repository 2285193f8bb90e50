#pragma once

#include <optional>

#include "autoplay/Den.h"
#include "autoplay/Diary.h"
#include "autoplay/Fighter.h"
#include "autoplay/Forager.h"

namespace autoplay {

enum class Outcome { Won, Lost, Stopped };

struct Settings {
    bool idle = false;      ///< start the game, take the revives and do nothing else
    int lastDay = 0;        ///< save and stop at the first quiet moment of this day; 0: play on
    float aimError = 2.0f;  ///< degrees
    float dawdle = 0.0f;    ///< seconds lost before each errand
    Diary::Settings diary;
};

/// Plays a game from the main menu to its end. Over and over it does the most urgent thing, so an errand that
/// is cut short needs no more than to be dropped.
class Campaign {
public:
    Campaign(playtest::Playtest& game, std::ostream& out, const Settings& settings);

    /// Resumes the store's game if it has one. Throws if the game logs an error or the player is stuck.
    Outcome play();

private:
    Outcome playToTheEnd();
    void begin();
    void playTutorial();
    std::optional<Outcome> takeTurn();
    std::optional<Outcome> answerPanel();
    void saveAndQuit();

    bool doChore();
    void runErrand();
    void spendTimeAtHome();
    void spendTimeAway();
    void escape();

    bool isTimeToEscape() const;
    bool isFitToFight() const;
    bool isShortOfWeapons() const;
    std::string_view huntingGround() const;
    bool enterArmedStage();
    void travelTo(std::string_view floor);

    playtest::Playtest& game_;
    Settings settings_;
    Senses senses_{game_};
    Hands hands_{game_};
    Legs legs_{game_, senses_, hands_};
    Chores chores_{senses_, hands_};
    Fighter fighter_{game_, senses_, hands_, legs_, chores_, settings_.aimError};
    Forager forager_{senses_, hands_, legs_};
    Den den_{game_, senses_, hands_, legs_, chores_};
    Diary diary_;

    int dayOfSettingOut_ = 0;
};

}  // namespace autoplay
