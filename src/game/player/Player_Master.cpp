/*
 * Finds the head by its rig path in the first frame, so `playerHead` should not be relied on
 * earlier.
 */
#include "game/player/Player_Master.h"

#include "engine/scene/Register.h"
#include "game/player/PlayerRig.h"

namespace Tolvane {

REGISTER_COMPONENT(Player_Master);

void Player_Master::onFirstFrame() {
    playerHead = object().find(playerRig::Head);
}

}  // namespace Tolvane
