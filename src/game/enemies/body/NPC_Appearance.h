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
    FIELDS(skin, rageMarks, rageRim, frostRim, fadeSeconds)

private:
    void onUpdate() override;
};

/// Fire or ice on a zombie's body, which removes itself.
class NPC_BodyEffect : public engine::Component {
public:
    /// Ends after `duration` seconds; its particles get one more to die away.
    void Last(float duration);

private:
    void End();
};

}  // namespace Tolvane
