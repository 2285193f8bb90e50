#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Stopwatch.h"
#include "engine/scene/System.h"

namespace engine {

class Crowd;
class NavMesh;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

/// The shortest way over the mesh.
struct Path {
    std::vector<Vec3> corners;  ///< both ends included
    bool complete = false;      ///< otherwise it ends as near to the goal as one can get
};

/// How a path treats the obstacles marked `isDoor`.
enum class Doors : std::uint8_t { AsTheyAre, Open };
/// How a path treats the obstacles marked `isLoose`.
enum class Loose : std::uint8_t { InTheWay, PushedAside };

/// The scene's navigation mesh (see NavMeshSurface) and the agents that walk on it.
class Navigation : public System {
public:
    explicit Navigation(World& world);
    ~Navigation() override;

    /// The point of the mesh nearest to `point`, if there is one within `maxDistance` metres.
    std::optional<Vec3> samplePosition(Vec3 point, float maxDistance, Doors doors = Doors::AsTheyAre,
                                       Loose loose = Loose::InTheWay);
    /// Between the points of the mesh nearest to the two given; nothing if either is far from it.
    std::optional<Path> findPath(Vec3 from, Vec3 to, Doors doors = Doors::AsTheyAre,
                                 Loose loose = Loose::InTheWay);

    /// Wall-clock seconds spent in Recast and Detour since the start, for benchmarks.
    double librarySeconds() const { return libraryTime_.seconds(); }

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    friend class NavMeshSurface;

    void animate() override;

    void useSurface(Ref<NavMeshSurface> surface);
    std::unique_ptr<NavMesh> bake();
    bool carve(NavMesh& mesh, Doors doors, Loose loose);
    /// The mesh as it is, or one carved for a walker who treats doors and loose bodies so.
    const NavMesh& meshFor(Doors doors, Loose loose);
    /// Carves what has changed and sends the agents round it.
    void updateMesh();
    /// With the latest obstacles carved. Null in a scene without a surface.
    Crowd* crowd();

    Stopwatch libraryTime_;
    Ref<NavMeshSurface> surface_;
    std::vector<Volume> solids_;  ///< what the mesh is baked from
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavMesh> meshForWalkers_;  ///< with some obstacles left out; baked when first asked for
    std::unique_ptr<Crowd> crowd_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::uint64_t obstaclePartsSeen_ = 0;
    bool obstaclesSwitched_ = false;
};

}  // namespace engine
