/*
 * Uses up a health or mind item after its control has been held long enough. Press() checks that
 * the item is in use, the vital is not full and the player can act, then starts CoruRecovery(),
 * which counts the time, restores the vital and spends the item. Both a full hold and an early end
 * lead to Release(), which resets the shared state.
 */
#include "game/player/touch/VirtualRecovery.h"

#include "engine/scene/Register.h"
#include "game/items/Item_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

using namespace engine;
using Kestrune::StateManager;

namespace Tolvane {

REGISTER_COMPONENT(VirtualRecoveryHealth);
REGISTER_COMPONENT(VirtualRecoveryMind);

void VirtualRecovery::Press() {
    if (!IsItemInUse()) return;
    const Player_Master& player = *OnPlayer<Player_Master>();
    StateManager& states = *OnPlayer<StateManager>();
    if (IsFull(player) || !states.canAction) return;

    // recoverySpeed is a factor on the time, so lower is quicker: 5 seconds at 0.8 take 4.
    const float duration = player.timeToRecovery * player.recoverySpeed;
    states.recovery = isRecoveryTouch = true;
    GameMaster()->CallEventMakingItem(duration);
    restart(use, CoruRecovery(duration));
}

void VirtualRecovery::Release() {
    // Hiding the control calls this as well; with no recovery running, no cancel event must go
    // out.
    if (!isRecoveryTouch) return;
    use.stop();
    isRecoveryTouch = false;
    recoveryTime = 0.0f;
    OnPlayer<StateManager>()->recovery = false;
    GameMaster()->CallEventCancelMakingUI();
}

Sequence VirtualRecovery::CoruRecovery(float duration) {
    // The count starts one step in: with steps of 0.25, a duration of 1 takes three waits.
    recoveryTime = multipleNum;
    while (recoveryTime < duration) {
        co_await seconds(multipleNum);
        recoveryTime += multipleNum;
    }
    Restore(*OnPlayer<Player_Master>());
    GameMaster()->CallEventOnceCanvasEffect();
    RecoveryDestroyed();
    Release();
}

// The wait is the player's, so that the item is spent even if a zombie's grab hides it meanwhile.
void VirtualRecovery::RecoveryDestroyed() const {
    // The item is looked up now and captured by itself, so next frame's work needs nothing from
    // this control.
    OnPlayer<Player_Master>()->after(nextFrame(), [itemMaster = OnItem<Item_Master>()] {
        itemMaster->object().setActive(true);
        itemMaster->Release();
        ObjectPooling_Item::instance->InsertItemAllQueue(itemMaster->object());
    });
}

bool VirtualRecoveryHealth::IsFull(const Player_Master& player) const {
    return player.isFullHealth;
}

void VirtualRecoveryHealth::Restore(const Player_Master& player) const {
    player.CallEventPlayerHealthIncrease(player.recoveryValue);
}

bool VirtualRecoveryMind::IsFull(const Player_Master& player) const {
    return player.isFullMind;
}

void VirtualRecoveryMind::Restore(const Player_Master& player) const {
    player.CallEventPlayerMindIncrease(player.recoveryValue);
}

}  // namespace Tolvane
