// The shield supershot: a bubble of one hit point raised where its user stands, bursting
// into cyan shards when it breaks.
#include "supershots/shield.h"

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/supershots.h"
#include "core/health.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "supershots/shield_itself.h"
#include "supershots/supershot.h"

namespace cd::content {

namespace {

// Wide enough to hold a fighter with room to turn and shoot; the bubble art is drawn to it.
constexpr float kBarrierRadius = 1.1f;

eng::ParticleSettings Shards() {
    eng::ParticleSettings s;
    s.duration = 0.05f;
    s.rate = 0;
    s.maxParticles = 48;
    s.bursts = {eng::Burst{0, 36}};
    s.lifetimeMin = 0.3f;
    s.lifetimeMax = 0.6f;
    s.speedMin = 4;
    s.speedMax = 8;
    s.coneAngle = 180;
    s.emitRadius = kBarrierRadius;
    s.sizeMin = 0.12f;
    s.sizeMax = 0.3f;
    s.sizeOverLife.keys = {{0, 1}, {1, 0}};
    s.startColor = Palette::kCyan;
    s.colorOverLife.keys = {
        {0, eng::Color::White()}, {0.3f, Palette::kCyan}, {1, Palette::kRight.WithAlpha(0)}};
    s.drag = 3;
    s.stopAction = eng::StopAction::Destroy;
    s.layer = 45;
    return s;
}

const eng::Template& ShieldBreak() {
    static eng::Template t{"ShieldBreak",
                           [](eng::Entity& e) { e.AddComponent<eng::ParticleSystem>(Shards()); }};
    return t;
}

void BuildBarrier(eng::Entity& root) {
    auto& c = root.AddComponent<eng::CircleCollider>();
    c.radius = kBarrierRadius;
    c.friction = 0;
    root.AddComponent<Health>();
    // In front of the fighters: a faint glassy fill, so the bubble reads against the sky,
    // under a solid rim; the fighter inside still shows through.
    eng::Entity& glass = root.AddChild("glass");
    glass.AddComponent<eng::SpriteRenderer>(Art::Sprite("shield_fill"), ArenaLayers::kFighters, 100)
        .color = eng::Color::White().WithAlpha(0.25f);
    root.AddComponent<eng::SpriteRenderer>(Art::Sprite("shield"), ArenaLayers::kFighters, 101);
    root.AddComponent<ShieldItself>().destroyEffect = &ShieldBreak();
}

}  // namespace

const eng::Sprite* ShieldIcon() {
    return Art::Sprite("icon_shield");
}

const eng::Template& ShieldBarrierTemplate() {
    static eng::Template t{"ShieldItself", BuildBarrier};
    return t;
}

const SupershotTemplate& ShieldSupershot() {
    static SupershotTemplate t = [] {
        SupershotTemplate s;
        s.name = "ShieldSupershot";
        s.iconSprite = ShieldIcon();
        s.build = [](eng::Entity& e) {
            e.AddComponent<Supershot>().iconSprite = ShieldIcon();
            e.AddComponent<Shield>().shieldInst = &ShieldBarrierTemplate();
        };
        return s;
    }();
    return t;
}

}  // namespace cd::content
