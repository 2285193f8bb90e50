#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/HubEvent.h"

namespace Tolvane {

/// The player's event hub and the state that the player's components share, on the root object. Every rule
/// lives in the component that raises or handles an event.
///
/// The two holds are named from the player's side: the player chokes a zombie and is strangled by one.
class Player_Master : public engine::Component {
public:
    // --- Vitals and weight ---

    bool isNomalMind = false;  ///< mind is above 0
    bool isFullHealth = false;
    bool isFullMind = false;
    bool isFullWeight = false;
    bool isMaxHealth = false;  ///< the maximum has reached its upgrade cap, like the next two
    bool isMaxMind = false;
    bool isMaxInventory = false;
    int invenCompareWeight = 0;   ///< the weight still free
    float onceHp = 0.0f;          ///< stamina for one punch, dodge or down attack
    float timeToRecovery = 0.0f;  ///< seconds to use a health or mind item, before `recoverySpeed`

    // --- Close combat ---

    bool isPunch = false;
    bool isFinishing = false;                  ///< a finishing blow is under way
    engine::Ref<engine::Object> attackTarget;  ///< the zombie, or its hit box, that blows aim at
    engine::Ref<engine::Object> playerHead;
    float meleeRange = 3.0f;  ///< metres within which a swing turns the player to its target
    float punchRate = 0.4f;
    int punchiDamage = 0;

    // --- What is carried ---

    bool isMakeKit = false;  ///< a field kit is being made
    bool canMakeKitHealthSmall = false;
    bool canMakeKitGrenade = false;
    bool canMakeKitFireBomb = false;
    bool canMakeKitDrug = false;
    bool hasFuse = false;
    bool hasFlashLight = false;
    int fuseNum = 0;
    int flashLightNum = 0;
    int currentGunNum = 0;  ///< index among the carried guns
    int currentMeleeNum = 0;
    engine::Ref<engine::Object> currentHandItem;

    // --- Level and upgrades, which Player_Experience keeps and saves ---

    int playerLevel = 0;
    int experience = 0;  ///< unspent upgrade points
    int healthLevel = 0;
    int mindLevel = 0;
    int inventoryLevel = 0;
    float recoveryValue = 0.0f;  ///< what one health or mind item restores
    int recoveryValueLevel = 0;
    float recoverySpeed = 0.0f;  ///< factor on `timeToRecovery`
    int recoverySpeedLevel = 0;
    float makingSpeed = 0.0f;  ///< factor on the making time of a field kit
    int makingSpeedLevel = 0;
    int needExpHealth = 0;  ///< points that the next upgrade costs, like those below
    int needExpMind = 0;
    int needExpInventory = 0;
    int needExpRecoveryValue = 0;
    int needExpRecoverySpeed = 0;
    int needExpMakingSpeed = 0;
    int needExpDetectEnemy = 0;

    FIELDS(isNomalMind, isFullHealth, isFullMind, isFullWeight, isMaxHealth, isMaxMind, isMaxInventory,
           invenCompareWeight, onceHp, timeToRecovery, isPunch, isFinishing, attackTarget, playerHead,
           meleeRange, punchRate, punchiDamage, isMakeKit, canMakeKitHealthSmall, canMakeKitGrenade,
           canMakeKitFireBomb, canMakeKitDrug, hasFuse, hasFlashLight, fuseNum, flashLightNum, currentGunNum,
           currentMeleeNum, currentHandItem, playerLevel, experience, healthLevel, mindLevel, inventoryLevel,
           recoveryValue, recoveryValueLevel, recoverySpeed, recoverySpeedLevel, makingSpeed,
           makingSpeedLevel, needExpHealth, needExpMind, needExpInventory, needExpRecoveryValue,
           needExpRecoverySpeed, needExpMakingSpeed, needExpDetectEnemy)

    // --- The carried items of one kind changed ---

    HUB_EVENT(EventInventoryGunChanged);
    HUB_EVENT(EventInventoryMeleeChanged);
    HUB_EVENT(EventInventoryGrenadeChanged);
    HUB_EVENT(EventInventoryFireBombChanged);
    HUB_EVENT(EventInventoryBottleChanged);
    HUB_EVENT(EventInventoryHealthChanged);
    HUB_EVENT(EventInventoryMindChanged);
    HUB_EVENT(EventInventoryMindDrugChanged);
    HUB_EVENT(EventInventoryFuseChanged);
    HUB_EVENT(EventInventoryFlashLightChanged);

    /// All ten, for whoever follows the whole inventory.
    std::array<engine::Event<>*, 10> InventoryChangedEvents() {
        return {&EventInventoryGunChanged,     &EventInventoryMeleeChanged,
                &EventInventoryGrenadeChanged, &EventInventoryFireBombChanged,
                &EventInventoryBottleChanged,  &EventInventoryHealthChanged,
                &EventInventoryMindChanged,    &EventInventoryMindDrugChanged,
                &EventInventoryFuseChanged,    &EventInventoryFlashLightChanged};
    }

    // --- The item of one kind left the hands ---

    HUB_EVENT(EventHandsHealthEmpty);
    HUB_EVENT(EventHandsMindEmpty);
    HUB_EVENT(EventHandsGunEmpty);
    HUB_EVENT(EventHandsMeleeEmpty);
    HUB_EVENT(EventHandsGrenadeEmpty);
    HUB_EVENT(EventHandsFireBombEmpty);
    HUB_EVENT(EventHandsBottleEmpty);

