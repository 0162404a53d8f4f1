/*
 * Builds particle settings from a few numbers and bundles them into effect templates. Burst sets
 * the common look, and Crackle starts from a Burst and turns it into a looping stream, so a change
 * to Burst reaches both. Layered takes such settings and gives them a shared lifetime.
 */
#include "content/particle_bursts.h"

#include <string>

#include "content/arena_layers.h"
#include "core/animated_effect.h"

namespace cd::content {

eng::ParticleSettings Burst(eng::Color color, int count, float speed, float cone, float life,
                            float size) {
    eng::ParticleSettings s;
    s.duration = 0.05f;
    s.rate = 0;
    // The whole count is emitted at time 0, with no rate, so maxParticles need be no larger than
    // count.
    s.bursts = {eng::Burst{0, count}};
    s.maxParticles = count;
    s.lifetimeMin = life * 0.6f;
    s.lifetimeMax = life;
    s.speedMin = speed * 0.5f;
    s.speedMax = speed;
    s.direction = 0;  // along the effect's right direction
    s.coneAngle = cone;
    s.sizeMin = size * 0.6f;
    s.sizeMax = size;
    s.sizeOverLife.keys = {{0, 1}, {1, 0}};
    s.startColor = color;
    s.colorOverLife.keys = {{0, eng::Color::White()}, {1, eng::Color::White().WithAlpha(0)}};
    s.drag = 3;
    s.stopAction = eng::StopAction::Destroy;
    s.layer = ArenaLayers::kEffects;
    return s;
}

eng::ParticleSettings Crackle(eng::Color color, eng::Color fadeTo, float rate, float speed,
                              float cone, float life, float size) {
    // About rate * life particles live at once, with 8 to spare: a rate of 20 and a life of 0.5
    // give 18.
    auto s = Burst(color, static_cast<int>(rate * life) + 8, speed, cone, life, size);
    s.bursts.clear();
    s.rate = rate;
    s.loop = true;
    s.stopAction = eng::StopAction::None;
    s.colorOverLife.keys = {{0, eng::Color::White()}, {1, fadeTo.WithAlpha(0)}};
    return s;
}

eng::Template Layered(const char* name, std::vector<eng::ParticleSettings> layers, float lifetime) {
    // The layers are captured by value, so the template can build effects after the caller's list
    // is gone.
    return {name, [layers, lifetime](eng::Entity& e) {
                for (std::size_t i = 0; i < layers.size(); ++i)
                    e.AddChild("layer" + std::to_string(i))
                        .AddComponent<eng::ParticleSystem>(layers[i]);
                e.AddComponent<AnimatedEffect>().lifetime = lifetime;
            }};
}

}  // namespace cd::content
