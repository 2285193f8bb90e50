/*
 * Drives the day clock through the hub: a coroutine raises EventTodayDateIncrease at a steady
 * pace, and the handler here advances the times, so a raise from elsewhere moves the clock too.
 * One such event also feeds the fog, the player's mind, the turn of the day and the check for a
 * lost game, in that order. The state is loaded on enabling, before the first tick.
 */
#include "game/core/GameManager_TodayDate.h"

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/floors/Hall_Master.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {
namespace {

constexpr float kFogPerTime = 0.4f;
constexpr float kMindPerTime = 0.2f;
constexpr int kDaysOfNewGame = 49;
/// Long enough for the stages of a freshly loaded floor to have read the stacked time.
constexpr float kStackTimeResetSeconds = 4.0f;

// Renaming a key leaves the values already saved under the old name unread.
constexpr std::string_view kDateKey = "todayDate";
constexpr std::string_view kStackTimeKey = "StackTime";
constexpr std::string_view kTimeKey = "TodayTime";
constexpr std::string_view kRemainingDaysKey = "RemainingDays";

}  // namespace

REGISTER_COMPONENT(GameManager_TodayDate);

void GameManager_TodayDate::onCreate() {
    _instance = this;
    todayDateText = FindUI<engine::Label>("CanvasTodayDate/PanelTodayDate/TodayDateText");
    todayDateSlider = FindUI<engine::Slider>("CanvasTodayDate/PanelTodayDate/TodayDateSlider");
    // With a flowTime of 10, each event adds 4 fog and drains 2 mind.
    fogTime = kFogPerTime * flowTime;
    mindTime = kMindPerTime * flowTime;
}

void GameManager_TodayDate::onEnable() {
    // Others read the day as they wake, before the scene's start event.
    LoadCurrentToday();
    listen(GameMaster()->EventTodayDateIncrease, &GameManager_TodayDate::IncreaseTodayDate);
    ListenToState(&GameManager_TodayDate::NewToday, &GameManager_TodayDate::SaveCurrentToday,
                  &GameManager_TodayDate::LoadCurrentToday);
}

void GameManager_TodayDate::onFirstFrame() {
    // The menu saves what it loaded, so no time may pass there.
    if (Hall_Master::_instance) start(CoruTodayTimeFlow());
}

engine::Sequence GameManager_TodayDate::CoruTodayTimeFlow() {
    while (true) {
        co_await seconds(waitForSecondsToday);
        // The pause is tested after the wait, so a tick that falls in a pause is dropped and not
        // made up later.
        if (!GameMaster()->isPaused) GameMaster()->CallEventTodayDateIncrease(flowTime);
    }
}

void GameManager_TodayDate::IncreaseTodayDate(float amount) {
    stackTime += amount;
    todayTime += amount;
    if (const auto hall = Hall_Master::_instance) hall->CallEventHallFogIncrease(hall->_hallFloor, fogTime);
    WearOrRestoreMind(amount);
    if (todayTime >= oneDayTime) BeginNextDay();
    // Clamped before the check below, so the day can reach lastDay but never pass it.
    todayDate = std::min(todayDate, GameMaster()->lastDay);
    // While a panel is open the loss is held back; each later event tests it again. Repeats after
    // the first are ignored by GameManager_GameOver.
    if (IsGameLost() && !GameMaster()->isMoveStop) GameMaster()->CallEventGameOver();
    SetTodayDateUI();
}

void GameManager_TodayDate::WearOrRestoreMind(float amount) const {
    const auto states = OnPlayer<Kestrune::StateManager>();
    if (!states) return;
    // Rest restores the amount the event carries, while wear takes the fixed mindTime.
    if (states->isRest) {
        OnPlayer<Player_Master>()->CallEventPlayerMindIncrease(amount);
    } else {
        OnPlayer<Player_Master>()->CallEventPlayerMindDeduction(mindTime);
    }
}

void GameManager_TodayDate::BeginNextDay() {
    GameManager_Master& master = *GameMaster();
    // Time beyond a full day is lost, and one event turns one day at most: with oneDayTime 100, a
    // todayTime of 95 plus 250 gives the next day at 0.
    todayTime = 0.0f;
    ++todayDate;
    master.remainingDays = std::max(master.lastDay - todayDate, 0);
    master.CallEventRemainingDayShow(static_cast<float>(master.remainingDays));
}

bool GameManager_TodayDate::IsGameLost() const {
    const auto playerMaster = OnPlayer<Player_Master>();
    return todayDate >= GameMaster()->lastDay || (playerMaster && !playerMaster->isNomalMind);
}

void GameManager_TodayDate::SetTodayDateUI() const {
    // The label stands for both widgets: without it the slider is left alone too.
    if (!todayDateText) return;
    todayDateText->text = engine::toText(todayDate);
    todayDateSlider->setMaxValue(oneDayTime);
    todayDateSlider->setValue(todayTime);
}

void GameManager_TodayDate::NewToday() {
    todayDate = 1;
    todayTime = 0.0f;
    store().setFloat(kStackTimeKey, 0.0f);
    // A constant, not computed from lastDay; it agrees with BeginNextDay's formula when lastDay is
    // 50, since 50 - 1 = 49.
    GameMaster()->remainingDays = kDaysOfNewGame;
}

void GameManager_TodayDate::SaveCurrentToday() const {
    store().setInt(kDateKey, todayDate);
    store().setFloat(kStackTimeKey, stackTime);
    store().setFloat(kTimeKey, todayTime);
    store().setInt(kRemainingDaysKey, GameMaster()->remainingDays);
}

void GameManager_TodayDate::LoadCurrentToday() {
    todayDate = LoadCount(kDateKey);
    stackTime = LoadAmount(kStackTimeKey);
    todayTime = LoadAmount(kTimeKey);
    GameMaster()->remainingDays = LoadCount(kRemainingDaysKey);
    SetTodayDateUI();
    // In the menu the loaded stack time is kept, so a save there writes it back unchanged.
    if (Hall_Master::_instance) start(CorStackTimeReset());
}

engine::Sequence GameManager_TodayDate::CorStackTimeReset() {
    co_await seconds(kStackTimeResetSeconds);
    // Ticks that came during the wait are erased together with the loaded time.
    stackTime = 0.0f;
}

}  // namespace Tolvane
