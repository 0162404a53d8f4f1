#pragma once
// The ParticleSystem component: emits, moves and draws particles from a fixed pool, so a frame
// allocates nothing. It plays on enable by default; a one-shot effect can remove its entity
// when its last particle dies.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/graphics/draw_list.h"
#include "platform/particles/particle_settings.h"

namespace eng {

class ParticleSystem : public Component, public Drawable {
  public:
    ParticleSettings settings;
    // Raised once each time the effect has stopped: emission over and the last particle gone.
    Event<> stoppedEvent;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}

    // Starts a new cycle from the beginning; particles alive go on.
    void Play();
    // Ends emission; the particles alive live out their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Emits now, whatever the emission state. With reduced motion, every emission (this, the
    // rate and the bursts) makes half the particles at half the speed.
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsPlaying() const { return emitting_ || alive_ > 0; }
    bool HasStopped() const { return !IsPlaying(); }
    int ParticleCount() const { return alive_; }

    // Advances by `seconds` (the frame pass calls it with the frame's game or real delta).
    void Simulate(float seconds);

    void Collect(DrawList& list) const override;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

  private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1;
        float size = 1, rotation = 0, angularVelocity = 0;
    };

    float Uniform(float min, float max);
    void Reserve();
    // `count` particles, gentle ones for reduced motion (the count already reduced).
    void Spawn(int count, bool gentle);
    void SpawnOne(float speedFactor);
    void Emission(float from, float to);
    void FinishIfDone();

    std::vector<Particle> pool_;  // sized once; the first alive_ are live
    int alive_ = 0;
    bool emitting_ = false;
    bool stopPending_ = false;     // a stop notification is owed once the last particle dies
    float cycleTime_ = 0;          // seconds into the current emission cycle
    float rateCarry_ = 0;          // fractional particles owed by the rate
    std::vector<int> burstsDone_;  // cycles fired, per burst, this emission cycle
    std::uint32_t rng_ = 0x2545F491u;
};

}  // namespace eng
