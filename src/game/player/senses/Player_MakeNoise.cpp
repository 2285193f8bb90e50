/*
 * Calls DistractZombies() once per noiseRate interval, with the player as the source, but only
 * while states->isNoise is set.
 */
#include "game/player/senses/Player_MakeNoise.h"

#include "engine/scene/Register.h"
#include "game/items/Noises.h"

namespace Tolvane {

REGISTER_COMPONENT(Player_MakeNoise);

void Player_MakeNoise::onFirstFrame() {
    start(Poll(seconds(noiseRate), &Player_MakeNoise::PlayerDistraction));
}

void Player_MakeNoise::PlayerDistraction() {
    if (states->isNoise) DistractZombies(*this, noiseRange, applicableNPCLayer);
}

}  // namespace Tolvane
