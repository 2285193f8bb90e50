/*
 * Turns throw events, contacts and timers into damage, pushes and burning ground. Each explosive
 * hears from the Throwing_Master beside it that it is armed, and later runs a sequence that raises
 * EventExplodeAfter for the visuals and the sound. That event precedes the return to the pool or
 * the destruction, since the listeners read the object's position. The grenade waits for its fuse,
 * the fire bomb and the bottle for a contact with something other than the player. The fire bomb
 * also takes burn zones from the effect pool, and these time their own end.
 */
#include "game/items/throwing/Explosives.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/enemies/NPC_Master.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/items/Item_Info.h"
#include "game/items/destructibles/Destructible_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Throwing_GrenadeExplode);
REGISTER_COMPONENT(Throwing_FireBombExplode);
REGISTER_COMPONENT(Throwing_BrokenExplode);
REGISTER_COMPONENT(Throwing_FireBurnZone);

namespace {

constexpr float kGrenadeShakeSeconds = 0.5f;
constexpr float kDustFlinch = 3.0f;
constexpr float kFireBombShakeSeconds = 0.4f;
constexpr float kFireBombBurnSeconds = 10.0f;
constexpr int kBurnZones = 4;
constexpr int kBurnZoneScatter = 2;  ///< whole metres
constexpr int kShortestZoneSeconds = 12;
constexpr int kLongestZoneSeconds = 13;
constexpr float kZoneFadeSeconds = 5.0f;
constexpr float kBurnTickSeconds = 1.0f;
constexpr float kBurnTickDamage = 1.0f;

bool IsWithPlayer(const Collision& collision) {
    return collision.object().root().hasTag(tags::Player);
}

// Works on one body part, so the blast calls it for each hit box in reach. The state is checked
// again every time, and a zombie that is dead, burning or in isStrucking is left alone.
void Ignite(Object& part, int damage) {
    const auto zombie = ZombieOf(part);
    const auto hitBox = part.get<NPC_TakeDamage>();
    if (!zombie || !hitBox || zombie->isStrucking || zombie->isNpcDead || zombie->isBurning) return;
    hitBox->ProcessBurnDamage(damage, attackTypes::FireType, kFireBombBurnSeconds);
}

}  // namespace

Blast Explosive::MakeBlast(float shakeSeconds) const {
    return {*this, explosionRange, explosionForce, static_cast<float>(get<Item_Info>()->GetItemDamage()),
            shakeSeconds};
}

void Throwing_GrenadeExplode::onEnable() {
    listen(throwingMaster->EventGrenadeExplode, &Throwing_GrenadeExplode::LateExplode);
}

void Throwing_GrenadeExplode::LateExplode() {
    // BombSelf ignores the fuse set in its fields and goes off with a wait of zero.
    start(ExplosionThrowing(object().name() == itemNames::BombSelf ? 0.0f : loadPauseTime));
}

Sequence Throwing_GrenadeExplode::ExplosionThrowing(float tempLoadPauseTime) {
    co_await seconds(tempLoadPauseTime);
    const Blast blast = MakeBlast(kGrenadeShakeSeconds);
    blast.ForEachTarget([&](const Blast::Target& target) { Affect(blast, target); });
    throwingMaster->CallEventExplodeAfter();
    ObjectPooling_Item::instance->InsertItemAllQueue(object());
}

// Picks one outcome per target, and the first match wins. BombDust affects the player alone. Of
// the rest, only the grenade harms zombies, while destructibles and the player are hurt by either.
void Throwing_GrenadeExplode::Affect(const Blast& blast, const Blast::Target& target) const {
    const auto playerMaster = target.object.get<Player_Master>();
    if (object().name() == itemNames::BombDust) {
        if (!playerMaster) return;
        playerMaster->CallEventPlayerStartHitUpper(kDustFlinch);
        playerMaster->CallEventPlayerHealthDeduction(target.damage);
        return;
    }
    const bool isGrenade = object().name() == itemNames::Grenade;
    if (ZombieOf(target.object)) {
        // A zombie that is not to be struck still ends in this branch, so it never falls through
        // to the push at the bottom.
        if (isGrenade && target.object.hasTag(tags::HitBox)) StrikeHitBox(blast, target);
    } else if (target.object.get<Destructible_Master>()) {
        // Uses the item's own figure instead of `target.damage`, which belongs to the single
        // target.
        DamageDestructible(target.object, get<Item_Info>()->GetItemInfoDamage());
    } else if (playerMaster) {
        playerMaster->CallEventPlayerHealthDeduction(target.damage);
        (isGrenade ? playerMaster->EventPlayerStartHitUpper : playerMaster->EventPlayerStartHitBody)
            .raise(blast.RandomFlinch());
    } else if (!target.isInClearLine) {
        blast.Push(target.object);
    }
}

// Damages the part while its zombie lives and pushes it in either case, so a corpse is thrown
// about too. A part without a Rigidbody gets neither. The caller must have checked ZombieOf(),
// whose result is used here without a test. The damage loses its fraction: 37.8 counts as 37.
void Throwing_GrenadeExplode::StrikeHitBox(const Blast& blast, const Blast::Target& target) const {
    if (!target.object.get<Rigidbody>()) return;
    const auto hitBox = target.object.get<NPC_TakeDamage>();
    if (hitBox && !ZombieOf(target.object)->isNpcDead) {
        hitBox->ProcessStruckDamage(get<Item_Master>()->KnockType, static_cast<int>(target.damage),
                                    attackTypes::GrenadeType);
    }
    blast.Push(target.object);
}

