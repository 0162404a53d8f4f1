// The shield supershot: a bubble of one hit point raised where its user stands, bursting
// into cyan shards when it breaks.
#include "supershots/shield.h"

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/sounds/sound_library.h"
#include "content/supershots/one_shot_burst.h"
#include "content/supershots/supershot_kinds.h"
#include "core/health.h"
#include "platform/animation/animator.h"
#include "platform/animation/bindings.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "supershots/shield_itself.h"

namespace cd::content {

namespace {

// Wide enough to hold a fighter with room to turn and shoot; the bubble art is drawn to it.
constexpr float kBarrierRadius = 1.1f;

eng::ParticleSettings Shards() {
    eng::ParticleSettings s = OneShotBurst(36);
    s.lifetimeMin = 0.3f;
    s.lifetimeMax = 0.6f;
    s.speedMin = 4;
    s.speedMax = 8;
    s.emitRadius = kBarrierRadius;
    s.sizeMin = 0.12f;
    s.sizeMax = 0.3f;
    s.sizeOverLife.keys = {{0, 1}, {1, 0}};
    s.startColor = Palette::kCyan;
    s.colorOverLife.keys = {
        {0, eng::Color::White()}, {0.3f, Palette::kCyan}, {1, Palette::kRight.WithAlpha(0)}};
    s.drag = 3;
    return s;
}

const eng::Template& ShieldBreak() {
    static eng::Template t{"ShieldBreak",
                           [](eng::Entity& e) { e.AddComponent<eng::ParticleSystem>(Shards()); }};
    return t;
}

// The bubble pops up: small, overshooting, then settling, while its collider stands whole.
std::shared_ptr<const eng::AnimatorController> RaiseController() {
    static auto controller = [] {
        auto raise = std::make_shared<eng::AnimationClip>("Shield_Raise");
        raise->Add<float>("look", eng::anim::UniformScale(),
                          {{0, 0.5f, eng::Ease::OutQuad},
                           {0.12f, 1.15f, eng::Ease::InOutQuad},
                           {0.22f, 0.95f, eng::Ease::InOutQuad},
                           {0.3f, 1}});
        auto c = std::make_shared<eng::AnimatorController>();
        c->Layer().State("Shield_Raise", raise);
        return c;
    }();
    return controller;
}

void BuildBarrier(eng::Entity& root) {
    auto& c = root.AddComponent<eng::CircleCollider>();
    c.radius = kBarrierRadius;
    c.friction = 0;
    root.AddComponent<Health>();
    // In front of the fighters: a faint glassy fill, so the bubble reads against the sky,
    // under a solid rim; the fighter inside still shows through.
    eng::Entity& look = root.AddChild("look");
    look.AddComponent<eng::SpriteRenderer>(Art::Sprite("shield"), ArenaLayers::kFighters, 101);
    look.AddChild("glass")
        .AddComponent<eng::SpriteRenderer>(Art::Sprite("shield_fill"), ArenaLayers::kFighters, 100)
        .color = eng::Color::White().WithAlpha(0.25f);
    root.AddComponent<eng::Animator>(RaiseController());
    root.AddComponent<ShieldItself>().destroyEffect = &ShieldBreak();
}

const eng::Template& ShieldBarrierTemplate() {
    static eng::Template t{"ShieldItself", BuildBarrier};
    return t;
}

// "shield out" as the bubble breaks.
const SoundGroupsRegistration kShieldSounds{"ShieldSounds"};

const SupershotRegistration kShield{{
    .poolPlace = 20,
    .name = "ShieldSupershot",
    .icon = "icon_shield",
    .effect =
        [](eng::Entity& copy) {
            copy.AddComponent<Shield>().shieldInst = &ShieldBarrierTemplate();
        },
}};

}  // namespace
}  // namespace cd::content
