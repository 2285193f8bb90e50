/*
 * Checks taps on the bed's three buttons and runs the rest that follows. Room_RestCheck raises one
 * of Room_Master's three rest events unless fog, a rest under way or a full mind prevents it.
 * Room_RestMind listens to those events and answers with the making bar and a screen effect of the
 * same length. The events are the only link between the two classes.
 */
#include "game/bench/Rest.h"

#include "engine/scene/Register.h"
#include "game/bench/Room_Master.h"
#include "game/core/GameManager_Language.h"
#include "game/core/presentation/GameManager_Settings.h"
#include "game/floors/Hall_Master.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

using namespace engine;

REGISTER_COMPONENT(Room_RestCheck);

void Room_RestCheck::onEnable() {
    const auto roomMaster = findTagged<Tolvane::Room_Master>(tags::Room);
    const auto bind = [this](std::string_view button, const Event<>& rest) {
        OnClick(concat("CanvasBed/PanelRestTime/", button), [this, &rest] { MobileCheckRestButton(rest); });
    };
    bind("ButtonShortRestTime", roomMaster->EventRoomShortRestTime);
    bind("ButtonMediumRestTime", roomMaster->EventRoomMediumRestTime);
    bind("ButtonLongRestTime", roomMaster->EventRoomLongRestTime);
}

// Full fog is tested first, so it is refused with a message even during a rest; otherwise a tap
// during a rest is dropped silently.
void Room_RestCheck::MobileCheckRestButton(const Event<>& rest) const {
    bool& isRest = OnPlayer<Kestrune::StateManager>()->isRest;
    if (Tolvane::Hall_Master::_instance->isFogFull) {
        Refuse(Texts().TextFunctionNotRest);
    } else if (isRest) {
        return;
    } else if (OnPlayer<Tolvane::Player_Master>()->isFullMind) {
        Refuse(Texts().TextFunctionMindFull);
    } else {
        // isRest is a reference into the StateManager. It is set before the event, so listeners
        // already find the player resting.
        isRest = true;
        rest.raise();
        PlayGameSound(gameSounds::PlayerRest);
    }
}

namespace Tolvane {

REGISTER_COMPONENT(Room_RestMind);

void Room_RestMind::onEnable() {
    const auto bind = [this](Event<>& event, float& restTime, float usual) {
        // The correction is written back to the field: a mediumRestTime of 0 becomes 1.5 here. The
        // listener reads the field again at each rest.
        if (restTime <= 0.0f) restTime = usual;
        listen(event, [this, &restTime] { Rest(restTime); });
    };
    Room_Master& roomMaster = *findTagged<Room_Master>(tags::Room);
    bind(roomMaster.EventRoomShortRestTime, shortRestTime, kShortRestTime);
    bind(roomMaster.EventRoomMediumRestTime, mediumRestTime, kMediumRestTime);
    bind(roomMaster.EventRoomLongRestTime, longRestTime, kLongRestTime);
}

void Room_RestMind::Rest(float restTime) {
    // This cuts off an earlier rest before its EndScreenEffect, so effectOff may still be set when
    // the new sequence starts.
    stopAllSequences();
    GameMaster()->CallEventMakingItem(restTime);
    start(RestDissolveCallCanvas(restTime));
}

Sequence Room_RestMind::RestDissolveCallCanvas(float restTime) {
    const GameManager_Master& hub = *GameMaster();
    const bool blinks = OnGameManager<GameManager_Settings>()->checkGraphicsEffect;
    // The setting may change during a rest, or between two that run into each other.
    const Event<>* off = blinks ? &hub.EventBlinkEffectOff : &hub.EventDissolveCanvasEffectOff;
    // An effect of the other kind is ended first. One of the same kind runs on: a 1 s rest begun
    // during a 2 s one ends it 1 s after the second start.
    if (effectOff != off) EndScreenEffect();
    effectOff = off;
    (blinks ? hub.EventBlinkEffectOn : hub.EventDissolveCanvasEffectOn).raise();
    co_await seconds(restTime);
    EndScreenEffect();
}

// The pointer is cleared before the event is raised, so each effect is ended once and a call with
// none showing does nothing.
void Room_RestMind::EndScreenEffect() {
    if (const Event<>* off = std::exchange(effectOff, nullptr)) off->raise();
}

}  // namespace Tolvane