void Throwing_FireBombExplode::onEnable() {
    listen(throwingMaster->EventFireBombExplode, &Throwing_FireBombExplode::CheckExplode);
}

void Throwing_FireBombExplode::onCollisionEnter(const Collision& collision) {
    if (!isCanExplode || IsWithPlayer(collision)) return;
    // The bomb stays armed, so a second contact before the next frame comes here again. Stopping
    // the waiting sequence leaves a single burst.
    stopAllSequences();
    start(ExplosionFast());
}

Sequence Throwing_FireBombExplode::ExplosionFast() {
    co_await nextFrame();
    object().setParent(nullptr);
    // Switched off before the blast, because a new contact in the frame before destruction would
    // restart the sequence and burst the bomb twice.
    get<Collider>()->setEnabled(false);
    const Blast blast = MakeBlast(kFireBombShakeSeconds);
    blast.ForEachTarget([&](const Blast::Target& target) {
        if (const auto playerMaster = target.object.get<Player_Master>()) {
            playerMaster->CallEventPlayerHealthDeduction(target.damage);
            return;
        }
        if (target.object.hasTag(tags::HitBox) && target.object.get<Rigidbody>()) {
            Ignite(target.object, static_cast<int>(target.damage));
        }
        // Reached by everything but the player, whether or not it could be set alight.
        blast.Push(target.object);
    });
    throwingMaster->CallEventExplodeAfter();
    BurnZoneEnable();
    co_await nextFrame();
    // Armed for good and without its collider, it is of no use to the pool.
    object().destroy();
}

void Throwing_FireBombExplode::BurnZoneEnable() {
    for (int zone = 0; zone < kBurnZones; ++zone) ObjectPooling_Effect::Show(burnZoneGo, CheckRanPos());
}

// Shifts x and z separately and keeps the height, so zones can overlap or even share a spot.
Vec3 Throwing_FireBombExplode::CheckRanPos() {
    const auto offset = [this] {
        return static_cast<float>(random().range(-kBurnZoneScatter, kBurnZoneScatter));
    };
    return position() + Vec3{offset(), 0.0f, offset()};
}

void Throwing_BrokenExplode::onEnable() {
    listen(throwingMaster->EventBrokenExplode, &Throwing_BrokenExplode::CheckBroken);
}

void Throwing_BrokenExplode::onCollisionEnter(const Collision& collision) {
    if (!throwingMaster->isCanBroken || IsWithPlayer(collision)) return;
    Object& part = collision.object();
    if (const auto brain = part.root().get<NPC_StatePattern>(); brain && part.hasTag(tags::HitBox)) {
        brain->NpcDizzy();
        BlameFor(part, object());
    }
    // Several contacts may arrive before the bottle breaks. Each can daze the zombie it touches,
    // but the handle lets only the first start the break.
    if (!breaking) breaking = start(BrokenFast());
}

Sequence Throwing_BrokenExplode::BrokenFast() {
    co_await nextFrame();
    // Cleared before the bottle goes back to the pool; otherwise its next copy in play would break
    // on a touch before being thrown.
    throwingMaster->isCanBroken = false;
    throwingMaster->CallEventExplodeAfter();
    ObjectPooling_Item::instance->InsertItemAllQueue(object());
}

// The wait comes before the tick, so the first harm falls about a second after the zone is
// switched on. The loop has no end of its own and relies on onDisable to stop it.
Sequence Throwing_FireBurnZone::CoruThrowingFireBurnZone() {
    co_await nextFrame();
    for (;;) {
        co_await seconds(kBurnTickSeconds);
        Distraction();
    }
}

// Goes through colliders, not characters, and the tags decide which of them count. The layer mask
// has to include the player's layer as well as the zombies', or the zone cannot hurt the player.
void Throwing_FireBurnZone::Distraction() {
    for (const auto& collider : physics().overlap(position(), burnRange, applicableNPCLayer)) {
        Object& victim = collider->object();
        if (const auto zombie = ZombieOf(victim); zombie && victim.hasTag(tags::Enemy)) ++zombie->timeToBurn;
        if (victim.hasTag(tags::Player))
            OnPlayer<Player_Master>()->CallEventPlayerHealthDeduction(kBurnTickDamage);
    }
}

Sequence Throwing_FireBurnZone::ExplosionFast() {
    burningTime = static_cast<float>(random().range(kShortestZoneSeconds, kLongestZoneSeconds + 1));
    // With 12 seconds drawn, the sound starts to fade after 12 - 5 = 7 and the zone is gone at 12.
    stopSoundTime = burningTime - kZoneFadeSeconds;
    // Raised as the fire starts, not as it ends, so the effect and sound of the outbreak come
    // first.
    throwingMaster->CallEventExplodeAfter();
    co_await seconds(stopSoundTime);
    start(StopBurnSound());
    co_await seconds(kZoneFadeSeconds);
    // A zone burns only once; the pool makes new ones.
    object().destroy();
}

// Each frame removes a share of what is left: at 0.02 seconds a frame, 1.0 becomes 0.98 and then
// 0.9604. After five seconds less than one percent remains, but not zero, so it is the zone's
// destruction that normally ends the loop.
Sequence Throwing_FireBurnZone::StopBurnSound() {
    const auto burnSound = object().find<AudioSource>("FireBurnSound");
    while (burnSound->volume > 0.0f) {
        burnSound->volume = Lerp(burnSound->volume, 0.0f, deltaTime());
        co_await nextFrame();
    }
}

}  // namespace Tolvane
