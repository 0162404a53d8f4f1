#include "content/match_core_templates.h"

#include "content/fighter_stats_data.h"
#include "content/scripted_fighter_input.h"
#include "core/animated_effect.h"
#include "core/damage_flash.h"
#include "core/damage_heart.h"
#include "core/fighter.h"
#include "core/health.h"
#include "core/projectile.h"
#include "core/reloading_indicator.h"
#include "core/shooter.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/particles/particle_system.h"

namespace cd::content {

namespace {

// A one-shot burst of squares that removes itself once its particles are gone.
eng::ParticleSettings Burst(eng::Color color, int count, float speed, float cone, float life, float size) {
    eng::ParticleSettings s;
    s.duration = 0.05f;
    s.rate = 0;
    s.bursts = {eng::Burst{0, count}};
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
    s.layer = 40;
    return s;
}

eng::Template Effect(const char* name, eng::ParticleSettings s) {
    return {name, [s](eng::Entity& e) { e.AddComponent<eng::ParticleSystem>(s); }};
}

const eng::Template& JumpPuff() {
    static auto s = [] {
        auto p = Burst(eng::Color::Hex(0xfff1e8), 10, 3, 60, 0.35f, 0.18f);
        p.direction = -90;
        return Effect("JumpPuff", p);
    }();
    return s;
}

const eng::Template& LandDust() {
    static auto s = [] {
        auto p = Burst(eng::Color::Hex(0xc2c3c7), 14, 4, 80, 0.4f, 0.16f);
        p.direction = 90;
        p.gravity = {0, -6};
        return Effect("LandDust", p);
    }();
    return s;
}

const eng::Template& MuzzleFlash() {
    static eng::Template t{"MuzzleFlash", [](eng::Entity& e) {
                               e.AddComponent<eng::ParticleSystem>(
                                   Burst(eng::Color::Hex(0xffec27), 8, 6, 25, 0.12f, 0.22f));
                               e.AddComponent<AnimatedEffect>().lifetime = 0.2f;
                           }};
    return t;
}

const eng::Template& Impact() {
    static eng::Template t{"Impact", [](eng::Entity& e) {
                               auto p = Burst(eng::Color::Hex(0xffa300), 12, 5, 160, 0.25f, 0.16f);
                               p.direction = 180;  // back towards where the shot came from
                               e.AddComponent<eng::ParticleSystem>(p);
                               e.AddComponent<AnimatedEffect>().lifetime = 0.3f;
                           }};
    return t;
}

const eng::Template& DamageEffect() {
    static eng::Template t{"DamageEffect", [](eng::Entity& e) {
                               e.AddComponent<eng::ParticleSystem>(
                                   Burst(eng::Color::Hex(0xff77a8), 14, 6, 70, 0.35f, 0.2f));
                               e.AddComponent<AnimatedEffect>().lifetime = 0.4f;
                           }};
    return t;
}

void BuildFighter(eng::Entity& root, const FighterStats& stats, eng::Vec2 bodySize) {
    auto& rb = root.AddComponent<eng::Rigidbody>();
    rb.freezeRotation = true;
    rb.continuous = true;
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.size = bodySize;
    box.friction = 0;
    root.AddComponent<Health>();
    eng::Entity& view = root.AddChild("view");
    eng::Entity& muzzle = view.AddChild("muzzle");
    muzzle.localPosition = {bodySize.x / 2 + 0.25f, 0.1f};
    eng::Entity& reload = root.AddChild("reload");
    reload.localPosition = {0, bodySize.y / 2 + 0.35f};
    eng::Entity& bar = reload.AddChild("bar");
    reload.AddComponent<ReloadingIndicator>().contentTr = &bar;
    auto& shooter = root.AddComponent<Shooter>();
    shooter.view = &view;
    shooter.shootPosTr = &muzzle;
    shooter.projectileInst = &BasicProjectile();
    root.AddComponent<ScriptedFighterInput>();
    auto& f = root.AddComponent<Fighter>();
    f.view = &view;
    f.rbody = &rb;
    f.stats = &stats;
    f.jumpVfx = &JumpPuff();
    f.landVfx = &LandDust();
    f.damageVfx = &DamageEffect();
    f.heartDmgInst = &DamageHeartEffect();
}

eng::Entity& Platform(eng::Entity& parent, const char* name, eng::Vec2 at, eng::Vec2 size) {
    eng::Entity& p = parent.AddChild(name);
    p.tag = "Platform";
    p.localPosition = at;
    p.AddComponent<eng::BoxCollider>().size = size;
    return p;
}

}  // namespace

const eng::Template& FirstArena() {
    static eng::Template t{"FirstArena", [](eng::Entity& root) {
                               root.AddChild("Background").localZ = 10;
                               Platform(root, "Ground", {0, -4.2f}, {15, 0.8f});
                               Platform(root, "LeftLedge", {-5.5f, -1}, {3, 0.4f});
                               Platform(root, "RightLedge", {5.5f, -1}, {3, 0.4f});
                               Platform(root, "Middle", {0, 1.2f}, {3.5f, 0.4f});
                               root.AddChild("LeftSpawn").localPosition = {-5.5f, 0};
                               root.AddChild("RightSpawn").localPosition = {5.5f, 0};
                           }};
    return t;
}

const eng::Template& CrateKidFighter() {
    static eng::Template t{"CrateKid", [](eng::Entity& root) { BuildFighter(root, CrateKidStats(), {0.7f, 1.0f}); }};
    return t;
}

const eng::Template& BrickFighter() {
    static eng::Template t{"Brick", [](eng::Entity& root) { BuildFighter(root, BrickStats(), {1.0f, 1.2f}); }};
    return t;
}

const eng::Template& BasicProjectile() {
    static eng::Template t{"BasicProjectile", [](eng::Entity& e) {
                               auto& rb = e.AddComponent<eng::Rigidbody>();
                               rb.gravityScale = 0;
                               rb.continuous = true;
                               auto& c = e.AddComponent<eng::CircleCollider>();
                               c.radius = 0.15f;
                               c.isTrigger = true;
                               auto& p = e.AddComponent<Projectile>();
                               p.shootVfx = &MuzzleFlash();
                               p.hitVfx = &Impact();
                           }};
    return t;
}

const eng::Template& DamageHeartEffect() {
    static eng::Template t{"DamageHeart", [](eng::Entity& e) {
                               e.AddComponent<DamageHeart>();
                               auto p = Burst(eng::Color::Hex(0xff004d), 1, 1.5f, 0, 0.6f, 0.45f);
                               p.direction = 90;
                               p.drag = 0;
                               p.sizeOverLife.keys = {{0, 0.6f}, {0.2f, 1.2f}, {1, 1}};
                               e.AddComponent<eng::ParticleSystem>(p);
                               e.AddComponent<AnimatedEffect>().lifetime = 0.7f;
                           }};
    return t;
}

const eng::Template& DamageFlashOverlay() {
    static eng::Template t{"DamageFlash", [](eng::Entity& e) {
                               eng::Entity& flash = e.AddChild("flash");
                               e.AddComponent<DamageFlash>().flashDamageTr = &flash;
                           }};
    return t;
}

}  // namespace cd::content
