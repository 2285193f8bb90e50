/*
 * Starts a timer whenever the effect is switched on, and its end returns the effect to the effect
 * pool.
 */
#include "game/items/pools/DecalDestroyer.h"

#include "engine/scene/Register.h"
#include "game/items/pools/ObjectPooling.h"

REGISTER_COMPONENT(DecalDestroyer);

void DecalDestroyer::onEnable() {
    after(seconds(lifeTime),
          [this] { Tolvane::ObjectPooling_Effect::instance->InsertEffectAllQueue(object()); });
}
