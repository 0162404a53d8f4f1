#include "content/match_core_templates.h"

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/effects.h"
#include "content/fighter_look.h"
#include "content/fighter_stats_data.h"
#include "content/screens/side_flash.h"
#include "core/animated_effect.h"
#include "core/damage_flash.h"
#include "core/damage_heart.h"
#include "core/fighter.h"
#include "core/health.h"
#include "core/projectile.h"
#include "core/reloading_indicator.h"
#include "core/shooter.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cd::content {

namespace {

// Keeps a picture level while its entity turns (a projectile faces its flight): the art is
// lit from the top-left, and an unturned copy is the cheap one for a software renderer.
class KeepUpright : public eng::Component {
protected:
    void OnLateFrame() override { entity().SetRotation(0); }
};

void BuildFighter(eng::Entity& root, const FighterStats& stats, eng::Vec2 bodySize, const FighterLook& look) {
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
    AddFighterLook(root, view, look);
    eng::Entity& reload = root.AddChild("reload");
    reload.localPosition = {0, look.height - bodySize.y / 2 + 0.3f};
    eng::Entity& bar = reload.AddChild("bar");
    auto& indicator = reload.AddComponent<ReloadingIndicator>();
    indicator.contentTr = &bar;
    indicator.barColor = Palette::kGold;
    indicator.backColor = Palette::kOutline.WithAlpha(0.85f);
    auto& shooter = root.AddComponent<Shooter>();
    shooter.view = &view;
    shooter.shootPosTr = &muzzle;
    shooter.projectileInst = &BasicProjectile();
    auto& f = root.AddComponent<Fighter>();
    f.view = &view;
    f.rbody = &rb;
    f.stats = &stats;
    f.jumpVfx = &JumpPuff();
    f.landVfx = &LandDust();
    f.damageVfx = &DamageEffect();
    f.heartDmgInst = &DamageHeartEffect();
}

// One sliced picture at the collider's size, so each ledge reads as one piece; its shadow
// falls on the low-resolution layer.
eng::Entity& Platform(eng::Entity& parent, const char* name, eng::Vec2 at, eng::Vec2 size) {
    eng::Entity& p = parent.AddChild(name);
    p.tag = "Platform";
    p.localPosition = at;
    p.AddComponent<eng::BoxCollider>().size = size;
    auto& r = p.AddComponent<eng::SpriteRenderer>(Art::Sprite("platform"), ArenaLayers::kArena);
    r.drawMode = eng::SpriteRenderer::DrawMode::Sliced;
    r.size = size;
    eng::Entity& shadow = p.AddChild("shadow");
    shadow.localPosition = {0.3f, -0.3f};
    auto& s = shadow.AddComponent<eng::SpriteRenderer>(r.sprite, ArenaLayers::kShadow);
    s.drawMode = r.drawMode;
    s.size = size;
    s.color = eng::Color(0.05f, 0.05f, 0.2f, 0.35f);
    return p;
}

eng::SpriteRenderer& Scenery(eng::Entity& parent, const char* sprite, eng::Vec2 at, int layer, float scale) {
    eng::Entity& e = parent.AddChild(sprite);
    e.localPosition = at;
    e.localScale = {scale, scale};
    return e.AddComponent<eng::SpriteRenderer>(Art::Sprite(sprite), layer);
}

}  // namespace

const eng::Template& FirstArena() {
    static eng::Template t{"FirstArena", [](eng::Entity& root) {
                               eng::Entity& back = root.AddChild("Background");
                               back.localZ = 10;
                               // Hills tiled wide enough for the widest phone; clouds behind.
                               auto& hills = Scenery(back, "hills", {0, -5.2f}, ArenaLayers::kHills, 1);
                               hills.drawMode = eng::SpriteRenderer::DrawMode::Tiled;
                               hills.size = {48, hills.sprite ? hills.sprite->Size().y : 5};
                               Scenery(back, "cloud", {-5.0f, 3.3f}, ArenaLayers::kHills, 2).sortingOrder = 1;
                               Scenery(back, "cloud", {4.8f, 2.5f}, ArenaLayers::kHills, 1.5f).sortingOrder = 1;
                               Scenery(back, "cloud", {10.5f, 3.8f}, ArenaLayers::kHills, 1.2f).sortingOrder = 1;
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
    static eng::Template t{"CrateKid", [](eng::Entity& root) { 
        // The kid: short and stocky, in red.
        BuildFighter(root, CrateKidStats(), {0.7f, 1.0f}, {"fighter_red", 1.25f, 1.0f});
    }};
    return t;
}

const eng::Template& BrickFighter() {
    static eng::Template t{"Brick", [](eng::Entity& root) { 
        // The wizard: tall and thin, in blue, hat above the collider.
        BuildFighter(root, BrickStats(), {1.0f, 1.2f}, {"fighter_blue", 1.65f, 1.2f});
    }};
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
                               eng::Entity& pic = e.AddChild("sprite");
                               pic.localScale = {1.3f, 1.3f};
                               pic.AddComponent<eng::SpriteRenderer>(Art::Sprite("projectile"),
                                                                     ArenaLayers::kProjectiles);
                               pic.AddComponent<KeepUpright>();
                               auto& p = e.AddComponent<Projectile>();
                               p.shootVfx = &MuzzleFlash();
                               p.hitVfx = &Impact();
                           }};
    return t;
}

const eng::Template& DamageFlashOverlay() {
    static eng::Template t{"DamageFlash", [](eng::Entity& e) {
                               eng::Entity& flash = e.AddChild("flash");
                               flash.AddComponent<SideFlash>();
                               e.AddComponent<DamageFlash>().flashDamageTr = &flash;
                           }};
    return t;
}

}  // namespace cd::content
