#include "game/enemies/body/NPC_Appearance.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Register.h"

namespace Tolvane {

REGISTER_COMPONENT(NPC_Appearance);
REGISTER_COMPONENT(NPC_BodyEffect);

namespace {
constexpr float kAfterglowSeconds = 1.0f;
}

void NPC_Appearance::onUpdate() {
    const bool enraged = npcMaster->isDusted && !npcMaster->isNpcDead;
    rageMarks->setActive(enraged);

    engine::Color rim = skin->rim.withAlpha(0.0f);
    if (npcMaster->isFreezed) {
        rim = frostRim;
    } else if (enraged) {
        rim = rageRim;
    }
    skin->rim = rim.withAlpha(engine::moveTowards(skin->rim.a, rim.a, deltaTime() / fadeSeconds));
}

void NPC_BodyEffect::Last(float duration) {
    after(seconds(duration), &NPC_BodyEffect::End);
}

void NPC_BodyEffect::End() {
    for (const auto& particles : object().getAllInChildren<engine::ParticleSystem>()) particles->stop();
    for (const auto& mesh : object().getAllInChildren<engine::MeshRenderer>()) mesh->setEnabled(false);
    object().destroy(kAfterglowSeconds);
}

}  // namespace Tolvane
