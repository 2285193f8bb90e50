#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace Tolvane {

/// The player's event hub and the state that the player's components share, on the root object. Every rule
/// lives in the component that raises or handles an event.
///
/// The two holds are named from the player's side: the player chokes a zombie and is strangled by one.
class Player_Master : public engine::Component {
public:
    using GeneralEventHandler = engine::Event<>;
    using AmmoPickupEventHandler = engine::Event<std::string_view, int>;
    using ResourcePickupEventHandler = engine::Event<std::string_view, int>;
    using PlayerHealthEventHandler = engine::Event<float>;
    using PlayerMindEventHandler = engine::Event<float>;
    using QuickChangeWeaponEventHandler = engine::Event<int>;
    using EnemySetPositionEventHandler = engine::Event<engine::Ref<engine::Object>>;
    using PunchHitEventHandler = engine::Event<engine::Ref<engine::Object>>;
    using PunchHitApplyForceEventHandler = engine::Event<engine::Ref<engine::Object>>;
    using ChokeOnEventHandler = engine::Event<engine::Ref<engine::Object>>;
    using QuickChangeMakeKitCurrentEventHandler = engine::Event<std::string_view>;
    using PlayerExperienceEventHandler = engine::Event<float>;
    using PlayerStartHitStateEventHandler = engine::Event<float>;
    using PlayerHitAddForceEventHandler = engine::Event<engine::Ref<engine::Object>, float>;
    using OpenDoorEventHandler = engine::Event<engine::Ref<engine::Object>, float>;
    using FxBlurRadialFastEventHandler = engine::Event<float, float>;
    using PlayerOnceSoundEventHandler = engine::Event<std::string_view>;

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

    GeneralEventHandler EventInventoryGunChanged;
    GeneralEventHandler EventInventoryMeleeChanged;
    GeneralEventHandler EventInventoryGrenadeChanged;
    GeneralEventHandler EventInventoryFireBombChanged;
    GeneralEventHandler EventInventoryBottleChanged;
    GeneralEventHandler EventInventoryHealthChanged;
    GeneralEventHandler EventInventoryMindChanged;
    GeneralEventHandler EventInventoryMindDrugChanged;
    GeneralEventHandler EventInventoryFuseChanged;
    GeneralEventHandler EventInventoryFlashLightChanged;

    void CallEventInventoryGunChanged() const { EventInventoryGunChanged.raise(); }
    void CallEventInventoryMeleeChanged() const { EventInventoryMeleeChanged.raise(); }
    void CallEventInventoryGrenadeChanged() const { EventInventoryGrenadeChanged.raise(); }
    void CallEventInventoryFireBombChanged() const { EventInventoryFireBombChanged.raise(); }
    void CallEventInventoryBottleChanged() const { EventInventoryBottleChanged.raise(); }
    void CallEventInventoryHealthChanged() const { EventInventoryHealthChanged.raise(); }
    void CallEventInventoryMindChanged() const { EventInventoryMindChanged.raise(); }
    void CallEventInventoryMindDrugChanged() const { EventInventoryMindDrugChanged.raise(); }
    void CallEventInventoryFuseChanged() const { EventInventoryFuseChanged.raise(); }
    void CallEventInventoryFlashLightChanged() const { EventInventoryFlashLightChanged.raise(); }

    /// All ten, for whoever follows the whole inventory.
    std::array<GeneralEventHandler*, 10> InventoryChangedEvents() {
        return {&EventInventoryGunChanged,     &EventInventoryMeleeChanged,
                &EventInventoryGrenadeChanged, &EventInventoryFireBombChanged,
                &EventInventoryBottleChanged,  &EventInventoryHealthChanged,
                &EventInventoryMindChanged,    &EventInventoryMindDrugChanged,
                &EventInventoryFuseChanged,    &EventInventoryFlashLightChanged};
    }

    // --- The item of one kind left the hands ---

