#pragma once

#include "game/player/PlayerComponent.h"

namespace Tolvane {

class NPC_Master;
class VirtualStrangledEscape;

/// Keeps the player in place during the two holds, shows the escape button, and tells the zombie when a hold
/// ends. The zombie has the names the other way round: the player's choke is its being strangled.
/// It must come after HandleAnimations, which sets and clears the holds' flags.
class Player_ChokeStrangled : public PlayerComponent {
public:
    float strangledLoopTime = 0.2f;        ///< seconds between two placements of the player
    engine::Ref<engine::Object> npcTrans;  ///< the anchor of the latest hold
    FIELDS(strangledLoopTime, npcTrans)

private:
    void onEnable() override;

    void StartChoke(engine::Ref<engine::Object> enemyTrans);
    void StartChokeStrangledLoop(engine::Ref<engine::Object> enemyTrans);
    engine::Sequence CoruChokeStrangledLook(engine::Ref<engine::Object> anchor);
    engine::Sequence CheckEscapeQuantityGo();

    void StrangledEscape();
    void ChokeEscape();
    void ReleaseChoked();
    void DisablevirtualEscape();

    engine::Ref<VirtualStrangledEscape> virtualStrangledEscape;
    engine::Ref<engine::Object> escapeQuantityGo;
    engine::Ref<NPC_Master> choked;  ///< until it is released
};

}  // namespace Tolvane
