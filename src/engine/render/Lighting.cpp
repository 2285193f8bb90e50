/*
 * Gathers a frame's light from the scene's components. BakedLight owns the volume and its two
 * textures: update() rebuilds them when an unknown occluder turns up, and otherwise uploads just
 * the slices that a switched lamp changed. Lighting::of() collects what is not baked, such as live
 * lamps, particle lights and the sun, then merges and sorts it. liveLampsOn() depends on that
 * order when it picks the lamps for one object.
 */
#include "engine/render/Lighting.h"

#include "engine/math/Noise.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

bool isOccluder(const MeshRenderer& renderer) {
    return renderer.baked && renderer.castShadows && renderer.model;
}

bool isBakedLamp(const Light& light) {
    return light.baked && light.kind != LightKind::Directional;
}

/// The share of its brightness that a wavering light has now; each place wavers in its own way.
float flickered(float flicker, float time, const Component& source) {
    constexpr float kWaversPerSecond = 9.0f;
    if (flicker <= 0.0f) return 1.0f;
    // The phase comes from the whole metre the source stands in, so sources within the same one
    // waver together.
    const float phase = dot(floor(source.position()), Vec3(3.1f, 1.7f, 5.3f));
    return 1.0f - flicker * saturate(0.5f + smoothNoise(time * kWaversPerSecond + phase).x);
}

/// Every lamp costs each pixel that it may reach, so the flashes of one burst, or the flames of one fire,
/// become one.
std::vector<Lamp> merged(std::span<const Lamp> lamps) {
    constexpr float kSamePlace = 0.2f;  // of their range
    constexpr float kSameRange = 0.25f;
    std::vector<Lamp> kept;
    for (const Lamp& lamp : lamps) {
        const float brightness = dot(lamp.color, kOne);
        // Skipping black lamps also keeps the division below away from zero.
        if (brightness <= 0.0f) continue;
        // Spots are left out, since two cones can't be added up into one.
        const auto twin = std::ranges::find_if(kept, [&](const Lamp& other) {
            return !lamp.isSpot() && !other.isSpot() &&
                   std::abs(lamp.range - other.range) < kSameRange * lamp.range &&
                   distance(lamp.position, other.position) < kSamePlace * lamp.range;
        });
        if (twin == kept.end()) {
            kept.push_back(lamp);
            continue;
        }
        twin->color += lamp.color;
        // The colour already holds both lamps here, so the weight is the newcomer's share of the
        // total: 1 joining 3 moves the position a quarter of the way.
        twin->position = Lerp(twin->position, lamp.position, brightness / dot(twin->color, kOne));
    }
    return kept;
}

}  // namespace

BakedLight::BakedLight() {
    makeTextures();
}

void BakedLight::update(const World& world, const RenderScene& scene) {
    const auto isNew = [&](const MeshRenderer* renderer) {
        return isOccluder(*renderer) && !occluders_.contains(renderer);
    };
    // Only an occluder not seen before leads to a rebuild; one that moves or goes away leaves its
    // old shadow in place.
    if (!built_ || std::ranges::any_of(scene.meshes, isNew)) rebuild(world);

    std::vector<Lamp> lamps;
    for (const Light* light : scene.lights)
        if (isBakedLamp(*light)) lamps.push_back(Lamp::of(*light));
    // The usual frame ends here, as no baked lamp was switched or altered.
    if (lamps == shining_) return;
    shining_ = std::move(lamps);
    const LightVolume::Region changed = volume_.shine(shining_);
    if (changed.isEmpty()) return;
    // Whole slices lie together in memory.
    const glm::ivec3 start(0, 0, changed.low.z);
    const glm::ivec3 size(volume_.grid().high.x, volume_.grid().high.y, changed.size().z);
    // The pointer is to the first cell of the first changed slice, and x and y cover the full
    // grid, so the data can be copied in one run.
    light_.write(start, size, &volume_.light()[volume_.grid().indexOf(start)]);
    direction_.write(start, size, &volume_.direction()[volume_.grid().indexOf(start)]);
}

