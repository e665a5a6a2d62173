/*
 * Simulates and draws a stream of particles from shared settings. A frame first emits what is due,
 * then moves all particles, the new ones included, and then drops those that have outlived their
 * life; drawing uses what is left. A particle takes its random values once, at birth, and size,
 * spin and colour are later blended by age over life. Its place is kept as birthplace, source and
 * offset, which are summed only when it is drawn.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/files/asset_error.h"
#include "engine/graphics/texture.h"
#include "engine/particles/emitter_settings.h"
#include "engine/scene/director.h"

namespace engine {

struct ParticleSystem::Particle {
    float age = 0;
    float life = 0;
    Vec2 birthplace;  // where the emitter was
    Vec2 source;      // its starting point within the emitter
    Vec2 offset;      // from that point
    float startSize = 0, endSize = 0;
    float startSpin = 0, endSpin = 0;
    Color startColor, endColor;

    // Flying uses the velocity and the pulls, circling the turn and the radii, but all are filled
    // in either way. The angle is the launch direction of a flying particle and the current
    // direction of a circling one.
    Vec2 velocity;
    float outwardPull = 0, sidewaysPull = 0;
    float angle = 0, turnPerSecond = 0;
    float startRadius = 0, endRadius = 0;
};

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    const auto settings = loadOrReport([&] { return EmitterSettings::load(plistFile); });
    // Default settings allow 0 particles, so after a failed load the node exists but emits
    // nothing.
    return std::make_shared<ParticleSystem>(settings ? settings : std::make_shared<EmitterSettings>());
}

// The seed comes from the frame number, so two systems made in the same frame from the same
// settings draw the same values. The duration is copied because setDuration changes it for this
// system alone, while the settings are shared and const.
ParticleSystem::ParticleSystem(std::shared_ptr<const EmitterSettings> settings)
    : settings_(std::move(settings)),
      random_(static_cast<std::uint32_t>(director().frameNumber()) * 7919 + 1),
      duration_(settings_->duration) {
    setAnimating(true);
}

ParticleSystem::~ParticleSystem() = default;

// Particles on their way vanish too. The random sequence is not reset but goes on from where it
// was.
void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = owed_ = 0;
    emitting_ = true;
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(particles_.size());
}

void ParticleSystem::animate(float dt) {
    if (emitting_) emit(dt);
    for (Particle& particle : particles_) move(particle, dt);
    // What remains has an age below its life, so the division in draw gives a progress below 1. A
    // life drawn at or below 0, which a base of 1 with a spread of 2 can give, ends here before it
    // is ever drawn.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removeWhenFinished_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    const std::size_t room = settings_->mostParticles - particles_.size();
    // The fraction is carried over: 50 a second and a dt of 0.03 make 1.5, so one particle is born
    // and 0.5 stays owed. The cap keeps the count within mostParticles, without which the unsigned
    // subtraction above would wrap, and lets no debt pile up while the system is full.
    owed_ = std::min(owed_ + settings_->perSecond * dt, static_cast<float>(room));
    while (owed_ >= 1) {
        particles_.push_back(newParticle());
        --owed_;
    }
    elapsed_ += dt;
    // A negative duration, such as Endless, never ends. The check follows the emission, so the
    // frame that passes the duration still emits its share.
    if (duration_ >= 0 && elapsed_ > duration_) emitting_ = false;
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const auto draw = [this](const Varied& value) {
        return value.base + value.spread * std::uniform_real_distribution<float>(-1, 1)(random_);
    };
    const auto drawColor = [&](const std::array<Varied, 4>& color) {
        const auto channel = [&](int i) {
            // Clamped before the cast, since the spread can carry a channel outside 0 to 1 and
            // converting an out-of-range float to a byte is undefined.
            return static_cast<std::uint8_t>(std::clamp(draw(color[i]), 0.0f, 1.0f) * Opaque);
        };
        return Color{channel(0), channel(1), channel(2), channel(3)};
    };
    const EmitterSettings& settings = *settings_;
    Particle particle;
    particle.life = draw(settings.life);
    particle.birthplace = emitterPlace();
    particle.source = {draw(settings.x), draw(settings.y)};
    particle.startSize = std::max(draw(settings.startSize), 0.0f);
    // The sign of the base decides, not that of the drawn value: a base of -1 keeps the start
    // size, while a base of 2 with a spread of 5 may draw -3 and then shrinks to 0.
    particle.endSize = settings.endSize.base < 0 ? particle.startSize : std::max(draw(settings.endSize), 0.0f);
    particle.startSpin = draw(settings.startSpin);
    particle.endSpin = draw(settings.endSpin);
    particle.startColor = drawColor(settings.startColor);
    particle.endColor = drawColor(settings.endColor);
    particle.angle = toRadians(draw(settings.angle));
    particle.velocity = Vec2::fromAngle(particle.angle) * draw(settings.speed);
    particle.outwardPull = draw(settings.outwardPull);
    particle.sidewaysPull = draw(settings.sidewaysPull);
    particle.turnPerSecond = toRadians(draw(settings.turnPerSecond));
    particle.startRadius = draw(settings.startRadius);
    particle.endRadius = draw(settings.endRadius);
    return particle;
}

void ParticleSystem::move(Particle& particle, float dt) const {
    particle.age += dt;
    if (settings_->circles) {
        particle.angle += particle.turnPerSecond * dt;
        const float radius = mix(particle.startRadius, particle.endRadius, particle.age / particle.life);
        // The offset is set afresh from angle and age, not accumulated. The minus puts the
        // particle on the side opposite to its angle.
        particle.offset = Vec2::fromAngle(particle.angle) * -radius;
        return;
    }
    // Outward is away from the particle's own source point, not from the emitter's centre.
    const Vec2 outward = particle.offset.normalized();
    const Vec2 sideways{-outward.y, outward.x};
    particle.velocity += (settings_->gravity + outward * particle.outwardPull + sideways * particle.sidewaysPull) * dt;
    particle.offset += particle.velocity * dt;
}

// In the coordinates that the particles stay put in.
Vec2 ParticleSystem::emitterPlace() const {
    if (follow_ == Follow::Nothing) return toWorld({});
    return follow_ == Follow::Parent ? position() : Vec2{};
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    // Taken anew at each drawing, which cancels the emitter's own movement: under Follow::Parent,
    // a particle born with the emitter at (10, 0) has its birthplace at (-20, 0) once an unturned,
    // unscaled emitter stands at (30, 0).
    Transform toEmitter;
    if (follow_ == Follow::Nothing) toEmitter = worldTransform().inverse();
    if (follow_ == Follow::Parent) toEmitter = localTransform().inverse();

    const Corners wholePicture = uvsOf({0, 0, 1, 1}, {1, 1});
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float size = mix(particle.startSize, particle.endSize, progress);
        // Only the birthplace is converted. Source and offset count along the emitter's present
        // axes.
        const Transform place = Transform::from(toEmitter * particle.birthplace + particle.source + particle.offset,
                                                mix(particle.startSpin, particle.endSpin, progress));
        const Color color = mix(particle.startColor, particle.endColor, progress) * state.tint;
        renderer.drawQuad(cornersOf({-size / 2, -size / 2, size, size}, state.transform * place), wholePicture,
                          {settings_->texture.get(), color, shader().get(), settings_->blend});
    }
}

}  // namespace engine
