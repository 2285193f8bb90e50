/*
 * Shows a zombie's condition by fading a coloured rim on its skin, and keeps fire or ice on a bone
 * for a set time. The rim follows the hub's flags each frame; an effect runs by itself once Wear()
 * has been called.
 */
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
    // Frost wins over rage. With neither, the old colour stays and only its alpha sinks to 0.
    if (npcMaster->isFreezed) {
        rim = frostRim;
    } else if (enraged) {
        rim = rageRim;
    }
    // With fadeSeconds at 0.3, a frame of 0.03 seconds moves the alpha by 0.1.
    skin->rim = rim.withAlpha(engine::moveTowards(skin->rim.a, rim.a, deltaTime() / fadeSeconds));
}

void NPC_BodyEffect::Wear(engine::Ref<engine::Object> bone, float duration) {
    wornOn = bone;
    turnOnBone = inverse(bone->rotation());  // it starts upright, and falls with the body
    onLateUpdate();
    object().setActive(true);
    // Worn again, it starts its full time afresh.
    restart(wearing, CoruWear(duration));
}

void NPC_BodyEffect::onLateUpdate() {
    object().setPose(wornOn->position(), wornOn->rotation() * turnOnBone);
}

engine::Sequence NPC_BodyEffect::CoruWear(float duration) {
    SetAlive(true);
    co_await seconds(duration);
    SetAlive(false);
    co_await seconds(kAfterglowSeconds);
    object().setActive(false);
}

void NPC_BodyEffect::SetAlive(bool alive) const {
    if (const auto mesh = get<engine::MeshRenderer>()) mesh->setEnabled(alive);
    if (alive) {
        get<engine::ParticleSystem>()->play();
    } else {
        get<engine::ParticleSystem>()->stop();
    }
}

}  // namespace Tolvane
