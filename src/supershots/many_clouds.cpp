/*
 * Passes the particle system's stopped event on as doneEvent; without such a system on the entity
 * no subscription is made.
 */
#include "supershots/many_clouds.h"

#include "platform/particles/particle_system.h"

namespace cd {

void ManyClouds::OnCreate() {
    if (auto* particles = GetComponent<eng::ParticleSystem>())
        stoppedSub_ = particles->stoppedEvent.Subscribe([this] { onParticlesStopped(); });
}

void ManyClouds::OnDestroy() {
    stoppedSub_.Reset();
}

}  // namespace cd
