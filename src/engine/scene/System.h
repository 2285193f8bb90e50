#pragma once

namespace engine {

class World;

/// A part of the engine that works once a frame or step. The world owns its systems and calls each hook on
/// them in the order in which they were added (see Engine.cpp).
class System {
public:
    explicit System(World& world) : world_(world) {}
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    World& world() const { return world_; }

    /// First in the frame: input and pointer events.
    virtual void beginFrame() {}
    /// Each physics step, after the components' onStep(): the solver, then its contacts.
    virtual void step() {}
    /// After the sequences and before the late updates: agents, then animators.
    virtual void animate() {}
    /// After the deferred destruction and before a requested scene load.
    virtual void endFrame() {}

    /// The engine's components of a new scene are enabled; the game's are about to be.
    virtual void sceneBuilt() {}
    /// Every object of the old scene is gone.
    virtual void sceneUnloaded() {}

private:
    World& world_;
};

}  // namespace engine