    // --- Other events without arguments ---

    HUB_EVENT(EventDeactivateInventoryWeapon);  ///< put everything away before the hands change
    HUB_EVENT(EventAmmoChanged);
    HUB_EVENT(EventMindChanged);
    HUB_EVENT(EventActivateFist);         ///< the hands are empty
    HUB_EVENT(EventDeactivateFist);       ///< an item went into the hands
    HUB_EVENT(EventActivateHpBarSprint);  ///< a sprint starts to drain stamina
    HUB_EVENT(EventDeactivateHpBarSprint);
    HUB_EVENT(EventActivateHpBarOnce);  ///< one effort spends `onceHp` of stamina
    HUB_EVENT(EventDeactivateHpBarOnce);
    HUB_EVENT(EventActivateDetectBar);  ///< detect mode starts
    HUB_EVENT(EventDeactivateDetectBar);
    HUB_EVENT(EventPlayerInput);  ///< a punch started
    HUB_EVENT(EventUpgradeMaxHealth);
    HUB_EVENT(EventUpgradeMaxMind);
    HUB_EVENT(EventUpgradeMaxInventory);
    HUB_EVENT(EventFarmingItem);         ///< the list of items lying nearby was rebuilt
    HUB_EVENT(EventMakeKitHealthSmall);  ///< the kit's making time has passed
    HUB_EVENT(EventMakeKitGrenade);
    HUB_EVENT(EventMakeKitFireBomb);
    HUB_EVENT(EventPlayerChokeEnd);      ///< the player's hold on a zombie ends
    HUB_EVENT(EventPlayerStrangledEnd);  ///< a zombie's hold on the player ends
    HUB_EVENT(EventStrangledEscape);     ///< the player breaks free
    HUB_EVENT(EventChokeEscape);         ///< the player lets go
    HUB_EVENT(EventVaultOn);
    HUB_EVENT(EventDodgeOn);
    HUB_EVENT(EventInventoryFullColor);  ///< something was refused for its weight
    HUB_EVENT(EventDoneItemBroken);      ///< the item in the hands broke

    // --- Events with arguments ---

    HUB_EVENT(EventPickedUpAmmo, std::string_view /*ammoName*/, int /*quantity*/);
    HUB_EVENT(EventPlayerResourceDeduction, std::string_view /*resourceName*/, int /*quantity*/);
    HUB_EVENT(EventPickedUpResource, std::string_view /*resourceName*/, int /*quantity*/);
    HUB_EVENT(EventPlayerHealthDeduction, float /*damage*/);
    HUB_EVENT(EventPlayerHealthIncrease, float /*amount*/);
    HUB_EVENT(EventPlayerMindDeduction, float /*amount*/);  ///< the day clock's drain
    HUB_EVENT(EventPlayerMindIncrease, float /*amount*/);
    HUB_EVENT(EventPlayerMindDamage, float /*damage*/);  ///< the fog's harm
    HUB_EVENT(EventQuickChangeGun, int /*gunNum*/);
    HUB_EVENT(EventQuickChangeMelee, int /*meleeNum*/);
    HUB_EVENT(EventEnemySetPosition, engine::Ref<engine::Object>);  ///< a blow landed on this zombie
    HUB_EVENT(EventPunchHit, engine::Ref<engine::Object> /*hit*/);
    HUB_EVENT(EventPunchHitApplyForce, engine::Ref<engine::Object> /*hit*/);
    HUB_EVENT(EventPlayerMeleeAttack, engine::Ref<engine::Object>);  ///< a swing starts at this target
    HUB_EVENT(EventPlayerChokeLoop, engine::Ref<engine::Object>);    ///< the player takes hold at this anchor
    HUB_EVENT(EventFinishedOn, engine::Ref<engine::Object>);         ///< a finishing blow starts
    HUB_EVENT(EventPlayerStrangledLoop, engine::Ref<engine::Object>);  ///< a zombie takes hold at this anchor
    HUB_EVENT(EventDownAttackOn, engine::Ref<engine::Object>);         ///< a blow at a fallen zombie starts
    HUB_EVENT(EventChangeCurrentMakeKit, std::string_view /*resourceName*/);  ///< a count was refreshed
    HUB_EVENT(EventCurrentExperienceIncrease, float /*currentExp*/);
    HUB_EVENT(EventMaxExperienceIncrease, float /*maxExp*/);
    HUB_EVENT(EventPlayerStartHitUpper, float /*hitAniNum*/);
    HUB_EVENT(EventPlayerStartHitBody, float /*hitAniNum*/);
    HUB_EVENT(EventPlayerHitAddForce, engine::Ref<engine::Object> /*zombie*/, float /*force*/);
    HUB_EVENT(EventOpenDoor, engine::Ref<engine::Object> /*door*/, float /*openDoorStep*/);
    HUB_EVENT(EventBlurRadialFastFxOn, float /*blurRadialVal*/, float /*fxOffTime*/);
    HUB_EVENT(EventPlayerOnceSound, std::string_view /*sound*/);  ///< see PlayerSounds.h

private:
    void onFirstFrame() override;
};

}  // namespace Tolvane
