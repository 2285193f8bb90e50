#pragma once

// Private to the render folder: the lights of a frame.

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/LightVolume.h"

namespace engine {

class MeshRenderer;
struct RenderScene;

/// Keeps a LightVolume, and its copy on the GPU, in step with the scene.
class BakedLight {
public:
    /// Dark and open everywhere.
    BakedLight();

    void update(const World& world, const RenderScene& scene);

    const LightVolume& volume() const { return volume_; }
    const gl::Texture& light() const { return light_; }
    const gl::Texture& direction() const { return direction_; }

private:
    void rebuild(const World& world);
    void makeTextures();

    LightVolume volume_{{}, {}};
    bool built_ = false;
    std::unordered_set<const MeshRenderer*> occluders_;
    std::vector<Lamp> shining_;
    gl::Texture light_;
    gl::Texture direction_;
};

struct Lighting {
    const BakedLight* baked = nullptr;
    Atmosphere atmosphere;
    Vec3 towardsSun = kUp;
    Vec3 sunColor = kZero;  ///< linear
    /// A spot first, then those that matter most. One order serves the whole picture, so that neighbouring
    /// things agree on which lamps to leave out.
    std::vector<Lamp> live;

    static Lighting of(const RenderScene& scene, const BakedLight& baked, float time, Vec3 eye);

    /// Those of `live` that visibly reach the box.
    std::vector<Lamp> liveLampsOn(const Bounds& bounds) const;
    /// Linear light on something at `point` that faces every way.
    Vec3 around(Vec3 point) const;
    /// The share of a thing at that distance that the haze hides.
    float hazeAt(float metres) const;
};

}  // namespace engine
