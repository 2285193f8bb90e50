#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/GameComponent.h"
#include "game/core/HubEvent.h"

namespace engine {
class EdgePointer;
}
namespace Kestrune {
class StateManager;
}

namespace Tolvane {

class NPC_StatePattern;
class Player_Master;

/// The event hub and shared condition of one zombie, on its root object.
///
/// The two holds are named from the zombie's side: it chokes the player and is strangled by them.
/// "Dusted" means enraged, and "dusty" means covered with rock armour.
class NPC_Master : public GameComponent {
public:
    /// The keys of the rock-armour pool.
    static constexpr std::array<std::string_view, 6> dustyNames{"Rock1B", "Rock1C", "Rock1D",
                                                                "Rock1E", "Rock6B", "Rock6C"};

    // --- What kind of zombie it is ---

    std::string npcName;  ///< becomes the object's name, and picks the score card's counter
    bool isCanBurn = false;
    bool isCanFreeze = false;
    bool isCanDusty = false;  ///< its hit boxes may grow rock armour
    bool hasDuster = false;   ///< always enraged

    // --- Its condition ---

    bool isSpawn = false;      ///< between its rising and its death
    bool isNpcDead = false;    ///< never cleared
    bool isStrucking = false;  ///< just hit: blows and blasts leave it alone
    bool isCanStrangled = false;
    bool isStrangling = false;  ///< held by the player
    bool isChoke = false;       ///< holding the player
    bool isDusted = false;
    bool isHealthLow = false;
    bool isDizzy = false;  ///< stunned by a bottle: it takes tenfold damage
    bool isDashing = false;
    bool isKnockDowning = false;
    bool isKnockUping = false;
    bool isBurning = false;
    bool isFreezed = false;
    bool isEmotion = false;
    bool isNpcHeadLook = false;  ///< the current state wants the head turned to the target
    bool isMyPursue = false;     ///< counted among the game's pursuers
    float timeToBurn = 0.0f;     ///< checks spent in a fire zone
    float timeToFlashed = 0.0f;  ///< checks spent in the flashlight's beam

    engine::Ref<NPC_StatePattern> npc;
    engine::Ref<Player_Master> playerMaster;
    engine::Ref<Kestrune::StateManager> states;
    engine::Ref<engine::Object> playerTransform;  ///< who last took hold of it or finished it
    engine::Ref<engine::Object> camTrans;

    FIELDS(npcName, isCanBurn, isCanFreeze, isCanDusty, hasDuster, isSpawn, isNpcDead, isStrucking,
           isCanStrangled, isStrangling, isChoke, isDusted, isHealthLow, isDizzy, isDashing, isKnockDowning,
           isKnockUping, isBurning, isFreezed, isEmotion, isNpcHeadLook, isMyPursue, timeToBurn,
           timeToFlashed, npc, playerMaster, states, playerTransform, camTrans)

    // --- Life and health ---

    engine::Event<> EventNpcSpawnOn;
    engine::Event<> EventNpcDie;
    void CallEventNpcSpawnOn();
    void CallEventNpcDie();

    HUB_EVENT(EventNpcDeductHealth, int, std::string_view);  ///< the amount and one of attackTypes
    HUB_EVENT(EventNpcIncreaseHealth, int, std::string_view);
    HUB_EVENT(EventNpcLowHealth);
    HUB_EVENT(EventNpcHealthRecovered);
    HUB_EVENT(EventNpcHeadShot);  ///< the lucky head hit that drops resources

    // --- What it does ---

    HUB_EVENT(EventNpcIdleAnim);
    HUB_EVENT(EventNpcWalkAnim);
    HUB_EVENT(EventNpcRunAnim);
    HUB_EVENT(EventNpcSenseAnim);
    HUB_EVENT(EventNpcEmotionAnim);
    HUB_EVENT(EventNpcMeleeAttack);
    HUB_EVENT(EventNpcRangeAttackAnim);
    HUB_EVENT(EventNpcGrenadeAttackAnim);
    HUB_EVENT(EventNpcSelfExplodeAnim);
    HUB_EVENT(EventNpcDashStartAnim);
    HUB_EVENT(EventNpcDashLoopAnim);
    HUB_EVENT(EventNpcDashEndAnim);
    HUB_EVENT(EventNpcChokeOn);
    HUB_EVENT(EventNpcChokeLoopAnim);
    HUB_EVENT(EventNpcChokeEnd);
    HUB_EVENT(EventNpcShowCenteredTracking);  ///< it hit the player, who is shown from where

    // --- What happens to it ---

    HUB_EVENT(EventNpcStruckOn);
    HUB_EVENT(EventNpcStruckUpperAnim);
    HUB_EVENT(EventNpcStruckBodyAnim);
    HUB_EVENT(EventNpcRecoveredAnim);
    HUB_EVENT(EventNpcKnockDownAnim);
    HUB_EVENT(EventNpcKnockUpAnim);
    HUB_EVENT(EventNpcDizzyAnim);
    HUB_EVENT(EventNpcStrangledLoopAnim);
    HUB_EVENT(EventNpcStrangledEnd);
    HUB_EVENT(EventNpcBurnOn);
    HUB_EVENT(EventNpcBurnLoopAnim);
    HUB_EVENT(EventNpcBurnEnd);
    HUB_EVENT(EventNpcFreezeOn);
    HUB_EVENT(EventNpcFreezeEnd);
    HUB_EVENT(EventNpcDoneOn);
    HUB_EVENT(EventNpcDoneLoopAnim);

    // --- Declared, but neither raised nor handled ---

    HUB_EVENT(EventNpcStrangledOn);
    HUB_EVENT(EventNpcFreezeLoopAnim);
    HUB_EVENT(EventNpcDoneHealth, int, std::string_view);
    HUB_EVENT(EventNPCRelationsChange);

    // --- Its voice ---

    engine::Event<std::string_view> EventNpcChangeSound;
    /// One of npcVoices. Dropped unless the player is near.
    void CallEventNpcChangeSound(std::string_view npcSound) const;

private:
    void onEnable() override;
    void onFirstFrame() override;
    void SetInitialReferences();
    void ShowWaypointIndicator();
    engine::Sequence CoruWaypointIndicator();

    engine::Ref<engine::EdgePointer> waypointIndicator;
};

/// Base of the components of a zombie, on its root or on one of its bones.
class NpcComponent : public GameComponent {
public:
    engine::Ref<NPC_Master> npcMaster;

protected:
    void onCreate() override { npcMaster = object().getInParents<NPC_Master>(); }
};

}  // namespace Tolvane
