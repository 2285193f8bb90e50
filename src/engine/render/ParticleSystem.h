#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class FieldReader;

enum class ParticleShape { Soft, Disc, Smoke, Flame, Star, Ring, Shard, Splat };
constexpr auto enumNames(ParticleShape) {
    return std::array{"soft", "disc", "smoke", "flame", "star", "ring", "shard", "splat"};
}

/// One kind of particle. A range is [least, most], or one number.
struct ParticleEmitter {
    ParticleShape shape = ParticleShape::Soft;
    int burst = 0;       ///< particles at the start
    float rate = 0.0f;   ///< particles a second while the effect lasts
    float delay = 0.0f;  ///< seconds before either
    Vec2 life{1.0f};     ///< range, seconds
    Vec2 size{0.2f};     ///< range, metres across
    float grow = 1.0f;   ///< its size at death over its size at birth
    std::vector<Color> colors{Color{}, Color{}.withAlpha(0.0f)};  ///< spread evenly over its life
    float glow = 0.0f;  ///< 0 is lit by the scene and covers it; 1 is pure added light

    Vec3 offset = kZero;  ///< where they start, in the object's space
    Vec3 area = kZero;    ///< radii of the ellipsoid around that
    Vec3 direction = kForward;
    float spread = 0.0f;   ///< degrees off `direction`; 180 is every way
    Vec2 speed{0.0f};      ///< range, metres a second
    float gravity = 0.0f;  ///< metres a second squared, downwards; negative rises
    float drag = 0.0f;     ///< per second
    /// When given, they land on the ground (see Atmosphere) and keep this share of their speed.
    std::optional<float> bounce;
    float spin = 0.0f;      ///< at most, degrees a second
    float stretch = 0.0f;   ///< drawn as a streak over this many seconds of its motion
    bool level = false;     ///< lies flat instead of facing the camera
    bool attached = false;  ///< moves with the object instead of being left behind
    FIELDS(shape, burst, rate, delay, life, size, grow, colors, glow, offset, area, direction, spread, speed,
           gravity, drag, bounce, spin, stretch, level, attached)

    void onLoaded(const Node& node, FieldReader& reader) const;
};

/// The light that an effect gives off.
struct ParticleLight {
    Color color;
    float intensity = 2.0f;
    float range = 5.0f;    ///< metres
    float fade = 0.0f;     ///< seconds in which it dies away; 0: it burns as long as the effect emits
    float flicker = 0.0f;  ///< 0..1
    Vec3 offset = kZero;
    FIELDS(color, intensity, range, fade, flicker, offset)
};

/// From assets/particles/. Particles fade where they meet a surface.
///
///     Sparks:
///       light: {color: ember, intensity: 2, range: 3, fade: 0.12}
///       emitters:
///         - {burst: 14, life: [0.2, 0.5], size: 0.03, speed: [2, 6], spread: 50, gravity: 9, bounce: 0.4,
///            stretch: 0.03, glow: 1, colors: [lamplight, ember, ember/0]}
///         - {shape: smoke, burst: 3, life: 0.8, size: 0.2, grow: 3, speed: 0.5, colors: [ash/0.4, ash/0]}
struct ParticleEffect {
    static constexpr std::string_view kFolder = "particles";

    std::vector<ParticleEmitter> emitters;
    float duration = 0.0f;  ///< seconds for which the rates run
    bool loop = false;      ///< the rates run until stop()
    std::optional<ParticleLight> light;
    FIELDS(emitters, duration, loop, light)
};

/// Plays an effect at its object, in scaled time. Disabling it removes its particles at once.
///
///     ParticleSystem: {effect: Sparks, playOnEnable: false}
class ParticleSystem : public Component {
public:
    Asset<ParticleEffect> effect;
    bool playOnEnable = true;
    FIELDS(effect, playOnEnable)

    struct Particle {
        const ParticleEmitter* emitter;
        Vec3 position;  ///< in the world, or in the object's space if its emitter is `attached`
        Vec3 velocity;
        float age;
        float life;
        float size;
        float angle;  ///< degrees
        float spin;
    };

    /// Starts from the beginning; the particles in the air stay. The first ones appear late in the frame, so
    /// the object can still be put in its place.
    void play();
    /// Ends the emitting; the particles live out their lives.
    void stop() { emitting_ = false; }
    /// Emitting, or with particles left.
    bool isAlive() const { return emitting_ || !particles_.empty(); }

    const std::vector<Particle>& particles() const { return particles_; }
    /// The effect as it was at the last play().
    const Asset<ParticleEffect>& playing() const { return playing_; }
    /// The share of the effect's light that shows now, 0..1.
    float lightLevel() const;

private:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    void moveParticles(float seconds);
    void emit(float from, float to);
    void spawn(const ParticleEmitter& emitter);

    Asset<ParticleEffect> playing_;  ///< owns the emitters that the particles point at
    std::vector<Particle> particles_;
    std::optional<float> age_;  ///< seconds since the first particles; nothing before them
    bool emitting_ = false;
};

}  // namespace engine
