/*
 * Carries out the use of an item through one event. Raising it lets the item's own components play
 * the sound and heal the player; the player's inventory events for health or mind follow, chosen
 * by the item's tag.
 */
#include "game/items/Consumables.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

REGISTER_COMPONENT(StateItem_Master);
REGISTER_COMPONENT(StateItem_Sound);
REGISTER_COMPONENT(StateItem_UseHealthItem);
REGISTER_COMPONENT(StateFood_Master);

void StateItem_Master::CallEventStateItemInput() {
    EventStateItemInput.raise();
    if (object().hasTag(tags::Health)) OnPlayer<Player_Master>()->CallEventInventoryHealthChanged();
    if (object().hasTag(tags::Mind)) OnPlayer<Player_Master>()->CallEventInventoryMindChanged();
}

void StateItem_Sound::onEnable() {
    listen(get<StateItem_Master>()->EventStateItemInput, &StateItem_Sound::PlayUseStateItemSound);
}

void StateItem_Sound::PlayUseStateItemSound() {
    audio().playAt(useStateItemSound, position(), useStateItemSoundVolume);
}

void StateItem_UseHealthItem::onEnable() {
    listen(get<StateItem_Master>()->EventStateItemInput, &StateItem_UseHealthItem::StateHealthComplete);
}

void StateItem_UseHealthItem::StateHealthComplete() {
    OnPlayer<Player_Master>()->CallEventPlayerHealthIncrease(static_cast<float>(stateHealthQuantity));
    // Detached first, so the item no longer counts among its old parent's children, whenever the
    // deletion takes effect.
    object().setParent(nullptr);
    DeleteStateHealth();
}

}  // namespace Tolvane
