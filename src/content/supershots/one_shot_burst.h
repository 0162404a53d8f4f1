#pragma once
// The supershots' one-off bursts: all particles at once, in every direction, over the
// fighters, and the effect removes itself when they are gone. Each burst sets the rest.
#include "platform/particles/particle_system.h"

namespace cd::content {

inline eng::ParticleSettings OneShotBurst(int count) {
    eng::ParticleSettings s;
    s.duration = 0.05f;
    s.rate = 0;
    s.maxParticles = count;
    s.bursts = {eng::Burst{0, count}};
    s.coneAngle = 180;
    s.stopAction = eng::StopAction::Destroy;
    s.layer = 45;
    return s;
}

}  // namespace cd::content