    GeneralEventHandler EventHandsHealthEmpty;
    GeneralEventHandler EventHandsMindEmpty;
    GeneralEventHandler EventHandsGunEmpty;
    GeneralEventHandler EventHandsMeleeEmpty;
    GeneralEventHandler EventHandsGrenadeEmpty;
    GeneralEventHandler EventHandsFireBombEmpty;
    GeneralEventHandler EventHandsBottleEmpty;

    void CallEventHandsHealthEmpty() const { EventHandsHealthEmpty.raise(); }
    void CallEventHandsMindEmpty() const { EventHandsMindEmpty.raise(); }
    void CallEventHandsGunEmpty() const { EventHandsGunEmpty.raise(); }
    void CallEventHandsMeleeEmpty() const { EventHandsMeleeEmpty.raise(); }
    void CallEventHandsGrenadeEmpty() const { EventHandsGrenadeEmpty.raise(); }
    void CallEventHandsFireBombEmpty() const { EventHandsFireBombEmpty.raise(); }
    void CallEventHandsBottleEmpty() const { EventHandsBottleEmpty.raise(); }

    // --- Other events without arguments ---

    GeneralEventHandler EventDeactivateInventoryWeapon;  ///< put everything away before the hands change
    GeneralEventHandler EventAmmoChanged;
    GeneralEventHandler EventMindChanged;
    GeneralEventHandler EventActivateFist;         ///< the hands are empty
    GeneralEventHandler EventDeactivateFist;       ///< an item went into the hands
    GeneralEventHandler EventActivateHpBarSprint;  ///< a sprint starts to drain stamina
    GeneralEventHandler EventDeactivateHpBarSprint;
    GeneralEventHandler EventActivateHpBarOnce;  ///< one effort spends `onceHp` of stamina
    GeneralEventHandler EventDeactivateHpBarOnce;
    GeneralEventHandler EventActivateDetectBar;  ///< detect mode starts
    GeneralEventHandler EventDeactivateDetectBar;
    GeneralEventHandler EventPlayerInput;  ///< a punch started
    GeneralEventHandler EventUpgradeMaxHealth;
    GeneralEventHandler EventUpgradeMaxMind;
    GeneralEventHandler EventUpgradeMaxInventory;
    GeneralEventHandler EventFarmingItem;         ///< the list of items lying nearby was rebuilt
    GeneralEventHandler EventMakeKitHealthSmall;  ///< the kit's making time has passed
    GeneralEventHandler EventMakeKitGrenade;
    GeneralEventHandler EventMakeKitFireBomb;
    GeneralEventHandler EventPlayerChokeEnd;      ///< the player's hold on a zombie ends
    GeneralEventHandler EventPlayerStrangledEnd;  ///< a zombie's hold on the player ends
    GeneralEventHandler EventStrangledEscape;     ///< the player breaks free
    GeneralEventHandler EventChokeEscape;         ///< the player lets go
    GeneralEventHandler EventVaultOn;
    GeneralEventHandler EventDodgeOn;
    GeneralEventHandler EventInventoryFullColor;  ///< something was refused for its weight
    GeneralEventHandler EventDoneItemBroken;      ///< the item in the hands broke

