/*
 * Simulates and draws one effect from a fixed pool whose living particles fill the first alive_
 * slots. Play starts a cycle; each frame Simulate moves the living, then lets Emission add new
 * ones by rate and by burst. Once emission has ended and the last particle is gone, FinishIfDone
 * raises the stopped event and applies the stop action. Collect only reads the pool and adds one
 * draw command per particle.
 */
#include "platform/particles/particle_system.h"

#include <cmath>

#include "platform/accessibility.h"
#include "platform/random.h"
#include "platform/time.h"

namespace eng {
namespace {
// Frame deltas summed in floats fall a hair short; this much counts as reached, so one second
// at ten a second makes ten particles, not nine.
constexpr float kSlack = 1e-4f;
// Reduced motion: half the particles, at half the speed, so an effect still tells what
// happened without a spray across the screen.
constexpr float kGentleShare = 0.5f;
constexpr float kGentleSpeed = 0.5f;
}  // namespace

void ParticleSystem::OnCreate() {
    // A private stream, seeded once from the game's: the effect stays reproducible, and
    // retuning a particle count never shifts the random draws of the game itself.
    rng_ = static_cast<std::uint32_t>(Random::Range(1, 0x7fffffff));
    Reserve();
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

// Lowering stopPending_ means an effect that is switched off early raises no stoppedEvent.
void ParticleSystem::OnDisable() {
    Clear();
    emitting_ = false;
    stopPending_ = false;
}

void ParticleSystem::OnFrame() {
    Simulate(settings.unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

// A xorshift generator: a state of zero would stay zero for good, which is why OnCreate seeds from
// 1 upwards. Dropping the low 8 bits leaves 24, which a float holds exactly, so the factor stays
// below 1.
float ParticleSystem::Uniform(float min, float max) {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return min + (max - min) * ((rng_ >> 8) / float(1 << 24));
}

// Runs on creation and on each Play, so a changed maxParticles takes effect at the next Play.
// Shrinking the pool drops the particles beyond its new end.
void ParticleSystem::Reserve() {
    const auto size = static_cast<std::size_t>(std::max(0, settings.maxParticles));
    if (pool_.size() != size) pool_.resize(size);
    alive_ = std::min(alive_, static_cast<int>(size));
    burstsDone_.reserve(settings.bursts.size());
}

// Restarts the cycle but keeps particles still alive from an earlier run. Setting stopPending_
// arms one stoppedEvent for this run.
void ParticleSystem::Play() {
    Reserve();
    emitting_ = true;
    stopPending_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    burstsDone_.assign(settings.bursts.size(), 0);
}

// Without clear, living particles play out and a later Simulate finishes the effect; with clear,
// it finishes within this call.
void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
    FinishIfDone();
}

void ParticleSystem::Clear() {
    alive_ = 0;
}

void ParticleSystem::Emit(int count) {
    const bool gentle = Accessibility::ReduceMotion();
    // Rounded up: a burst of one still shows.
    Spawn(gentle ? static_cast<int>(std::ceil(count * kGentleShare)) : count, gentle);
}

void ParticleSystem::Spawn(int count, bool gentle) {
    for (int i = 0; i < count; ++i) SpawnOne(gentle ? kGentleSpeed : 1.0f);
}

void ParticleSystem::SpawnOne(float speedFactor) {
    // A full pool drops the new particle; no living one is replaced.
    if (alive_ >= static_cast<int>(pool_.size())) return;
    const ParticleSettings& s = settings;
    Particle& p = pool_[alive_++];
    p.age = 0;
    // The floor keeps Collect from dividing by a zero lifetime.
    p.lifetime = std::max(1e-3f, Uniform(s.lifetimeMin, s.lifetimeMax));
    p.size = Uniform(s.sizeMin, s.sizeMax);
    p.rotation = Uniform(s.rotationMin, s.rotationMax);
    p.angularVelocity = Uniform(s.angularVelocityMin, s.angularVelocityMax);
    const Vec2 dir = Vec2::FromAngle(s.direction + Uniform(-s.coneAngle, s.coneAngle));
    const float speed = Uniform(s.speedMin, s.speedMax) * speedFactor;
    Vec2 offset;
    if (s.emitRadius > 0) {
        // The square root spreads births evenly over the circle's area; a plain random radius
        // would crowd the centre. A draw of 0.25 gives half the radius.
        const float r = s.emitRadius * std::sqrt(Uniform(0, 1));
        offset = Vec2::FromAngle(Uniform(0, 360)) * r;
    }
    // World particles take the entity's placement once, at birth. Local ones stay in its axes, and
    // Collect applies the entity's matrix at each draw.
    if (s.space == SimulationSpace::World) {
        p.position = entity().TransformPoint(offset);
        p.velocity = entity().TransformDirection(dir) * speed;
        p.rotation += entity().Rotation();
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
}

void ParticleSystem::Emission(float from, float to) {
    const ParticleSettings& s = settings;
    const float end = std::min(to, s.duration);
    if (s.rate > 0 && end > from) {
        const bool gentle = Accessibility::ReduceMotion();
        // Fractions carry over between frames: at rate 10 and 0.016 s a frame adds 0.16, so the
        // seventh frame reaches 1.12, spawns one and keeps 0.12.
        rateCarry_ += s.rate * (gentle ? kGentleShare : 1.0f) * (end - from);
        const int n = static_cast<int>(std::floor(rateCarry_ + kSlack));
        rateCarry_ -= n;
        // Calls Spawn and not Emit, because the rate is already reduced above and Emit would halve
        // the count again.
        Spawn(n, gentle);
    }
    for (std::size_t i = 0; i < s.bursts.size(); ++i) {
        const Burst& b = s.bursts[i];
        // A long frame may fire several repeats. With time 0.5, interval 0.1 and 3 cycles,
        // reaching 0.65 fires those at 0.5 and 0.6. The burst list must keep its length during a
        // cycle, as burstsDone_ is sized when the cycle starts.
        while (burstsDone_[i] < b.cycles) {
            const float at = b.time + burstsDone_[i] * b.interval;
            if (at > to + kSlack || at > s.duration + kSlack) break;
            Emit(b.count);
            ++burstsDone_[i];
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    const ParticleSettings& s = settings;
    // Exponential decay makes drag independent of the frame rate: two steps of 0.5 s slow a
    // particle as much as one of 1 s.
    const float keep = s.drag > 0 ? std::exp(-s.drag * dt) : 1.0f;
    for (int i = 0; i < alive_;) {
        Particle& p = pool_[i];
        p.age += dt;
        if (p.age >= p.lifetime - kSlack) {
            p = pool_[--alive_];  // the order of particles does not matter
            // The index stays put, since the particle just moved into this slot still needs its
            // step.
            continue;
        }
        p.velocity = (p.velocity + s.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
    // Emission follows the movement loop, so newborn particles first move on the next step.
    if (emitting_) {
        const float to = cycleTime_ + dt;
        Emission(cycleTime_, to);
        cycleTime_ = to;
        if (cycleTime_ + kSlack >= s.duration) {
            if (s.loop && s.duration > 0) {
                // Time past the end carries into the next cycle: 1.02 of a 1 s duration restarts
                // at 0.02, so loops do not drift.
                cycleTime_ = std::max(0.0f, cycleTime_ - s.duration);
                burstsDone_.assign(s.bursts.size(), 0);
            } else {
                emitting_ = false;
            }
        }
    }
    FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
    if (!stopPending_ || emitting_ || alive_ > 0) return;
    // Lowered before the event and the action, so a Stop called from either cannot raise the event
    // twice.
    stopPending_ = false;
    stoppedEvent.Raise();
    switch (settings.stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            entity().SetActive(false);
            break;
        case StopAction::Destroy:
            entity().Destroy();
            break;
    }
}

void ParticleSystem::Collect(DrawList& list) const {
    const ParticleSettings& s = settings;
    const bool local = s.space == SimulationSpace::Local;
    const Affine world = local ? entity().WorldMatrix() : Affine{};
    DrawCommand c;
    c.kind = s.sprite ? DrawCommand::Kind::Sprite : DrawCommand::Kind::Rect;
    c.sprite = s.sprite;
    c.space = Space::World;
    c.layer = s.layer;
    c.order = s.order;
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = pool_[i];
        const float t = p.age / p.lifetime;
        const float size = p.size * s.sizeOverLife.Evaluate(t);
        const float cs = std::cos(p.rotation * kDeg2Rad) * size;
        const float sn = std::sin(p.rotation * kDeg2Rad) * size;
        // Rotation and uniform scale in one matrix: size 2 at 90 degrees sends the x axis to (0,
        // 2).
        Affine m{cs, sn, -sn, cs, p.position.x, p.position.y};
        c.transform = local ? world * m : m;
        c.color = s.startColor * s.colorOverLife.Evaluate(t);
        list.Add(c);
    }
}

}  // namespace eng
