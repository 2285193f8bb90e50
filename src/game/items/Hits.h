#pragma once

#include <functional>

#include "game/core/GameComponent.h"

// What shots, blows and blasts have in common.

namespace Tolvane {

class NPC_Master;

/// The hub of the zombie that `part` belongs to, if any.
engine::Ref<NPC_Master> ZombieOf(engine::Object& part);
/// Whether `part` is a hit box under rock armour.
bool IsArmoured(const engine::Object& part);
/// Makes the root of `weapon` the attacker of the zombie that `part` belongs to.
void BlameFor(engine::Object& part, engine::Object& weapon);
/// Damages `target` if it is a destructible object.
void DamageDestructible(const engine::Object& target, int damage);

/// Knocks a hit box of a zombie aside in the next frame, unless the hit has killed it. `force` is the
/// weapon's `forceToApply`: the higher, the slacker the body.
engine::Sequence FlinchNextFrame(engine::Ref<engine::Object> part, engine::Vec3 velocity, float blendTime,
                                 float force);

/// One explosion, centred on a component's object.
struct Blast {
    struct Target {
        engine::Object& object;
        /// Falls to 0 at `range`, and rises again for a large collider whose origin lies beyond.
        float damage;
        bool isInClearLine;
    };

    const GameComponent& source;
    float range;   ///< metres
    float force;   ///< newton seconds at the centre
    float damage;  ///< at the centre
    float shakeSeconds;

    /// Shakes the camera once for each collider in range, and passes on those towards whose origin a line
    /// meets anything.
    void ForEachTarget(const std::function<void(const Target&)>& affect) const;
    /// Pushes the body on that very object, if there is one.
    void Push(const engine::Object& target) const;
    /// Strikes a hit box unless its zombie is dead or still reeling, and pushes it in any case.
    void StrikeUnlessReeling(engine::Object& hitBox, std::string_view knockType, int strike) const;
    /// One of the player's three hit reactions.
    float RandomFlinch() const { return static_cast<float>(source.random().range(1, 4)); }
};

}  // namespace Tolvane
