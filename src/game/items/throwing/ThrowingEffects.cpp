/*
 * Turns a throwable's events and contacts into effects, sound and bounce reports. The effect and
 * the sound both follow EventExplodeAfter and use the object's position at that moment, so it must
 * not be moved or pooled before the event.
 */
#include "game/items/throwing/ThrowingEffects.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "game/items/Item_Master.h"
#include "game/items/pools/ObjectPooling.h"

REGISTER_COMPONENT(Throwing_OnGround);

// Being out of the hands is checked too, since a grenade keeps isCanBroken from an earlier throw.
void Throwing_OnGround::onCollisionEnter(const engine::Collision& /*collision*/) {
    if (throwingMaster->isCanBroken && !get<Tolvane::Item_Master>()->isWeaponUpdate)
        throwingMaster->CallEventThrowingOnGround();
}

namespace Tolvane {

REGISTER_COMPONENT(Throwing_ParticleSpawn);
REGISTER_COMPONENT(Throwing_Sound);

void Throwing_ParticleSpawn::onEnable() {
    listen(throwingMaster->EventExplodeAfter, &Throwing_ParticleSpawn::SpawnExplosion);
}

void Throwing_ParticleSpawn::SpawnExplosion() {
    ObjectPooling_Effect::Show(brokenEffect, position());
}

void Throwing_Sound::onEnable() {
    listen(throwingMaster->EventExplodeAfter, &Throwing_Sound::PlayExplosionSound);
}

void Throwing_Sound::PlayExplosionSound() {
    audio().playAt(explodingSound, position(), explosionVolume);
}

}  // namespace Tolvane
