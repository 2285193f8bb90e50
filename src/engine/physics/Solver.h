#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/SolverBody.h"

namespace engine {

class Stopwatch;
class TouchReporter;

/// Moves the dynamic bodies. Bullet's world holds just those and the solid colliders next to them, and each
/// step begins by bringing it in line with the scene; walls and hit boxes elsewhere cost it nothing. Private
/// to this folder.
class Solver {
public:
    Solver(ColliderIndex& colliders, Stopwatch& libraryTime);
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    /// Runs no game code: contacts are only handed to `touches`.
    void step(TouchReporter& touches);

private:
    class BulletWorld;
    class Obstacle;

    struct Member {
        Rigidbody* owner;
        std::unique_ptr<SolverBody> body;  ///< while dynamic
    };

    void matchBodies();
    void dropBody(Member& member);
    void matchJoints();
    void matchObstacles();
    void admitObstacle(const ColliderEntry& entry);
    void collectContacts(TouchReporter& touches);
    void stopTunnelling(SolverBody& body, TouchReporter& touches);

    ColliderIndex& colliders_;
    Stopwatch& libraryTime_;
    std::unique_ptr<BulletWorld> world_;
    std::vector<Member> members_;
    std::vector<SolverBody*> dynamic_;                              ///< of this step, ancestors first
    std::map<std::uint64_t, std::unique_ptr<Obstacle>> obstacles_;  ///< by serial
};

}  // namespace engine
