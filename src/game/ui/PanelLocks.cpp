/*
 * Keeps three switches, for movement, pause and the cursor, and flips them as panels open and
 * close. One table says which switches each panel event flips, and each component subscribes to
 * the rows that carry its bit. A panel has to raise its event once on opening and once on closing,
 * so that the second flip undoes the first; an odd raise leaves a switch inverted. The movement
 * switch is the master's isMoveStop, which also decides whether the HUD shows and whether the
 * cursor may be locked.
 */
#include "game/ui/PanelLocks.h"

#include "engine/input/Input.h"
#include "engine/render/CameraEffects.h"
#include "engine/scene/Register.h"
#include "game/floors/Hall_Master.h"
#include "game/player/controller/FreeCameraLook.h"
#include "game/player/controller/InputHandler.h"
#include "game/player/controller/PlayerMovement.h"
#include "game/player/touch/VirtualJoystick.h"

namespace Tolvane {
namespace {

using Master = GameManager_Master;

// One bit each, so that a row can combine them. kMovement | kCursor is 1 + 4 = 5, and 5 & kPause
// is 0, so such a panel leaves time running.
constexpr unsigned kMovement = 1U << 0U;
constexpr unsigned kPause = 1U << 1U;
constexpr unsigned kCursor = 1U << 2U;

struct PanelEvent {
    // A pointer to a member, not to a live event: the table is a constant, and FlipOnPanelEvents
    // applies it to the current master.
    engine::Event<> Master::* event;
    unsigned locks;  ///< those that it flips
};
// Each event has one row. A second row with the same bit would subscribe the same flip twice, and
// the two would cancel out on every raise.
constexpr PanelEvent kPanelEvents[] = {
    {&Master::EventMenuUIToggle, kMovement | kPause | kCursor},
    {&Master::EventInventoryWeaponUIToggle, kMovement | kPause | kCursor},
    {&Master::EventChoiceCheckUIToggle, kMovement | kPause | kCursor},
    {&Master::EventMiniMapUIToggle, kMovement | kPause | kCursor},
    {&Master::EventScoreUIToggle, kMovement | kPause | kCursor},
    {&Master::EventLastDay, kMovement | kPause | kCursor},
    {&Master::EventGameEndUIToggle, kMovement | kPause | kCursor},

    {&Master::EventCoinsShopUIToggle, kMovement | kPause},
    {&Master::EventResourceShopUIToggle, kMovement | kPause},
    {&Master::EventAdsItemUIToggle, kMovement | kPause},
    {&Master::EventAdsCoinsUIToggle, kMovement | kPause},
    {&Master::EventAdsFogUIToggle, kMovement | kPause},
    {&Master::EventAdsResourceUIToggle, kMovement | kPause},
    {&Master::EventTutorialBasicUIToggle, kMovement | kPause},

    {&Master::EventResourceUIToggle, kMovement | kCursor},
    {&Master::EventBedUIToggle, kMovement | kCursor},
    {&Master::EventChangeItemUIToggle, kMovement | kCursor},
    {&Master::EventMakeItemUIToggle, kMovement | kCursor},
    {&Master::EventElevatorUIToggle, kMovement | kCursor},
    {&Master::EventAirCleanerCheckUIToggle, kMovement | kCursor},

    {&Master::EventLoadingUIToggle, kMovement},
    {&Master::EventInventoryHealthUIToggle, kMovement},
    {&Master::EventInventoryMindUIToggle, kMovement},
    {&Master::EventInventoryFoodUIToggle, kMovement},
    {&Master::EventFarmingUIToggle, kMovement},
    {&Master::EventExperienceUIToggle, kMovement},

    {&Master::EventDoorCheckUIToggle, kCursor},
};

constexpr std::string_view kHudCanvases[] = {"CanvasTodayDate", "CanvasVirtualJoystick", "CanvasState",
                                             "CanvasExit"};

template <class Flip>
void FlipOnPanelEvents(GameComponent& owner, unsigned lock, Flip flip) {
    for (const PanelEvent& panel : kPanelEvents) {
        if ((panel.locks & lock) != 0) owner.listen((*owner.GameMaster()).*panel.event, flip);
    }
}

/// Ends what the player's thumbs were doing, which they cannot end themselves under a panel.
void ReleaseControls(const GameComponent& lock) {
    if (const auto camera = lock.findTagged<Kestrune::FreeCameraLook>(tags::PlayerCamera)) {
        camera->SwipeOff();
        camera->isSlowStartCam = false;
    }
    if (const auto stick = lock.FindUI<VirtualJoystick>(VirtualJoystick::kPath)) stick->LeftSwipeOff();
}

// A panel that flips both movement and pause gets here twice on one closing, once from each
// component.
void RestartCamera(const GameComponent& lock) {
    if (const auto camera = lock.findTagged<Kestrune::FreeCameraLook>(tags::PlayerCamera)) {
        camera->setEnabled(true);
        camera->StartCorouSlowFreeCamStart();
    }
}

}  // namespace

REGISTER_COMPONENT(GameManager_TogglePlayerMove);
REGISTER_COMPONENT(GameManager_TogglePause);
REGISTER_COMPONENT(GameManager_ToggleCursor);

// --- Movement ---

void GameManager_TogglePlayerMove::onEnable() {
    closeCanvasUI = FindUI("CanvasCloseCanvas");
    // The button closes nothing itself. Open panels answer this event by closing, and the event
    // each then raises flips the locks back.
    OnClick("CanvasCloseCanvas/PanelCloseCanvas/ButtonCloseCanvas",
            [this] { GameMaster()->CallEventCloseCurrentCanvas(); });
    AddHideCanvasUI();
    FlipOnPanelEvents(*this, kMovement, &GameManager_TogglePlayerMove::TogglePlayerController);
    // The HUD waits for the player to have arrived.
    listen(GameMaster()->EventExitingEnd, &GameManager_TogglePlayerMove::CheckHideCanvas);
    listen(GameMaster()->EventStateNew, &GameManager_TogglePlayerMove::CheckHideCanvas);
}

void GameManager_TogglePlayerMove::AddHideCanvasUI() {
    // Emptied first, so that enabling the component again does not list each canvas twice.
    listHideCanvas.clear();
    for (const std::string_view name : kHudCanvases) listHideCanvas.push_back(FindUI(name));
    for (const auto& canvas : listHideCanvas) Show(canvas, false);
}

void GameManager_TogglePlayerMove::TogglePlayerController() {
    Master& master = *GameMaster();
    // The flag flips before anything else, because the rest of the method and CheckHideCanvas
    // follow its new value.
    master.isMoveStop = !master.isMoveStop;
    const bool stopped = master.isMoveStop;

    // The player's parts are looked up on every flip and skipped when absent, so the flag still
    // flips in a scene without a player.
    if (const auto controls = OnPlayer<Kestrune::InputHandler>()) controls->setEnabled(!stopped);
    if (const auto movement = OnPlayer<Kestrune::PlayerMovement>()) movement->setEnabled(!stopped);
    if (stopped) {
        ReleaseControls(*this);
    } else {
        RestartCamera(*this);
    }
    // While either flag is set the close button is left as it is, neither shown nor hidden, so
    // those screens do not gain a way out.
    if (!master.isGameOver && !master.isGameEndUIOn) Show(closeCanvasUI, stopped);
    if (const auto postEffect = findTagged<engine::PostEffect>(tags::MainCamera)) postEffect->blur = stopped;
    CheckHideCanvas();
}

void GameManager_TogglePlayerMove::CheckHideCanvas() const {
    // Both are needed: a hall, which the main menu lacks, and a player who is free to move.
    const bool shown = Hall_Master::_instance && !GameMaster()->isMoveStop;
    for (const auto& canvas : listHideCanvas) Show(canvas, shown);
    Show(currentItemCanvasUI, shown);
}

// --- Pause ---

void GameManager_TogglePause::onEnable() {
    FlipOnPanelEvents(*this, kPause, &GameManager_TogglePause::TogglePause);
    // Not a flip. This event ends the pause on opening and closing alike, which is why its row in
    // the table has no kPause.
    listen(GameMaster()->EventExperienceUIToggle, &GameManager_TogglePause::CheckPauseEnd);
}

void GameManager_TogglePause::onFirstFrame() {
    SetPaused(false);  // the time scale outlives the scene that set it
}

void GameManager_TogglePause::TogglePause() {
    if (GameMaster()->isPaused) {
        CheckPauseEnd();
    } else {
        CheckPauseStart();
    }
}

void GameManager_TogglePause::CheckPauseStart() {
    SetPaused(true);
    ReleaseControls(*this);
}

void GameManager_TogglePause::CheckPauseEnd() {
    SetPaused(false);
    RestartCamera(*this);
}

void GameManager_TogglePause::SetPaused(bool paused) const {
    // The time scale and the flag change together here, since TogglePause reads only the flag to
    // choose its direction.
    time().scale = paused ? 0.0f : 1.0f;
    GameMaster()->isPaused = paused;
}

// --- Cursor ---

void GameManager_ToggleCursor::onEnable() {
    FlipOnPanelEvents(*this, kCursor, &GameManager_ToggleCursor::ToggleCursorState);
    // This event carries the floor, so it does not fit the table, whose rows hold events without
    // arguments.
    listen(GameMaster()->EventFloorUIToggle, [this](std::string_view /*floor*/) { ToggleCursorState(); });
}

void GameManager_ToggleCursor::onUpdate() {
    if (!IsDesktop()) return;
    // Applied afresh every frame, before the key is read: a press of X flips the flag now and
    // reaches the cursor on the next frame.
    CheckIfCursorShouldBeLocked();
    if (input().keyPressed("X")) ToggleCursorState();
}

void GameManager_ToggleCursor::CheckIfCursorShouldBeLocked() const {
    // The main menu and every panel need the cursor, whether or not they flip the flag.
    input().setCursorLocked(isCursorLocked && Hall_Master::_instance && !GameMaster()->isMoveStop);
}

}  // namespace Tolvane
