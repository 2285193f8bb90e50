#pragma once

#include "game/player/PlayerComponent.h"

namespace Tolvane {

/// Keeps the zombie that blows aim at and owns the detect-mode button. It also bowls over a zombie that the
/// player sprints into, and clears the ground around a revived player.
class Player_DetectEnemy : public PlayerComponent {
public:
    engine::LayerMask enemyLayer;
    float detectRadius = 5.0f;  ///< metres
    FIELDS(enemyLayer, detectRadius)

    void MobileDetectEnemyButton();

private:
    void onEnable() override;
    void onFirstFrame() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void KeepUp();
    void CarryOutDetection();
    void SetAttackTarget(engine::Ref<engine::Object> targetTransform);
    void CheckDetectBar() const;
    void PlayerRespawnEnemyKnockDown();

    engine::Ref<engine::Object> detectEnemyToggle;
};

}  // namespace Tolvane
