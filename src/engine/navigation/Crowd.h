#pragma once

#include <optional>

#include <DetourCrowd.h>

#include "engine/navigation/NavMesh.h"

namespace engine {

class Stopwatch;

/// Detour's crowd, for the steering alone: paths are planned here, at once, instead of in its queue. Walkers
/// are known by their slot. Private to this folder.
class Crowd {
public:
    Crowd(NavMesh& mesh, Stopwatch& libraryTime);

    /// Nothing if there is no mesh near `point`.
    std::optional<int> add(Vec3 point, float radius);
    void remove(int slot);

    Vec3 position(int slot);
    Vec3 velocity(int slot);
    /// The way it wants to go, before it dodges anyone; not of unit length.
    Vec3 heading(int slot);
    /// Metres; 0 without a path.
    float remainingDistance(int slot);

    /// Puts the walker on the mesh near `point`, without a path. False if there is none.
    bool place(int slot, Vec3 point);
    /// Takes it towards `point` as far as the mesh allows, keeping its path.
    void slide(int slot, Vec3 point);
    /// False, with the old path kept, if there is no mesh near `goal`.
    bool plan(int slot, Vec3 goal);
    void clearPath(int slot);
    /// A speed of 0 stops it at once.
    void setPace(int slot, float speed, float acceleration);

    void advance(float seconds);

private:
    dtCrowdAgent& walker(int slot) { return *crowd_.getEditableAgent(slot); }

    void giveWay(int slot);

    NavMesh& mesh_;
    Stopwatch& libraryTime_;
    dtCrowd crowd_;
};

}  // namespace engine
