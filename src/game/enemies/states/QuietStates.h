#pragma once

#include "game/enemies/states/NPCState_Interface.h"

// The byways of a patrol. Each keeps an eye out for the player.

namespace Tolvane {

/// Pausing for a gesture, which lasts only while the player is near enough to see it.
class NPCState_Emotion : public NPCState_Interface {
public:
    explicit NPCState_Emotion(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "Emotion", engine::colors::black) {}
    void UpdateState() override;

private:
    void Look() const;
    void KeepEmotion();
};

/// Walking after the brain's `myFollowTarget`, more watchful than on patrol.
class NPCState_Follow : public NPCState_Interface {
public:
    explicit NPCState_Follow(NPC_StatePattern& brain)
        : NPCState_Interface(brain, "Follow", engine::colors::blue) {}
    void UpdateState() override;

private:
    engine::Ref<engine::Collider> Look() const;
    void FollowTarget() const;
};

/// Going after whoever hit it on its patrol.
class NPCState_InvestigateHarm : public TargetedState {
public:
    explicit NPCState_InvestigateHarm(NPC_StatePattern& brain)
        : TargetedState(brain, "InvestigateHarm", engine::colors::black) {}
    void UpdateState() override;

private:
    void GoToLocationOfInterest();

    float nextSetOff = 0.0f;
};

}  // namespace Tolvane
