#pragma once

#include "game/enemies/states/NPCState_Interface.h"

// The states that take a zombie out of the player's way. In each it still hits back at arm's length.

namespace Tolvane {

class FlightState : public NPCState_Interface {
protected:
    using NPCState_Interface::NPCState_Interface;

    /// Runs, or, badly hurt, limps along with that voice.
    void Hurry(std::string_view hurtVoice);
    void CheckIfIShouldFight() const;
};

/// Making for the far side of the nearest free cover spot.
class NPCState_CoverFind : public FlightState {
public:
    explicit NPCState_CoverFind(NPC_StatePattern& brain)
        : FlightState(brain, "CoverFind", engine::colors::blue) {}
    void UpdateState() override;
    bool NeedsTarget() const override { return true; }

private:
    engine::Ref<engine::Object> FindNpcCover() const;
    void CheckIfIShouldCover();
};

/// Lurking there until the player shows, or its patience ends.
class NPCState_Covering : public FlightState {
public:
    explicit NPCState_Covering(NPC_StatePattern& brain)
        : FlightState(brain, "Covering", engine::colors::black) {}
    void UpdateState() override;

private:
    void Look();

    int lostCount = 0;  ///< only a sighting resets it
};

/// Running straight away from the player. Distance does not end a flight; being cornered does.
class NPCState_Flee : public FlightState {
public:
    explicit NPCState_Flee(NPC_StatePattern& brain) : FlightState(brain, "Flee", engine::colors::gray) {}
    void UpdateState() override;

private:
    void CheckIfIShouldFlee();
};

}  // namespace Tolvane
