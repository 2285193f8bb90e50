#pragma once

#include <cstddef>

#include "game/enemies/states/NPCState_Interface.h"

// How a zombie finds and follows the player, up to the choice of an attack.

namespace Tolvane {

/// Rising from the floor.
class NPCState_Spawn : public NPCState_Interface {
public:
    explicit NPCState_Spawn(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "Spawn", engine::colors::white) {}
    void UpdateState() override;
};

/// Walking its route, or wandering.
class NPCState_Patrol : public NPCState_Interface {
public:
    explicit NPCState_Patrol(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "Patrol", engine::colors::green) {}
    void UpdateState() override;

private:
    void Look() const;
    void Patrol();
    void Wander() const;
    void MoveTo(engine::Vec3 targetPos) const;
    void StartEmotion() const;

    std::size_t nextWayPoint = 0;
};

/// Walking to a noise or a glimpse, while it makes sure of what it sees.
class NPCState_Alert : public NPCState_Interface {
public:
    explicit NPCState_Alert(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "Alert", engine::colors::yellow) {}
    void UpdateState() override;

private:
    void Look();
    void GoToLocationOfInterest();
    void InformNearbyAllies();

    float nextInform = 0.0f;
};

/// Standing still to sniff the air.
class NPCState_Sense : public NPCState_Interface {
public:
    explicit NPCState_Sense(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "Sense", engine::colors::blue) {}
    void UpdateState() override;

private:
    void InformNearbyPatrols();

    float nextInform = 0.0f;
};

/// Chasing its target and choosing an attack by the distance. A calm zombie goes to where it last saw the
/// target, an enraged one to where the target is.
class NPCState_Pursue : public NPCState_Interface {
public:
    explicit NPCState_Pursue(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "Pursue", engine::colors::red) {}
    void UpdateState() override;

private:
    void Look();
    void Pursue();
    void ChooseAttack();
    void ChooseDistantAttack() const;

    int lostCount = 0;  ///< blocked looks since the last sighting
    float nextAttack = 0.0f;
};

}  // namespace Tolvane
