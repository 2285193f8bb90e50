#pragma once

#include "game/player/PlayerComponent.h"

namespace Kestrune {

/// Keeps the player's body above the floor and out of walls and furniture where its collider cannot: in a
/// vault it has none, a hold puts it wherever the zombie says, and a crowd's limbs press harder than any
/// wall. Nor do those limbs lift it: it rises only onto what is solid.
class PlayerConfinement : public Tolvane::PlayerComponent {
public:
    engine::LayerMask solidMask;
    engine::LayerMask crowdMask;  ///< the zombies' bodies and limbs
    FIELDS(solidMask, crowdMask)

    /// Puts the body there, or as near as the walls on the straight way allow.
    void MoveTowards(engine::Vec3 place) const;

private:
    void onFirstFrame() override { start(CoruCheckSteps()); }
    void onStep() override { beforeStep = position(); }

    engine::Sequence CoruCheckSteps();
    engine::Vec3 StopAtWalls(engine::Vec3 from, engine::Vec3 to) const;
    engine::Vec3 StopAtFloor(engine::Vec3 place) const;
    engine::Vec3 StayOffCrowd(engine::Vec3 place) const;

    engine::Vec3 beforeStep = engine::kZero;
};

}  // namespace Kestrune
