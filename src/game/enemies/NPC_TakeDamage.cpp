/*
 * Takes the hits that land on one part of a zombie and turns them into lost health, a reaction,
 * burning, freezing or a hold. The object's name decides whether this part is the head, can wear a
 * rock and makes a sound on the ground. A struck hit is deducted through npcMaster first, and a
 * reaction is chosen only if the zombie survives it. A rock keeps its own tally, so damage to it
 * leaves the zombie's health alone.
 */
#include "game/enemies/NPC_TakeDamage.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NpcNames.h"
#include "game/enemies/body/NPC_Appearance.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/PlayerSounds.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"
#include "game/progress/GameManager_QuestInfo.h"

namespace Tolvane {

REGISTER_COMPONENT(NPC_TakeDamage);

namespace {

constexpr int kHeadMultiplier = 2;
constexpr int kHeadDropOdds = 10;
constexpr int kWeakestArmour = 50;
constexpr int kStrongestArmour = 99;
constexpr float kArmourMassFactor = 2.0f;

/// From `firstDay` on, one hit box in `odds` grows a rock.
struct ArmourOdds {
    int firstDay;
    int odds;
};
// Latest day first, because RollArmour stops at the first row that has been reached. Day 38 passes
// over 46 and 41 and stops at 36, so one box in 6 grows a rock.
constexpr ArmourOdds kArmourOdds[] = {{46, 2}, {41, 4}, {36, 6}, {31, 8}, {26, 10}, {21, 12}};
// Must not be 0, the one roll that grows a rock.
constexpr int kNoArmourYet = 1000;

/// How a rock sits on a bone, which runs down its own -x.
struct ArmourFit {
    std::string_view bone;
    float dustyPosX;
    engine::Vec3 scale;
};
constexpr ArmourFit kArmourFits[] = {
    {npcBones::Pelvis, -0.2f, {0.4f, 0.3f, 0.4f}},
    {npcBones::LeftThigh, -0.25f, {0.4f, 0.25f, 0.25f}},
    {npcBones::RightThigh, -0.25f, {0.4f, 0.25f, 0.25f}},
    {npcBones::LeftCalf, -0.25f, {0.3f, 0.2f, 0.2f}},
    {npcBones::RightCalf, -0.25f, {0.3f, 0.2f, 0.2f}},
    {npcBones::Spine2, -0.06f, {0.4f, 0.3f, 0.4f}},
    {npcBones::LeftUpperArm, -0.06f, {0.3f, 0.15f, 0.15f}},
    {npcBones::RightUpperArm, -0.06f, {0.3f, 0.15f, 0.15f}},
    {npcBones::LeftForearm, -0.15f, {0.3f, 0.12f, 0.12f}},
    {npcBones::RightForearm, -0.15f, {0.3f, 0.12f, 0.12f}},
    {npcBones::Head, -0.1f, {0.25f, 0.3f, 0.2f}},
};

/// Null for the root, which has no hit box to cover.
const ArmourFit* FitFor(std::string_view bone) {
    const auto* const fit = std::ranges::find(kArmourFits, bone, &ArmourFit::bone);
    return fit == std::end(kArmourFits) ? nullptr : fit;
}

}  // namespace

// The upper bound of the draw is exclusive, hence the + 1: a rock starts with 50 to 99 health.
void NPC_TakeDamage::onEnable() {
    isHeadShot = object().name() == npcBones::Head;
    if (isHeadShot) damageMultiplier = kHeadMultiplier;
    isNpcHitOnGround = isHeadShot || object().name() == npcBones::Pelvis;
    dustyHealth = random().range(kWeakestArmour, kStrongestArmour + 1);
}

void NPC_TakeDamage::onFirstFrame() {
    if (!npcMaster->isCanDusty || !FitFor(object().name())) return;
    dustyRanNum = RollArmour();
    after(nextFrame(), [this] {
        if (dustyRanNum == 0) GrowArmour();
    });
}

int NPC_TakeDamage::RollArmour() const {
    for (const auto [firstDay, odds] : kArmourOdds) {
        if (GameManager_TodayDate::_instance->todayDate >= firstDay) return random().range(0, odds);
    }
    return kNoArmourYet;
}

// Relies on onFirstFrame having found a fit for this name, since the pointer is dereferenced
// unchecked.
void NPC_TakeDamage::GrowArmour() {
    const ArmourFit& fit = *FitFor(object().name());
    myDusty = ObjectPooling_Enemy::instance->GetDustyAllQueue(random().pick(NPC_Master::dustyNames));
    myDusty->setParent(object());
    myDusty->setLocalPose({fit.dustyPosX, 0.0f, 0.0f}, engine::kNoRotation);
    const float girth = isHeadShot ? 1.0f : npcMaster->get<NPC_Appearance>()->armourGirth;
    // Girth thickens the rock across the bone and leaves its length alone: at 1.5, the Spine2
    // scale of 0.4, 0.3, 0.4 becomes 0.4, 0.45, 0.6.
    myDusty->setLocalScale(fit.scale * engine::Vec3(1.0f, girth, girth));
    // ProcessDustyDamage divides by the same factor when the rock comes off, so the two must stay
    // paired.
    get<engine::Rigidbody>()->mass *= kArmourMassFactor;
    isDusty = true;
}

void NPC_TakeDamage::ProcessDustyDamage(int damage) {
    if (npcMaster->isNpcDead) return;
    dustyHealth -= damage;
    // Exactly 0 already breaks the rock: 60 health is gone after two hits of 30. Later hits still
    // lower the tally but stop here, as myDusty was emptied, so the rock is returned and the mass
    // restored only once.
    if (dustyHealth > 0 || !myDusty) return;
    isDusty = false;
    ObjectPooling_Enemy::instance->InsertDustyAllQueue(std::exchange(myDusty, nullptr));
    get<engine::Rigidbody>()->mass /= kArmourMassFactor;
}

void NPC_TakeDamage::ProcessStruckDamage(std::string_view knockType, int damage, std::string_view atkType) {
    if (npcMaster->isNpcDead) return;
    CheckHeadShot(atkType);
    npcMaster->CallEventNpcDeductHealth(damage * damageMultiplier, atkType);
    // Stored before React, because RecoverFromStruckState reads it to tell a fall from a lighter
    // hit.
    npcMaster->npc->knockTypeStr = knockType;
    // Death is tested again because the deduction above may just have killed it.
    if (npcMaster->isNpcDead || (npcMaster->isBurning && npcMaster->isFreezed)) return;
    npcMaster->CallEventNpcStruckOn();
    React(knockType);
}

// While isSprint is set, a head hit neither counts nor bursts, though its doubled damage still
// applies. Otherwise each gun hit counts for the quest, and one head hit in ten, by whatever
// weapon, sets off the event and the sound.
void NPC_TakeDamage::CheckHeadShot(std::string_view atkType) {
    if (!isHeadShot || npcMaster->states->isSprint) return;
    if (atkType == attackTypes::GunType) ++OnGameManager<GameManager_QuestInfo>()->headshotQuestCurrent;
    if (random().range(0, kHeadDropOdds) == 0) {
        npcMaster->CallEventNpcHeadShot();
        npcMaster->playerMaster->CallEventPlayerOnceSound(playerSounds::EnemyHeadShotSound);
    }
}

// The order of the branches matters. A busy zombie only flinches with its upper body, even from a
// knock-down. One that keeps its footing takes each blow a step milder: with hasNpcNotDown, a
// KnockBack moves the upper body and a KnockDown the whole body, without a fall.
void NPC_TakeDamage::React(std::string_view knockType) {
    NPC_Master& hub = *npcMaster;
    NPC_StatePattern& npc = *hub.npc;
    const bool isBusy = hub.isDashing || hub.isBurning || hub.isStrangling || hub.isFreezed;
    const bool keepsFooting = npc.hasNpcNotDown || (npc.hasNpcKnockBack && npc.isNPCAttacking);

    if (isBusy || knockType == knockTypes::KnockUpper ||
        (knockType == knockTypes::KnockBack && keepsFooting)) {
        hub.CallEventNpcStruckUpperAnim();
    } else if (knockType == knockTypes::KnockDown && !keepsFooting) {
        hub.CallEventNpcKnockDownAnim();
        // Has to follow the event: only a brain already in knockDownState gets the three seconds
        // of lying, any other gets the ordinary recovery.
        npc.RecoverFromStruckState();
    } else if (knockType == knockTypes::KnockBack || knockType == knockTypes::KnockDown) {
        hub.CallEventNpcStruckBodyAnim();
    } else {
        npc.RecoverFromStruckState();  // there is no reaction to wait for
    }
}

// Unlike a struck hit, this ignores damageMultiplier, so a burn on the head costs no more than
// elsewhere. A frozen zombie loses the health but does not catch fire.
void NPC_TakeDamage::ProcessBurnDamage(int damage, std::string_view atkType, float burnTime) {
    if (npcMaster->isNpcDead) return;
    npcMaster->CallEventNpcDeductHealth(damage, atkType);
    if (npcMaster->isCanBurn && !npcMaster->isFreezed) npcMaster->npc->StartActivateBodyBurn(burnTime);
}

// The mirror of burning: a zombie already on fire takes the damage without freezing.
void NPC_TakeDamage::ProcessFreezeDamage(int damage, std::string_view atkType, float freezeTime) {
    if (npcMaster->isNpcDead) return;
    npcMaster->CallEventNpcDeductHealth(damage, atkType);
    if (npcMaster->isCanFreeze && !npcMaster->isBurning) npcMaster->npc->StartActivateBodyFreeze(freezeTime);
}

void NPC_TakeDamage::ProcessStrangled(engine::Ref<engine::Object> playerTrans) {
    if (npcMaster->isNpcDead) return;
    // From here on React treats it as busy, so hits during the hold cannot knock it down.
    npcMaster->isStrangling = true;
    playerTrans->get<Player_Master>()->CallEventPlayerChokeLoop(npcMaster->npc->npcStrangledPos);
    npcMaster->CallEventNpcStrangledLoopAnim();
    npcMaster->playerTransform = playerTrans;
}

void NPC_TakeDamage::ProcessDone(engine::Ref<engine::Object> doneTrans) {
    if (npcMaster->isNpcDead) return;
    npcMaster->CallEventNpcDoneOn();
    npcMaster->playerTransform = doneTrans;
}

void NPC_TakeDamage::onTriggerEnter(engine::Collider& other) {
    CheckHitGround(other.object());
}

void NPC_TakeDamage::onCollisionEnter(const engine::Collision& collision) {
    CheckHitGround(collision.object());
}

void NPC_TakeDamage::CheckHitGround(const engine::Object& other) {
    // Only the head and pelvis boxes pass, and only for a corpse or during the seconds of lying
    // that set isKnockDowning, so ordinary contact with the ground stays silent.
    if (isNpcHitOnGround && (npcMaster->isNpcDead || npcMaster->isKnockDowning) && other.hasTag(groundStr)) {
        npcMaster->CallEventNpcChangeSound(npcVoices::HitGround);
    }
}

}  // namespace Tolvane
