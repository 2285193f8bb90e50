/*
 * Simulates the particles of an effect on the CPU and keeps them for the renderer to read. Once a
 * frame, onLateUpdate() moves and ages what is in the air, drops the dead, and then lets emit()
 * add those that fell due since the last update. play() clears the age, and the next update starts
 * it at 0, which releases the first burst. Particles point at emitters that playing_ owns, so the
 * two must change together.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/AssetCheck.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 600;
constexpr float kFullTurn = 360.0f;

/// A direction up to `degrees` off `axis`, evenly over that cap of the sphere.
Vec3 scatter(Vec3 axis, float degrees, Random& random) {
    // Equal steps along the axis cut bands of equal area from a sphere, so a uniform cosine
    // spreads the directions evenly; a uniform angle would crowd them around the axis. At 180
    // degrees the range is -1 to 1, the whole sphere.
    const float along = random.range(std::cos(degrees * kDegToRad), 1.0f);
    const float aside = std::sqrt(std::max(1.0f - along * along, 0.0f));
    const float around = random.range(0.0f, 2.0f * kPi);
    return rotationBetween(kForward, normalized(axis)) *
           Vec3(aside * std::cos(around), aside * std::sin(around), along);
}

// Needs an emitter with `bounce` set. One that faces the camera rests a quarter of its size
// higher, so that less of it sinks in.
void land(ParticleSystem::Particle& particle, float ground) {
    constexpr float kClearance = 0.02f;
    const float rest = ground + kClearance + (particle.emitter->level ? 0.0f : particle.size * 0.25f);
    if (particle.position.y >= rest) return;
    particle.position.y = rest;
    // The share applies to sideways motion too: falling at 5 m/s with a bounce of 0.4, it leaves
    // at 2 m/s upwards. The abs() keeps one that already rises from being sent down again.
    particle.velocity = Vec3(particle.velocity.x, std::abs(particle.velocity.y), particle.velocity.z) *
                        *particle.emitter->bounce;
    particle.spin *= *particle.emitter->bounce;
}

}  // namespace

REGISTER_ASSET_KIND(ParticleEffect);
REGISTER_ENGINE_COMPONENT(ParticleSystem, play, stop);

// Later code relies on these: colorAt() reads at least one colour, and quadOf() divides by the
// life.
void ParticleEmitter::onLoaded(const Node& node, FieldReader& /*reader*/) const {
    if (colors.empty()) node.fail("an emitter needs a colour");
    if (burst <= 0 && rate <= 0.0f) node.fail("an emitter needs a burst or a rate");
    if (std::min(life.x, life.y) <= 0.0f) node.fail("particles need a life above 0");
}

void ParticleSystem::play() {
    // Must come before playing_ changes, as the old particles point into the old effect.
    if (playing_ != effect) particles_.clear();
    playing_ = effect;
    emitting_ = static_cast<bool>(effect);
    age_.reset();
}

float ParticleSystem::lightLevel() const {
    if (!playing_ || !playing_->light || !age_) return 0.0f;
    const float fade = playing_->light->fade;
    // A fading light follows the age alone, even after the emitting ends: with a fade of 0.12 it
    // is at 0.75 after 0.03 seconds.
    if (fade > 0.0f) return 1.0f - saturate(*age_ / fade);
    return emitting_ ? 1.0f : 0.0f;
}

void ParticleSystem::onEnable() {
    RenderScene::of(*this).particleSystems.push_back(this);
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    std::erase(RenderScene::of(*this).particleSystems, this);
    particles_.clear();
    emitting_ = false;
    age_.reset();
}

void ParticleSystem::onLateUpdate() {
    // The age runs on after the emitting ends, since particles and a fading light still need the
    // updates.
    if (!emitting_ && !age_) return;
    // Moving comes before emitting, so new particles are first seen where they were born.
    if (!particles_.empty()) moveParticles(deltaTime());
    const std::optional<float> before = age_;
    age_ = before ? *before + deltaTime() : 0.0f;
    // The first update passes -1 as the earlier age, before any delay of 0 or more, so a burst due
    // at age 0 counts as new.
    if (emitting_) emit(before.value_or(-1.0f), *age_);
}

void ParticleSystem::moveParticles(float seconds) {
    const float ground = RenderScene::of(*this).atmosphere().ground;
    for (Particle& particle : particles_) {
        const ParticleEmitter& emitter = *particle.emitter;
        // Attached particles live in the object's space, so the world's down is turned into it;
        // they fall straight however the object is tilted.
        const Vec3 down = emitter.attached ? object().toLocalDirection(-kUp) : -kUp;
        // Dividing by the drag slows without ever reversing, however long the frame: a drag of 2
        // over half a second halves the speed.
        particle.velocity =
            (particle.velocity + down * (emitter.gravity * seconds)) / (1.0f + emitter.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
        if (emitter.bounce && !emitter.attached) land(particle, ground);
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

// Each emitter's total is worked out for both ages and the difference is spawned, so the frame
// rate does not change the sum. At a rate of 10, going from 0.12 to 0.35 seconds takes the total
// from 2 to 4. The update that passes the end still spawns what was due before emitting_ goes
// false.
void ParticleSystem::emit(float from, float to) {
    emitting_ = playing_->loop;
    for (const ParticleEmitter& emitter : playing_->emitters) {
        const auto countBy = [&](float age) {
            const float running = age - emitter.delay;
            if (running < 0.0f) return 0;
            const float flowing = playing_->loop ? running : std::min(running, playing_->duration);
            return emitter.burst + static_cast<int>(std::ceil(flowing * emitter.rate));
        };
        for (int count = countBy(to) - countBy(from); count > 0; --count) spawn(emitter);
        emitting_ = emitting_ || to < emitter.delay + playing_->duration;
    }
}

void ParticleSystem::spawn(const ParticleEmitter& emitter) {
    if (particles_.size() >= kMostParticles) return;
    Random& dice = RenderScene::of(*this).random;
    const auto within = [&](Vec2 range) { return Lerp(range.x, range.y, dice.value()); };
    // Members not named start at zero, the age among them.
    Particle particle{.emitter = &emitter};
    particle.velocity = scatter(emitter.direction, emitter.spread, dice);
    particle.velocity *= within(emitter.speed);
    particle.position = emitter.offset + emitter.area * dice.insideUnitSphere();
    // A stream is born all through the frame, not in one clump at its end.
    if (emitter.rate > 0.0f) particle.position += particle.velocity * (deltaTime() * dice.value());
    particle.life = within(emitter.life);
    particle.size = within(emitter.size);
    // A flame has a top and a bottom, so it starts upright.
    particle.angle = emitter.shape == ParticleShape::Flame ? 0.0f : dice.range(0.0f, kFullTurn);
    particle.spin = within({-emitter.spin, emitter.spin});
    // Taken into the world once, at birth, after which the object can move away without them.
    if (!emitter.attached) {
        particle.position = position() + rotation() * particle.position;
        particle.velocity = rotation() * particle.velocity;
    }
    particles_.push_back(particle);
}

}  // namespace engine
