#pragma once

#include "game/enemies/states/NPCState_Interface.h"

// What a zombie does while something happens to it. The brain enters these on the hub's events.

namespace Tolvane {

/// Reeling from a hit. It comes back from this knowing who dealt it.
class NPCState_Struck : public NPCState_Interface {
public:
    explicit NPCState_Struck(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "Struck", engine::colors::white) {}
    void UpdateState() override;

private:
    void KeepStruck();
    bool IsAttackerClose() const;
    void SetMyselfToInvestigate() const;
};

/// Lying on the floor until the brain's timer lets it get up.
class NPCState_KnockDown : public NPCState_Interface {
public:
    explicit NPCState_KnockDown(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "KnockDown", engine::colors::black) {}
    void UpdateState() override;
};

/// A condition that does its work once a second, and gets a lying zombie up.
class AfflictedState : public NPCState_Interface {
public:
    void UpdateState() override;

protected:
    AfflictedState(NPC_StatePattern& brain, std::string_view stateName)
        : NPCState_Interface(brain, stateName, engine::colors::white) {}
    virtual void Suffer() = 0;

private:
    float nextInform = 0.0f;
};

class NPCState_Burn : public AfflictedState {
public:
    explicit NPCState_Burn(NPC_StatePattern& brain) : AfflictedState(brain, "Burn") {}

private:
    void Suffer() override;
};

class NPCState_Freeze : public AfflictedState {
public:
    explicit NPCState_Freeze(NPC_StatePattern& brain) : AfflictedState(brain, "Freeze") {}

private:
    void Suffer() override;
};

/// Standing until whatever it is playing has nearly ended: getting up, the end of a dash, a dizzy spell.
class NPCState_NpcMoveStop : public NPCState_Interface {
public:
    explicit NPCState_NpcMoveStop(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "NpcMoveStop", engine::colors::yellow) {}
    void UpdateState() override;
};

/// Waiting, face to face, for a finishing move. Only a clip that calls ActivateDoneState() leads here.
class NPCState_Done : public NPCState_Interface {
public:
    explicit NPCState_Done(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "Done", engine::colors::white) {}
    void UpdateState() override;
};

}  // namespace Tolvane
