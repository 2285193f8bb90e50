/*
 * Describes the panels of play to PanelToggle and adds what is special to some of them. A click or
 * key arrives at Request, which asks the movement lock and CanOpen; Toggle then flips the panel
 * and its flag, calls OnToggled, and raises the event that flips the locks. Work in OnToggled
 * therefore runs before the locks have changed. A panel with no condition or extra work is just a
 * constructor.
 */
#include "game/ui/PanelToggles.h"

#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/floors/Hall_Master.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"
#include "game/player/inventory/CarriedKinds.h"

namespace Tolvane {
namespace {

using Kestrune::StateManager;
using Master = GameManager_Master;

// Without a player the answer is no, so the panels that ask this stay shut.
bool CanPlayerAct() {
    const auto states = GameComponent::OnPlayer<StateManager>();
    return states && states->canAction;
}

}  // namespace

REGISTER_COMPONENT(GameManager_ToggleAirCleanerCheckUI);
REGISTER_COMPONENT(GameManager_ToggleExperienceUI);
REGISTER_COMPONENT(GameManager_ToggleFarmingItemUI);
REGISTER_COMPONENT(GameManager_ToggleInventoryWeaponUI);
REGISTER_COMPONENT(GameManager_ToggleMakeItemUI);
REGISTER_COMPONENT(GameManager_ToggleMiniMapUI);
REGISTER_COMPONENT(GameManager_TogglePlayerPopupUI);
REGISTER_COMPONENT(GameManager_ToggleRemainingDayUI);
REGISTER_COMPONENT(GameManager_ToggleSettingsUI);

// --- Air cleaner ---

GameManager_ToggleAirCleanerCheckUI::GameManager_ToggleAirCleanerCheckUI()
    : PanelToggle({.path = "CanvasAirCleanerCheck",
                   .flag = &Master::isAirCleanerUIOn,
                   .event = &Master::EventAirCleanerCheckUIToggle,
                   .button = "CanvasTodayDate/PanelFog/ButtonAirCleaner"}) {}

void GameManager_ToggleAirCleanerCheckUI::OnToggled(bool open) {
    // The rows are built on opening only; on closing they stay until the next opening replaces
    // them.
    if (open) OnAirCleanerFuseUI();
}

void GameManager_ToggleAirCleanerCheckUI::OnAirCleanerFuseUI() {
    const auto rows = panelUI->find("PanelAirCleanerCheck/Scroll View/Viewport/Content");
    // Every opening adds a row, so the earlier ones have to go first or they would pile up.
    for (const auto& old : rows->children()) old->destroy();
    // Without a template the list simply stays empty.
    if (uiButton)
        OnClick(instantiate(uiButton, rows), &GameManager_ToggleAirCleanerCheckUI::ClickAirCleanerOpen);
}

void GameManager_ToggleAirCleanerCheckUI::ClickAirCleanerOpen() {
    // With no fuse the click does nothing and the panel stays open.
    if (OnPlayer<Player_Master>()->fuseNum < 1) return;
    OnPlayer<Player_InventoryFuse>()->QuickDeleteFuse(0);
    const auto hall = Hall_Master::_instance;
    // The hall's own floor is passed along with the amount, so the fog comes off the floor the
    // player is on.
    hall->CallEventHallFogDeduction(hall->_hallFloor, fogValue);
    // Closing after each use means that another fuse takes another opening.
    Close();
}

// --- Upgrades ---

GameManager_ToggleExperienceUI::GameManager_ToggleExperienceUI()
    : PanelToggle({.path = "CanvasExperience",
                   .flag = &Master::isExperienceUIOn,
                   .event = &Master::EventExperienceUIToggle,
                   .button = "CanvasState/PanelPlayerLevel/ButtonPlayerLevel"}) {}

// --- Exchange ---

GameManager_ToggleFarmingItemUI::GameManager_ToggleFarmingItemUI()
    : PanelToggle({.path = "CanvasFarmingItem",
                   .flag = &Master::isFarmingItemUIOn,
                   .event = &Master::EventFarmingUIToggle,
                   .button = "CanvasVirtualJoystick/PanelFarming/ButtonFarming",
                   .showsResources = true}) {}

bool GameManager_ToggleFarmingItemUI::CanOpen() const {
    // Only aiming stands in the way here; unlike the weapon and popup panels, this one does not
    // ask canAction.
    const auto states = OnPlayer<StateManager>();
    return states && !states->aiming;
}

void GameManager_ToggleFarmingItemUI::OnToggled(bool open) {
    // Follows the panel both ways, so the player has to exist at closing as well as at opening.
    OnPlayer<StateManager>()->isFarming = open;
}

// --- Weapons ---

GameManager_ToggleInventoryWeaponUI::GameManager_ToggleInventoryWeaponUI()
    : PanelToggle({.path = "CanvasInventoryWeapon",
                   .flag = &Master::isInventoryWeaponUIOn,
                   .event = &Master::EventInventoryWeaponUIToggle,
                   .button = "CanvasVirtualJoystick/PanelChangeInventory/ButtonChangeInventory"}) {}

void GameManager_ToggleInventoryWeaponUI::onUpdate() {
    // The key opens but does not close. Once the panel is up its event has set isMoveStop, and
    // Request refuses a second press.
    if (IsDesktop() && input().buttonReleased(toggleInventoryItemButton)) Request();
}

bool GameManager_ToggleInventoryWeaponUI::CanOpen() const {
    // On top of being able to act, the player must not be on the way out of the floor.
    return CanPlayerAct() && !GameMaster()->isExiting;
}

// --- Bench ---

GameManager_ToggleMakeItemUI::GameManager_ToggleMakeItemUI()
    : PanelToggle({.path = "CanvasBenchPopup",
                   .flag = &Master::isBenchUIOn,
                   .event = &Master::EventMakeItemUIToggle,
                   .showsResources = true}) {}

// --- Map ---

GameManager_ToggleMiniMapUI::GameManager_ToggleMiniMapUI()
    : PanelToggle({.path = "CanvasMiniMapUI/PanelImageMiniMapUI",
                   .flag = &Master::isMiniMapUIOn,
                   .event = &Master::EventMiniMapUIToggle,
                   .button = "CanvasState/PanelImageMiniMapToggle"}) {}

void GameManager_ToggleMiniMapUI::OnToggled(bool open) {
    const auto camera = object().find("CameraMiniMap");
    // The map's camera is active only while the map is open.
    camera->setActive(open);
    // Placed once per toggle, not every frame, which is enough because the open map stops the
    // player. With the player at (12, 3, -5) and this object at height 40, the camera goes to (12,
    // 40, -5).
    if (Player()) camera->setPosition({Player()->position().x, position().y, Player()->position().z});
}

// --- Player popup ---

GameManager_TogglePlayerPopupUI::GameManager_TogglePlayerPopupUI()
    : PanelToggle({.path = "CanvasPlayerPopup",
                   .flag = &Master::isPlayerPopupUIOn,
                   .event = &Master::EventResourceUIToggle,
                   .button = "CanvasState/PanelPlayerUIPopup/ButtonPlayerUIPopup",
                   .showsResources = true}) {}

bool GameManager_TogglePlayerPopupUI::CanOpen() const {
    return CanPlayerAct();
}

// --- Last day ---

GameManager_ToggleRemainingDayUI::GameManager_ToggleRemainingDayUI()
    : PanelToggle({.path = "CanvasRemainingDay",
                   .flag = &Master::isRemainingDayUIOn,
                   .event = &Master::EventLastDay}) {}

void GameManager_ToggleRemainingDayUI::onEnable() {
    // The base has to run too: it finds the panel and binds the close event. Without it panelUI
    // stays empty and Toggle returns at once.
    PanelToggle::onEnable();
    listen(GameMaster()->EventRemainingDayShow,
           &GameManager_ToggleRemainingDayUI::CheckForRemainingDayToggleRequest);
}

void GameManager_ToggleRemainingDayUI::CheckForRemainingDayToggleRequest(float /*remainingDay*/) {
    // The number of days passed in is ignored; the date component on this same object decides.
    if (!get<GameManager_TodayDate>()->IsEscapeDay()) return;
    // Request refuses while another panel holds the movement lock, so that panel is told to close
    // first. Its closing has to clear isMoveStop before the last line runs.
    if (GameMaster()->isMoveStop) GameMaster()->CallEventCloseCurrentCanvas();
    GameMaster()->CallEventChangeBgmSound();
    Request();
}

// --- Settings ---

GameManager_ToggleSettingsUI::GameManager_ToggleSettingsUI()
    : PanelToggle({.path = "CanvasSettings",
                   .flag = &Master::isSettingsUIOn,
                   .event = &Master::EventSettingsUIToggle,
                   .button = "CanvasBackToMain/PanelSettings/ButtonSettings",
                   .sound = {},
                   .ignoresLock = true}) {}

}  // namespace Tolvane
