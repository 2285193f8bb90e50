/*
 * Fills in the references that a zombie's components share, marks the start and end of its life,
 * and shows the player for a moment where a hit came from.
 */
#include "game/enemies/NPC_Master.h"

#include "engine/scene/Register.h"
#include "engine/ui/EdgePointer.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

REGISTER_COMPONENT(NPC_Master);

namespace {
constexpr float kIndicatorSeconds = 1.0f;
}

void NPC_Master::onEnable() {
    SetInitialReferences();
    listen(EventNpcShowCenteredTracking, &NPC_Master::ShowWaypointIndicator);
}

void NPC_Master::onFirstFrame() {
    // Looked up again to catch a player or camera that appeared after this was enabled.
    SetInitialReferences();
    if (!isNpcDead) CallEventNpcSpawnOn();
}

void NPC_Master::SetInitialReferences() {
    npc = get<NPC_StatePattern>();
    playerMaster = OnPlayer<Player_Master>();
    states = OnPlayer<Kestrune::StateManager>();
    object().setName(npcName);
    waypointIndicator = object().find<engine::EdgePointer>("HeadLook");
    camTrans = findTagged(tags::MainCamera);
}

void NPC_Master::CallEventNpcSpawnOn() {
    // With no handler isSpawn stays as it was; otherwise it is set first, so handlers see the new
    // value.
    if (!EventNpcSpawnOn.hasHandlers()) return;
    isSpawn = true;
    EventNpcSpawnOn.raise();
}

void NPC_Master::CallEventNpcDie() {
    if (!EventNpcDie.hasHandlers()) return;
    isSpawn = false;
    EventNpcDie.raise();
}

void NPC_Master::CallEventNpcChangeSound(std::string_view npcSound) const {
    // The brain renews isPlayerNear at its own tick, so this can lag slightly.
    if (npc->isPlayerNear) EventNpcChangeSound.raise(npcSound);
}

void NPC_Master::ShowWaypointIndicator() {
    start(CoruWaypointIndicator());
}

engine::Sequence NPC_Master::CoruWaypointIndicator() {
    // One frame of false makes a repeated hit start the display afresh.
    waypointIndicator->showCentered = false;
    co_await nextFrame();
    waypointIndicator->showCentered = true;
    co_await seconds(kIndicatorSeconds);
    waypointIndicator->showCentered = false;
}

}  // namespace Tolvane
