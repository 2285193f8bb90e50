#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Light.h"

namespace engine {

class Camera;
class Highlight;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;

/// The running render components, each list in the order of enabling.
struct RenderScene {
    std::vector<Camera*> cameras;
    std::vector<Ambience*> ambiences;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshes;
    std::vector<Highlight*> highlights;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleSystem*> particleSystems;
    Random random;  ///< for particles, which must not draw on the game's

    Atmosphere atmosphere() const { return ambiences.empty() ? Atmosphere{} : *ambiences.back(); }

    static RenderScene& of(const Component& component);
};

}  // namespace engine
