/*
 * Sends noises to the zombies' brains. The gun, melee and throwing components bind an event of
 * their own hub to the inherited Distraction, which passes its range and layers to
 * DistractZombies. That function collects the colliders around the source and gives the source's
 * position to the brains it finds.
 */
#include "game/items/Noises.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/items/guns/Gun_Master.h"
#include "game/items/melee/Melee_Master.h"
#include "game/items/throwing/Throwing_Master.h"

namespace Tolvane {

REGISTER_COMPONENT(Item_MakeNoise);
REGISTER_COMPONENT(Gun_MakeNoise);
REGISTER_COMPONENT(Melee_MakeNoise);
REGISTER_COMPONENT(Throwing_MakeNoise);

void DistractZombies(const engine::Component& source, float range, engine::LayerMask npcLayers) {
    for (const auto& collider : source.physics().overlap(source.position(), range, npcLayers)) {
        if (!collider->object().hasTag(tags::Enemy)) continue;
        // The brain is looked up on the root, so the tagged collider may sit on a child.
        if (const auto brain = collider->object().root().get<NPC_StatePattern>())
            brain->NpcDistract(source.position());
    }
}

void Gun_MakeNoise::onEnable() {
    listen(get<Gun_Master>()->EventGunInput, &NoiseMaker::Distraction);
}

void Melee_MakeNoise::onEnable() {
    listen(get<Melee_Master>()->EventPlayerInput, &NoiseMaker::Distraction);
}

void Throwing_MakeNoise::onEnable() {
    listen(get<Throwing_Master>()->EventThrowingOnGround, &NoiseMaker::Distraction);
}

}  // namespace Tolvane