    void CallEventDeactivateInventoryWeapon() const { EventDeactivateInventoryWeapon.raise(); }
    void CallEventAmmoChanged() const { EventAmmoChanged.raise(); }
    void CallEventMindChanged() const { EventMindChanged.raise(); }
    void CallEventActivateFist() const { EventActivateFist.raise(); }
    void CallEventDeactivateFist() const { EventDeactivateFist.raise(); }
    void CallEventActivateHpBarSprint() const { EventActivateHpBarSprint.raise(); }
    void CallEventDeactivateHpBarSprint() const { EventDeactivateHpBarSprint.raise(); }
    void CallEventActivateHpBarOnce() const { EventActivateHpBarOnce.raise(); }
    void CallEventDeactivateHpBarOnce() const { EventDeactivateHpBarOnce.raise(); }
    void CallEventActivateDetectBar() const { EventActivateDetectBar.raise(); }
    void CallEventDeactivateDetectBar() const { EventDeactivateDetectBar.raise(); }
    void CallEventPlayerInput() const { EventPlayerInput.raise(); }
    void CallEventUpgradeMaxHealth() const { EventUpgradeMaxHealth.raise(); }
    void CallEventUpgradeMaxMind() const { EventUpgradeMaxMind.raise(); }
    void CallEventUpgradeMaxInventory() const { EventUpgradeMaxInventory.raise(); }
    void CallEventFarmingItem() const { EventFarmingItem.raise(); }
    void CallEventMakeKitHealthSmall() const { EventMakeKitHealthSmall.raise(); }
    void CallEventMakeKitGrenade() const { EventMakeKitGrenade.raise(); }
    void CallEventMakeKitFireBomb() const { EventMakeKitFireBomb.raise(); }
    void CallEventPlayerChokeEnd() const { EventPlayerChokeEnd.raise(); }
    void CallEventPlayerStrangledEnd() const { EventPlayerStrangledEnd.raise(); }
    void CallEventStrangledEscape() const { EventStrangledEscape.raise(); }
    void CallEventChokeEscape() const { EventChokeEscape.raise(); }
    void CallEventVaultOn() const { EventVaultOn.raise(); }
    void CallEventDodgeOn() const { EventDodgeOn.raise(); }
    void CallEventInventoryFullColor() const { EventInventoryFullColor.raise(); }
    void CallEventDoneItemBroken() const { EventDoneItemBroken.raise(); }

    // --- Events with arguments ---

    AmmoPickupEventHandler EventPickedUpAmmo;
    ResourcePickupEventHandler EventPlayerResourceDeduction;
    ResourcePickupEventHandler EventPickedUpResource;
    PlayerHealthEventHandler EventPlayerHealthDeduction;
    PlayerHealthEventHandler EventPlayerHealthIncrease;
    PlayerMindEventHandler EventPlayerMindDeduction;  ///< the day clock's drain
    PlayerMindEventHandler EventPlayerMindIncrease;
    PlayerMindEventHandler EventPlayerMindDamage;  ///< the fog's harm
    QuickChangeWeaponEventHandler EventQuickChangeGun;
    QuickChangeWeaponEventHandler EventQuickChangeMelee;
    EnemySetPositionEventHandler EventEnemySetPosition;  ///< a blow landed on this zombie
    PunchHitEventHandler EventPunchHit;
    PunchHitApplyForceEventHandler EventPunchHitApplyForce;
    ChokeOnEventHandler EventPlayerMeleeAttack;    ///< a swing starts at this target
    ChokeOnEventHandler EventPlayerChokeLoop;      ///< the player takes hold at this anchor
    ChokeOnEventHandler EventFinishedOn;           ///< a finishing blow starts
    ChokeOnEventHandler EventPlayerStrangledLoop;  ///< a zombie takes hold at this anchor
    ChokeOnEventHandler EventDownAttackOn;         ///< a blow at a fallen zombie starts
    QuickChangeMakeKitCurrentEventHandler EventChangeCurrentMakeKit;  ///< a count was refreshed
    PlayerExperienceEventHandler EventCurrentExperienceIncrease;
    PlayerExperienceEventHandler EventMaxExperienceIncrease;
    PlayerStartHitStateEventHandler EventPlayerStartHitUpper;
    PlayerStartHitStateEventHandler EventPlayerStartHitBody;
    PlayerHitAddForceEventHandler EventPlayerHitAddForce;
    OpenDoorEventHandler EventOpenDoor;
    FxBlurRadialFastEventHandler EventBlurRadialFastFxOn;
    PlayerOnceSoundEventHandler EventPlayerOnceSound;  ///< see PlayerSounds.h

