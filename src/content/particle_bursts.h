#pragma once
// The particle bursts the match's effects are made of: one-shot squares that remove
// themselves, steady crackles, and layered effects. Shared by the common effects
// (content/effects.h) and the bosses' own, which live beside each boss.
#include <vector>

#include "platform/particles/particle_system.h"
#include "platform/scene.h"

namespace cd::content {

// A one-shot burst of squares that removes itself once its particles are gone.
eng::ParticleSettings Burst(eng::Color color, int count, float speed, float cone, float life,
                            float size);
// A steady crackle of squares for as long as its entity is active, fading from white.
eng::ParticleSettings Crackle(eng::Color color, eng::Color fadeTo, float rate, float speed,
                              float cone, float life, float size);
// A layered effect: each burst on its own child, removed together after `lifetime`.
eng::Template Layered(const char* name, std::vector<eng::ParticleSettings> layers, float lifetime);

}  // namespace cd::content
