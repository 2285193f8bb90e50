/*
 * Holds the player in place during a choke or a strangle and cleans up when the hold ends. An
 * event from playerMaster starts a hold, which launches a sequence that keeps placing the player
 * at the anchor and arms a timeout. Escape requests raise the player's end events; the listeners
 * for those bring back the hand item and, after a choke, release the zombie. The sequences wait a
 * frame before they read the hold flags in states.
 */
#include "game/player/combat/Player_ChokeStrangled.h"

#include "engine/scene/Register.h"
#include "game/enemies/NPC_Master.h"
#include "game/items/Hits.h"
#include "game/player/controller/PlayerConfinement.h"
#include "game/player/touch/PlayerButtons.h"

using namespace engine;

namespace Tolvane {

REGISTER_COMPONENT(Player_ChokeStrangled);

namespace {
constexpr float kLongestStrangle = 4.0f;  // seconds
}

void Player_ChokeStrangled::onEnable() {
    virtualStrangledEscape = FindUI<VirtualStrangledEscape>("CanvasVirtualJoystick/PanelStrangledEscape");
    escapeQuantityGo = virtualStrangledEscape->object().find("TextStrangledEscapeQuantity");
    listen(playerMaster->EventPlayerChokeLoop, &Player_ChokeStrangled::StartChoke);
    listen(playerMaster->EventPlayerStrangledLoop, &Player_ChokeStrangled::StartChokeStrangledLoop);
    listen(playerMaster->EventPlayerChokeEnd, &Player_ChokeStrangled::DisablevirtualEscape);
    listen(playerMaster->EventPlayerChokeEnd, &Player_ChokeStrangled::ReleaseChoked);
    listen(playerMaster->EventPlayerStrangledEnd, &Player_ChokeStrangled::DisablevirtualEscape);
    listen(playerMaster->EventStrangledEscape, &Player_ChokeStrangled::StrangledEscape);
    listen(playerMaster->EventChokeEscape, &Player_ChokeStrangled::ChokeEscape);
}

void Player_ChokeStrangled::StartChoke(Ref<Object> enemyTrans) {
    choked = ZombieOf(*enemyTrans);
    StartChokeStrangledLoop(enemyTrans);
}

void Player_ChokeStrangled::StartChokeStrangledLoop(Ref<Object> enemyTrans) {
    npcTrans = enemyTrans;
    stopAllSequences();
    start(CoruChokeStrangledLook(enemyTrans));
    // A choke outlasts this timeout, because StrangledEscape returns at once unless strangledLoop
    // is set.
    after(seconds(kLongestStrangle), &Player_ChokeStrangled::StrangledEscape);
    virtualStrangledEscape->EnableCanvasStrangledEnd();
    Show(playerMaster->currentHandItem, false);
    start(CheckEscapeQuantityGo());
}

Sequence Player_ChokeStrangled::CoruChokeStrangledLook(Ref<Object> anchor) {
    co_await nextFrame();
    while (anchor && !GameMaster()->isGameOver && (states->strangledLoop || states->chokeLoop)) {
        // Only the ground position comes from the anchor; the player's own height is kept, so a
        // higher anchor doesn't lift the player.
        get<Kestrune::PlayerConfinement>()->MoveTowards(flat(anchor->position()) + kUp * position().y);
        // A strangled player looks against the anchor's forward, while a choking one looks the
        // same way as the anchor.
        FaceAlong(object(), states->strangledLoop ? -anchor->forward() : anchor->forward());
        co_await seconds(strangledLoopTime);
    }
}

Sequence Player_ChokeStrangled::CheckEscapeQuantityGo() {
    co_await nextFrame();
    Show(escapeQuantityGo, states->strangledLoop);
}

void Player_ChokeStrangled::StrangledEscape() {
    if (!states->strangledLoop) return;
    playerMaster->CallEventPlayerStrangledEnd();
    if (npcTrans) ZombieOf(*npcTrans)->CallEventNpcChokeEnd();
}

void Player_ChokeStrangled::ChokeEscape() {
    if (states->chokeLoop) playerMaster->CallEventPlayerChokeEnd();
}

// Every end of a choke comes through here: letting go, spent stamina, a blow, a change of hands, its death.
void Player_ChokeStrangled::ReleaseChoked() {
    // choked is emptied before the zombie is told, so a second end event finds null and the zombie
    // hears of the release once.
    const Ref<NPC_Master> zombie = std::exchange(choked, nullptr);
    if (zombie && !zombie->isNpcDead) zombie->CallEventNpcStrangledEnd();
}

void Player_ChokeStrangled::DisablevirtualEscape() {
    virtualStrangledEscape->DisableCanvasStrangledEnd();
    Show(playerMaster->currentHandItem, true);
    start(CheckEscapeQuantityGo());
}

}  // namespace Tolvane
