/*
 * Deals damage, flinches and blast effects to whatever object a weapon has hit. A zombie's hub and
 * brain are looked up on the root of the part, while its damage intake is looked up on the part
 * itself. Blast gathers the colliders in range, works out the damage for each, and leaves it to
 * the caller's callback to strike or push the target.
 */
#include "game/items/Hits.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "game/enemies/NPC_Master.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/items/destructibles/Destructible_Master.h"

namespace Tolvane {

using namespace engine;

namespace {
constexpr float kFlinchStiffness = 250.0f;
constexpr float kBlastLift = 1.0f;
/// Metres. A person's origin lies on the very surface of their collider, where a line could stop just short.
constexpr float kLineOvershoot = 0.05f;
}  // namespace

Ref<NPC_Master> ZombieOf(Object& part) {
    return part.root().get<NPC_Master>();
}

bool IsArmoured(const Object& part) {
    const auto hitBox = part.get<NPC_TakeDamage>();
    return hitBox && hitBox->isDusty;
}

void BlameFor(Object& part, Object& weapon) {
    if (const auto brain = part.root().get<NPC_StatePattern>()) brain->myAttacker = weapon.root();
}

void DamageDestructible(const Object& target, int damage) {
    if (const auto destructible = target.get<Destructible_Master>())
        destructible->CallEventDeductHealth(damage);
}

Sequence FlinchNextFrame(Ref<Object> part, Vec3 velocity, float blendTime, float force) {
    co_await Component::nextFrame();
    // The frame's wait lets a deadly hit show in `isNpcDead`, and the part itself may be gone by
    // then. A part that still exists must belong to a zombie.
    if (!part || ZombieOf(*part)->isNpcDead) co_return;
    const auto bone = part->get<RagdollBone>();
    const auto ragdoll = bone ? bone->ragdoll() : nullptr;
    if (!ragdoll) co_return;
    ragdoll->blendTime = blendTime;
    // A force of 100 leaves 250 - 100 = 150 for the reaction.
    ragdoll->hitReactionTimeModifier = kFlinchStiffness - force;
    ragdoll->startHitReaction(*bone, velocity);
}

void Blast::ForEachTarget(const std::function<void(const Target&)>& affect) const {
    const Vec3 centre = source.position();
    for (const auto& collider : source.physics().overlap(centre, range)) {
        const Vec3 line = collider->position() - centre;
        // With range 10 and damage 80, an origin 4 m away gives 0.6 * 80 = 48. One at 12 m gives
        // -0.2 * 80, which `abs` turns into 16.
        const float damageToApply = std::abs((1.0f - length(line) / range) * damage);
        source.GameMaster()->CallEventCamShakeFX(damageToApply, shakeSeconds);
        // The line is clear if it meets the target's own collider; meeting another one means
        // cover. If it meets nothing, the target is left out.
        if (const auto hit = source.physics().raycast(centre, line, length(line) + kLineOvershoot)) {
            affect({collider->object(), damageToApply, hit->collider == collider});
        }
    }
}

void Blast::Push(const Object& target) const {
    if (const auto body = target.get<Rigidbody>()) {
        body->addExplosionForce(force, source.position(), range, kBlastLift, ForceMode::Impulse);
    }
}

// `isStrucking` is read from the hub at the root, which all hit boxes of one zombie share. A part
// without a body is neither struck nor pushed.
void Blast::StrikeUnlessReeling(Object& hitBox, std::string_view knockType, int strike) const {
    if (!hitBox.get<Rigidbody>()) return;
    const auto zombie = ZombieOf(hitBox);
    const auto intake = hitBox.get<NPC_TakeDamage>();
    if (zombie && intake && !zombie->isStrucking && !zombie->isNpcDead) {
        intake->ProcessStruckDamage(knockType, strike, attackTypes::GrenadeType);
    }
    Push(hitBox);
}

}  // namespace Tolvane
