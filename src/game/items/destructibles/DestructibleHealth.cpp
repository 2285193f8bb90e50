/*
 * Wears a breakable object down through its hub. Crashes, hitters and the slow burn raise
 * EventDeductHealth; Destructible_Health subtracts the amount and answers with EventHealthLow and
 * finally EventDestroyMe. Those two switch the warning effects and the burn on and off.
 */
#include "game/items/destructibles/DestructibleHealth.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Destructible_Master);
REGISTER_COMPONENT(Destructible_Health);
REGISTER_COMPONENT(Destructible_TakeDamage);
REGISTER_COMPONENT(Destructible_CollisionDetection);
REGISTER_COMPONENT(Destructible_LowHealthEffect);
REGISTER_COMPONENT(Destructible_Degenerate);

void Destructible_Health::onCreate() {
    DestructibleComponent::onCreate();
    fullHealth = health;
}

void Destructible_Health::onEnable() {
    // Health is refilled after an explosion, not after a plain switch-off. An object switched off
    // at 60 of 100 comes back with 60, and its low mark drops to 30.
    if (std::exchange(isExploding, false)) health = fullHealth;
    startingHealth = health;
    listen(destructibleMaster->EventDeductHealth, &Destructible_Health::DeductHealth);
}

void Destructible_Health::DeductHealth(int healthToDeduct) {
    health -= healthToDeduct;
    CheckIfHealthLow();
    // Setting the flag before the call keeps a further deduction from raising EventDestroyMe
    // twice.
    if (health <= 0 && !std::exchange(isExploding, true)) destructibleMaster->CallEventDestroyMe();
}

void Destructible_Health::CheckIfHealthLow() {
    if (health <= startingHealth / 2) destructibleMaster->CallEventHealthLow();
}

void Destructible_CollisionDetection::onCollisionEnter(const Collision& collision) {
    const auto isFast = [this](Ref<Rigidbody> body) {
        return body && length(body->velocity()) > thresholdSpeed;
    };
    const auto other = collision.object().get<Rigidbody>();
    // A body that is not both fast and heavy hands the question to this object's own body. By
    // default 80 kg at 7 m/s costs 80 health, while 40 kg costs nothing unless this object itself
    // moves faster than 6 m/s.
    const auto crashing = isFast(other) && other->mass > thresholdMass ? other : get<Rigidbody>();
    if (isFast(crashing)) destructibleMaster->CallEventDeductHealth(static_cast<int>(crashing->mass));
}

void Destructible_LowHealthEffect::onEnable() {
    listen(destructibleMaster->EventHealthLow, [this] { ShowEffects(true); });
    listen(destructibleMaster->EventDestroyMe, [this] { ShowEffects(false); });
}

void Destructible_LowHealthEffect::ShowEffects(bool shown) {
    for (const auto& effect : lowHealthEffectGO) Show(effect, shown);
}

void Destructible_Degenerate::onEnable() {
    listen(destructibleMaster->EventHealthLow, [this] { isHealthLow = true; });
    listen(destructibleMaster->EventDestroyMe, [this] { isHealthLow = false; });
}

void Destructible_Degenerate::CheckIfHealthShouldDegenerate() {
    if (!isHealthLow || time().now <= nextDegenTime) return;
    nextDegenTime = time().now + degenRate;
    destructibleMaster->CallEventDeductHealth(healthLoss);
}

}  // namespace Tolvane