    void CallEventPickedUpAmmo(std::string_view ammoName, int quantity) const {
        EventPickedUpAmmo.raise(ammoName, quantity);
    }
    void CallEventPlayerResourceDeduction(std::string_view resourceName, int quantity) const {
        EventPlayerResourceDeduction.raise(resourceName, quantity);
    }
    void CallEventPickedUpResource(std::string_view resourceName, int quantity) const {
        EventPickedUpResource.raise(resourceName, quantity);
    }
    void CallEventPlayerHealthDeduction(float dmg) const { EventPlayerHealthDeduction.raise(dmg); }
    void CallEventPlayerHealthIncrease(float increase) const { EventPlayerHealthIncrease.raise(increase); }
    void CallEventPlayerMindDeduction(float emptying) const { EventPlayerMindDeduction.raise(emptying); }
    void CallEventPlayerMindIncrease(float time) const { EventPlayerMindIncrease.raise(time); }
    void CallEventPlayerMindDamage(float mpDmg) const { EventPlayerMindDamage.raise(mpDmg); }
    void CallEventQuickChangeGun(int gunNum) const { EventQuickChangeGun.raise(gunNum); }
    void CallEventQuickChangeMelee(int meleeNum) const { EventQuickChangeMelee.raise(meleeNum); }
    void CallEventEnemySetPosition(engine::Ref<engine::Object> enemyPosition) const {
        EventEnemySetPosition.raise(enemyPosition);
    }
    void CallEventPunchHit(engine::Ref<engine::Object> hTransform) const { EventPunchHit.raise(hTransform); }
    void CallEventPunchHitApplyForce(engine::Ref<engine::Object> hTransform) const {
        EventPunchHitApplyForce.raise(hTransform);
    }
    void CallEventPlayerMeleeAttack(engine::Ref<engine::Object> enemyPosition) const {
        EventPlayerMeleeAttack.raise(enemyPosition);
    }
    void CallEventPlayerChokeLoop(engine::Ref<engine::Object> enemyPosition) const {
        EventPlayerChokeLoop.raise(enemyPosition);
    }
    void CallEventFinishedOn(engine::Ref<engine::Object> enemyPosition) const {
        EventFinishedOn.raise(enemyPosition);
    }
    void CallEventPlayerStrangledLoop(engine::Ref<engine::Object> enemyPosition) const {
        EventPlayerStrangledLoop.raise(enemyPosition);
    }
    void CallEventDownAttackOn(engine::Ref<engine::Object> enemyPosition) const {
        EventDownAttackOn.raise(enemyPosition);
    }
    void CallEventChangeCurrentMakeKit(std::string_view resourceName) const {
        EventChangeCurrentMakeKit.raise(resourceName);
    }
    void CallEventCurrentExperienceIncrease(float currentExp) const {
        EventCurrentExperienceIncrease.raise(currentExp);
    }
    void CallEventMaxExperienceIncrease(float maxExp) const { EventMaxExperienceIncrease.raise(maxExp); }
    void CallEventPlayerStartHitUpper(float hitAniNum) const { EventPlayerStartHitUpper.raise(hitAniNum); }
    void CallEventPlayerStartHitBody(float hitAniNum) const { EventPlayerStartHitBody.raise(hitAniNum); }
    void CallEventPlayerHitAddForce(engine::Ref<engine::Object> npcTran, float forceToNpc) const {
        EventPlayerHitAddForce.raise(npcTran, forceToNpc);
    }
    void CallEventOpenDoor(engine::Ref<engine::Object> doorTran, float openDoorStep) const {
        EventOpenDoor.raise(doorTran, openDoorStep);
    }
    void CallEventBlurRadialFastFxOn(float blurRadialVal, float fxOffTime) const {
        EventBlurRadialFastFxOn.raise(blurRadialVal, fxOffTime);
    }
    void CallEventPlayerOnceSound(std::string_view sName) const { EventPlayerOnceSound.raise(sName); }

private:
    void onFirstFrame() override;
};

}  // namespace Tolvane
