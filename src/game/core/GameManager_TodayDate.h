#pragma once

#include "game/core/GameComponent.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace Tolvane {

/// The day clock. Each tick raises the fog, wears the mind down (or restores it during a rest), turns the
/// day when its time is full, and ends the game on the last day or with a broken mind. All times but
/// `waitForSecondsToday` are in the clock's own unit.
class GameManager_TodayDate : public GameComponent {
public:
    /// The last day that can be played: the zombies are enraged and the exit is open.
    static constexpr int kEscapeDay = 49;

    static inline engine::Ref<GameManager_TodayDate> _instance;

    float flowTime = 0.0f;  ///< what one tick adds
    float oneDayTime = 0.0f;
    float waitForSecondsToday = 0.1f;  ///< scaled seconds between two ticks
    int setTodayBarri = 0;             ///< a stage's tile gets a barricade when its roll is at most this,
    int setTodayCebinet = 0;           ///< or else a cabinet when it is at most this

    int todayDate = 0;  ///< 1 on a new game
    float todayTime = 0.0f;
    float stackTime = 0.0f;  ///< since shortly after the last load; the stages' cool-downs catch up by it
    float fogTime = 0.0f;    ///< fog added by a tick, whatever amount it carries
    float mindTime = 0.0f;   ///< mind drained by a tick, likewise

    FIELDS(flowTime, oneDayTime, waitForSecondsToday, setTodayBarri, setTodayCebinet, todayDate, todayTime,
           stackTime, fogTime, mindTime)

    bool IsEscapeDay() const { return todayDate == kEscapeDay; }

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;

    engine::Sequence CoruTodayTimeFlow();
    void IncreaseTodayDate(float amount);
    void WearOrRestoreMind(float amount) const;
    void BeginNextDay();
    bool IsGameLost() const;
    void SetTodayDateUI() const;

    void NewToday();
    void SaveCurrentToday() const;
    void LoadCurrentToday();
    engine::Sequence CorStackTimeReset();

    engine::Ref<engine::Label> todayDateText;
    engine::Ref<engine::Slider> todayDateSlider;
};

}  // namespace Tolvane
