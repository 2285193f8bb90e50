#pragma once

#include "game/enemies/states/AttackStates.h"

// The two holds. The player's side ends both, through the hub.

namespace Tolvane {

/// Grabbing the player, and wringing health from them every second.
class NPCState_Choke : public AttackState {
public:
    explicit NPCState_Choke(NPC_StatePattern& brain) : AttackState(brain, "Choke", flagColors::magenta) {}
    void UpdateState() override;

private:
    void TryToChokeStart();
    void TryToChokeLoop();

    float nextChoke = 0.0f;
};

/// Held from behind by the player, and losing health every second.
class NPCState_Strangled : public NPCState_Interface {
public:
    explicit NPCState_Strangled(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "Strangled", engine::colors::white) {}
    void UpdateState() override;

private:
    void KeepStrangled();
    void KeepStrangledEnd() const;

    float nextInform = 0.0f;
};

}  // namespace Tolvane
