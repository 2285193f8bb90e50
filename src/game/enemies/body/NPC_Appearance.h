#pragma once

#include "game/enemies/NPC_Master.h"

namespace engine {
class MeshRenderer;
}

namespace Tolvane {

/// Lets the player see a zombie's condition: its skin shines with rage or with frost.
class NPC_Appearance : public NpcComponent {
public:
    engine::Ref<engine::MeshRenderer> skin;
    engine::Ref<engine::Object> rageMarks;  ///< shown only while it is enraged
    engine::Color rageRim;
    engine::Color frostRim;
    float fadeSeconds = 0.3f;
    float armourGirth = 1.0f;  ///< widens its rocks, so that a thick body does not swallow them
    FIELDS(skin, rageMarks, rageRim, frostRim, fadeSeconds, armourGirth)

private:
    void onUpdate() override;
};

/// Fire or ice on a zombie's body, on an object that is hidden until it is worn.
class NPC_BodyEffect : public engine::Component {
public:
    /// Clings to `bone` for `duration` seconds from now; its particles get one more to die away.
    void Wear(engine::Ref<engine::Object> bone, float duration);

private:
    void onLateUpdate() override;
    engine::Sequence CoruWear(float duration);
    void SetAlive(bool alive) const;

    engine::Ref<engine::Object> wornOn;
    engine::Quat turnOnBone = engine::kNoRotation;
    engine::SequenceHandle wearing;
};

}  // namespace Tolvane
