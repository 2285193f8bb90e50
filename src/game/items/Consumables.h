#pragma once

#include "engine/audio/Sound.h"
#include "game/core/GameComponent.h"

// Hubs through which a consumable can be used up directly. In play, kits are used through the player's
// recovery controls and food through Item_Resource.

namespace Tolvane {

class StateItem_Master : public GameComponent {
public:
    engine::Event<> EventStateItemInput;

    /// Also refreshes the player's list of health or mind kits.
    void CallEventStateItemInput();
};

class StateItem_Sound : public engine::Component {
public:
    engine::Clip useStateItemSound;
    float useStateItemSoundVolume = 0.5f;
    FIELDS(useStateItemSound, useStateItemSoundVolume)

private:
    void onEnable() override;
    void PlayUseStateItemSound();
};

/// Heals the player and destroys the kit.
class StateItem_UseHealthItem : public GameComponent {
public:
    int stateHealthQuantity = 0;
    FIELDS(stateHealthQuantity)

private:
    void onEnable() override;
    void StateHealthComplete();
    void DeleteStateHealth() { object().destroy(); }
};

class StateFood_Master : public engine::Component {
public:
    bool isInUse = false;
    float UseRate = 0.5f;  ///< seconds
    FIELDS(isInUse, UseRate)

    HUB_EVENT(EventPlayerInput);
};

}  // namespace Tolvane
