/*
 * Switches two groups of on-screen controls to suit what the player holds, driven by player and
 * game events. One is the auto-fire button, whose colour is read back from a flag in StateManager;
 * the other is the bare-fist controls with their camera shake. Neither component keeps state of
 * its own: it lives in StateManager and InputHandler.
 */
#include "game/player/inventory/HandPanels.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "game/player/controller/InputHandler.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using namespace engine;
using Kestrune::StateManager;

namespace {

constexpr std::string_view kAutoShootPanel = "CanvasState/PanelGunAutoShoot";
constexpr std::string_view kAutoShootButton = "CanvasState/PanelGunAutoShoot/ButtonGunAutoShoot";
constexpr Color kAutoShootOn{0.8f, 0.8f, 0.8f, 0.8f};
constexpr Color kAutoShootOff = kAutoShootOn.withAlpha(0.2f);

constexpr float kFistFovShake = 0.05f;
constexpr float kFistShakeRecoil = 0.01f;

}  // namespace

REGISTER_COMPONENT(Player_CanvasQuickItem);
REGISTER_COMPONENT(Player_CanvasFist);

void Player_CanvasQuickItem::onEnable() {
    OnClick(kAutoShootButton, &Player_CanvasQuickItem::ToggleAutoShoot);
    listen(playerMaster->EventDeactivateInventoryWeapon, &Player_CanvasQuickItem::HideAutoShootUI);
    listen(playerMaster->EventActivateFist, &Player_CanvasQuickItem::HideAutoShootUI);
}

void Player_CanvasQuickItem::ToggleAutoShoot() {
    // The reference makes the flip land in StateManager itself. The button reads the flag from
    // there, so the flip must come before the recolouring.
    bool& autoShooting = get<StateManager>()->autoShooting;
    autoShooting = !autoShooting;
    PlayGameSound(gameSounds::AutoShot);
    ChangeColorAutoButton();
}

void Player_CanvasQuickItem::ShowPanel(bool shown) const {
    Show(FindUI(kAutoShootPanel), shown);
    ChangeColorAutoButton();
}

void Player_CanvasQuickItem::ChangeColorAutoButton() const {
    FindUI<Image>(kAutoShootButton)->color = get<StateManager>()->autoShooting ? kAutoShootOn : kAutoShootOff;
}

void Player_CanvasFist::onEnable() {
    listen(playerMaster->EventActivateFist, &Player_CanvasFist::EnableCanvasFist);
    listen(playerMaster->EventDeactivateFist, &Player_CanvasFist::DisableCanvasFist);
    listen(GameMaster()->EventExitingStart, &Player_CanvasFist::DisableCanvasFist);
    listen(GameMaster()->EventExitingEnd, &Player_CanvasFist::EnableCanvasFist);
}

// EventExitingEnd leads here too, whatever is in the hands, so the test keeps the fist controls
// away while an item is held.
void Player_CanvasFist::EnableCanvasFist() const {
    if (!playerMaster->currentHandItem) SetFists(true);
}

void Player_CanvasFist::SetFists(bool on) const {
    Show(FindUI("CanvasVirtualJoystick/PanelPlayerFist"), on);
    Show(FindUI("CanvasVirtualJoystick/PanelChangeInventory"), on);
    get<StateManager>()->isFist = on;

    Kestrune::InputHandler& inputHandler = *get<Kestrune::InputHandler>();
    // Putting the fists away zeroes both shakes, so their kick does not carry over. The wiggle is
    // zeroed either way.
    inputHandler.fovShake = on ? kFistFovShake : 0.0f;
    inputHandler.shakeRecoil = on ? kFistShakeRecoil : 0.0f;
    inputHandler.crosshairWiggle = 0.0f;
}

}  // namespace Tolvane
