#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Collider;

/// Gives the scene its navigation mesh; a scene has at most one. The mesh is baked when this is switched on,
/// before the game's components run, from every solid, active collider of the scene that has neither a
/// Rigidbody nor a NavMeshObstacle. Lengths are metres.
///
///     NavMeshSurface: {layers: [Default]}
class NavMeshSurface : public Component {
public:
    LayerMask layers = LayerMask::all();
    float agentRadius = 0.3f;  ///< a passage must be some 0.3 wider than twice this
    float agentHeight = 1.8f;
    float stepHeight = 0.3f;
    float maxSlope = 40.0f;  ///< degrees
    /// Nothing further than this above the object is walkable, which keeps agents off tables and roofs.
    float highestGround = 0.5f;
    FIELDS(layers, agentRadius, agentHeight, stepHeight, maxSlope, highestGround)

    /// Bakes the mesh anew from the colliders as they are now. Agents keep their destinations.
    void rebuild();

private:
    void onEnable() override;
    void onDisable() override;
};

/// For what comes, goes or moves: props and doors. The solid colliders on this object and below it cut
/// holes into the mesh for as long as they are switched on, wherever they are.
///
///     NavMeshObstacle: {}
class NavMeshObstacle : public Component {
public:
    bool isDoor = false;   ///< a player can open it; see Doors
    bool isLoose = false;  ///< a player can push it aside; see Loose
    FIELDS(isDoor, isLoose)

private:
    friend class Navigation;

    struct Part {
        std::uint64_t id;
        Ref<Collider> collider;
    };

    void onEnable() override;
    void onDisable() override;

    std::vector<Part> parts_;
};

}  // namespace engine
