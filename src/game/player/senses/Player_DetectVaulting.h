#pragma once

#include <string>

#include "game/player/PlayerComponent.h"

namespace Tolvane {

/// Looks for something to vault straight ahead, and starts vaults and dodges.
class Player_DetectVaulting : public PlayerComponent {
public:
    engine::LayerMask layerToVaulting;
    float vaultingRange = 0.5f;  ///< metres
    /// The input button that vaults on the desktop, or dodges where there is nothing to vault.
    std::string buttonPickup;
    engine::Ref<engine::Object> objectAvailableForVaulting;
    bool vaultingInRange = false;
    FIELDS(layerToVaulting, vaultingRange, buttonPickup, objectAvailableForVaulting, vaultingInRange)

    void MobileCheckForVaultingAttempt();
    void MobileCheckForDodgeAttempt();
    /// Spends the stamina of one effort.
    void ChangeHpBar() { start(CoruSpendStamina()); }

private:
    void onFirstFrame() override;
    void onUpdate() override;
    void CastRayForDetectingVaulting();

    engine::Ref<engine::Object> detectVaultingToggle;
};

}  // namespace Tolvane
