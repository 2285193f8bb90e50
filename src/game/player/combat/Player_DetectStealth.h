#pragma once

#include <string>

#include "game/player/PlayerComponent.h"

namespace Tolvane {

class NPC_Master;

/// Looks for a zombie in front of the camera, and offers a choke if it is unaware or a blow if it is down.
class Player_DetectStealth : public PlayerComponent {
public:
    engine::LayerMask layerToIgnore;                ///< what blocks the view
    engine::LayerMask layerToEnemy;                 ///< hit boxes
    engine::Ref<engine::Object> rayTransformPivot;  ///< the main camera unless given
    std::string buttonPickup;                       ///< the input button for both attacks on the desktop
    float normalRange = 4.0f;                       ///< metres from the camera
    float normalRadius = 0.5f;                      ///< of the cast that keeps a zombie once it is found
    float ignoreRadius = 0.0f;                      ///< of the cast that looks for one
    engine::Color detectAlpha;                      ///< tint of the down-attack button

    engine::Ref<engine::Object> enemyAvailableForStealth;  ///< the hit box found last
    bool enemyInRange = false;
    float ignoreRange = 0.0f;   ///< how far to look for a wall: up to the zombie found last
    float stealthRange = 0.0f;  ///< how far the view reaches
    float stealtRadius = 0.0f;  ///< of the next cast
    bool chokeUIShow = false;
    bool downAttackUIShow = false;
    FIELDS(layerToIgnore, layerToEnemy, rayTransformPivot, buttonPickup, normalRange, normalRadius,
           ignoreRadius, detectAlpha, enemyAvailableForStealth, enemyInRange, ignoreRange, stealthRange,
           stealtRadius, chokeUIShow, downAttackUIShow)

    void MobileCheckForEnemyStealthAttempt();
    void MobileCheckForEnemyDownAttackAttempt();

private:
    void onEnable() override;
    void onFirstFrame() override;
    void onUpdate() override;

    void Detect();
    void CastRayForIgnore();
    void CastRayForDetectingEnemys();
    void ShowButtons(bool choke, bool downAttack);

    /// The zombie found, if the player may go for it now.
    engine::Ref<NPC_Master> Victim() const;
    engine::Sequence CoruCheckHpUse();

    engine::Ref<engine::Object> detectStealthToggle;
    engine::Ref<engine::Object> detectDownAttackToggle;
};

}  // namespace Tolvane
