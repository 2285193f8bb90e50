#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class Crowd;

/// Walks its object over the navigation mesh, round obstacles and other agents, and turns it the way it goes.
/// It snaps to the mesh when switched on. When something else moves the object (a push, root motion, a
/// teleport) the agent goes along, as far as the mesh allows. Switching it off forgets the destination.
///
///     NavMeshAgent: {speed: 1.2, stoppingDistance: 1}
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;             ///< metres a second
    float acceleration = 12.0f;     ///< metres a second squared
    float angularSpeed = 360.0f;    ///< degrees a second
    float stoppingDistance = 0.0f;  ///< metres of path short of its end
    float radius = 0.35f;           ///< metres of room it keeps from other agents
    bool isStopped = false;         ///< holds its ground at once, and keeps its path
    FIELDS(speed, acceleration, angularSpeed, stoppingDistance, radius, isStopped)

    /// Plans at once, so a path is never pending. A point that cannot be reached gives a path to the nearest
    /// that can, which counts as arrival. Returns false, and changes nothing, if the agent is off or either
    /// it or the point is far from the mesh.
    bool setDestination(Vec3 point);
    /// Metres along the path; 0 without one.
    float remainingDistance();
    bool hasArrived() { return remainingDistance() <= stoppingDistance; }
    /// Metres a second, of its own walking.
    Vec3 velocity() const { return velocity_; }

private:
    friend class Navigation;

    void onEnable() override;
    void onDisable() override;

    /// Brings the agent to where its object is. Null while there is no mesh there.
    Crowd* followObject();
    /// Also plans anew.
    void snapToMesh(Crowd& crowd);
    void leaveCrowd();
    void beforeCrowdMoves();
    void afterCrowdMoved(Crowd& crowd);
    void putObjectAt(Vec3 meshPoint);

    std::optional<int> slot_;  ///< in the crowd
    std::optional<Vec3> destination_;
    Vec3 lastPosition_ = kZero;  ///< where the agent left its object
    Vec3 velocity_ = kZero;
};

}  // namespace engine