void BakedLight::rebuild(const World& world) {
    // Hidden rooms are taken in too, so that showing one is no reason to start over.
    std::vector<LightVolume::Occluder> occluders;
    occluders_.clear();
    for (const Ref<MeshRenderer>& renderer : world.findAll<MeshRenderer>(Search::HiddenToo)) {
        if (!isOccluder(*renderer)) continue;
        occluders_.insert(renderer.get());
        occluders.push_back({&renderer->model->mesh(), renderer->object().worldMatrix()});
    }
    std::vector<Lamp> lamps;
    for (const Ref<Light>& light : world.findAll<Light>(Search::HiddenToo))
        if (isBakedLamp(*light)) lamps.push_back(Lamp::of(*light));
    volume_ = LightVolume(occluders, lamps);
    built_ = true;
    // A new volume starts with all lamps off, so the list must be empty for update() to switch
    // them on.
    shining_.clear();
    // The grid may have another size now, which the old textures could not hold.
    makeTextures();
}

void BakedLight::makeTextures() {
    const glm::ivec3 size = volume_.grid().size();
    const gl::TextureSettings settings{.target = GL_TEXTURE_3D, .depth = size.z};
    light_ = gl::Texture(size, settings, volume_.light().data());
    direction_ = gl::Texture(size, settings, volume_.direction().data());
}

Lighting Lighting::of(const RenderScene& scene, const BakedLight& baked, float time, Vec3 eye) {
    Lighting lighting{&baked, scene.atmosphere()};
    for (const Light* light : scene.lights) {
        if (light->kind == LightKind::Directional) {
            // Of several directional lights the last one in the list wins, and `baked` makes no
            // difference to it.
            lighting.towardsSun = -light->object().forward();
            lighting.sunColor = toLinear(light->color) * light->intensity;
        } else if (!light->baked) {
            lighting.live.push_back(Lamp::of(*light));
            lighting.live.back().color *= flickered(light->flicker, time, *light);
        }
    }
    for (const ParticleSystem* system : scene.particleSystems) {
        const float level = system->lightLevel();
        if (level <= 0.0f) continue;
        // A level above zero is taken to mean that an effect is playing and has a light.
        const ParticleLight& light = *system->playing()->light;
        lighting.live.push_back(
            {system->position() + system->rotation() * light.offset, light.range,
             toLinear(light.color) * (light.intensity * level * flickered(light.flicker, time, *system))});
    }
    lighting.live = merged(lighting.live);
    // Spots come first, then whatever is brightest as seen from the eye; equals keep their order.
    std::ranges::stable_sort(lighting.live, std::greater(), [&](const Lamp& lamp) {
        return std::pair(lamp.isSpot(),
                         dot(lamp.color, kOne) * lamp.range / (lamp.range + distance(lamp.position, eye)));
    });
    return lighting;
}

std::vector<Lamp> Lighting::liveLampsOn(const Bounds& bounds) const {
    constexpr float kFaintest = 0.006f;  // linear, its three channels together
    std::vector<Lamp> lamps;
    for (const Lamp& lamp : live) {
        // As spots lead the list, a filled result means that one is already in. A spot too faint
        // here leaves the place to the next.
        if (lamp.isSpot() && !lamps.empty()) continue;
        // The cone is dropped, so a spot counts by distance alone, even where it points away.
        const Lamp allRound{.range = lamp.range};
        if (dot(lamp.color, kOne) * allRound.strengthAt(kUp * bounds.distanceTo(lamp.position)) > kFaintest)
            lamps.push_back(lamp);
    }
    return lamps;
}

// An estimate for a point without a surface normal, so light from all sides gets the same mean
// factor. Live lamps reach it through walls.
Vec3 Lighting::around(Vec3 point) const {
    constexpr float kMeanFacing = 0.6f;
    Vec3 direct = baked->volume().sample(point).linearLight() + sunColor;
    for (const Lamp& lamp : live) direct += lamp.color * lamp.strengthAt(point - lamp.position);
    return toLinear(atmosphere.skyLight) + direct * kMeanFacing;
}

float Lighting::hazeAt(float metres) const {
    // At hazeDistance the result is 0.5, at twice that 1 - 1/16 = 0.94.
    const float depth = metres / atmosphere.hazeDistance;
    return 1.0f - std::exp2(-depth * depth);
}

}  // namespace engine
