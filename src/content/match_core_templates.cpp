#include "content/match_core_templates.h"

#include "bosses/projectile_ninja.h"
#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/effects.h"
#include "content/screens/kit/side_colour.h"
#include "content/screens/side_flash.h"
#include "core/animated_effect.h"
#include "core/damage_flash.h"
#include "core/fighter.h"
#include "core/projectile.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"

namespace cd::content {

namespace {

// Keeps a picture level while its entity turns (a projectile faces its flight): the art is
// lit from the top-left, and an unturned copy is the cheap one for a software renderer.
class KeepUpright : public eng::Component {
  protected:
    void OnLateFrame() override { entity().SetRotation(0); }
};

// What a shot shows: before launch, and once launched by each side. A thrown star also has a
// turned picture it flickers to, a spin drawn without turning the sprite.
struct ShotPictures {
    const char* plain;
    const char* left;
    const char* right;
    const char* turned = nullptr;
};

// Whose shot it is: once launched, the shot takes its shooter's side picture and leaves a
// short fading streak of the side's colour behind it. A shot with no fighter behind it stays
// neutral.
class ShotLook : public eng::Component {
  public:
    eng::SpriteRenderer* picture = nullptr;
    eng::LineRenderer* trail = nullptr;
    ShotPictures pictures;

  protected:
    void OnCreate() override {
        launched_ = GetComponent<Projectile>()->initializedEvent.Subscribe([this] { Dress(); });
    }
    void OnLateFrame() override {
        // The streak runs from where the shot was a few frames ago to where it is now.
        if (trail->points.size() >= kTrailPoints) trail->points.erase(trail->points.begin());
        trail->points.push_back(entity().Position());
        if (dressed_ && turned_)
            picture->sprite = (eng::Time::frameCount / kSpinFrames) % 2 ? turned_ : dressed_;
    }

  private:
    static constexpr std::size_t kTrailPoints = 6;
    static constexpr long kSpinFrames = 3;  // frames on each picture of a spin

    void Dress() {
        const Projectile& shot = *GetComponent<Projectile>();
        const Fighter* shooter = shot.Owner() ? shot.Owner()->GetComponent<Fighter>() : nullptr;
        if (!shooter) return;
        const bool left = shooter->MySide() == Side::left;
        dressed_ = picture->sprite = Art::Sprite(left ? pictures.left : pictures.right);
        if (pictures.turned) turned_ = Art::Sprite(pictures.turned);
        trail->color = Kit::SideColour(shooter->MySide()).WithAlpha(0.55f);
    }

    const eng::Sprite* dressed_ = nullptr;
    const eng::Sprite* turned_ = nullptr;
    eng::Subscription launched_;
};

// A shot with a muzzle flash and an impact, dressed in its shooter's side colour.
void BuildProjectile(eng::Entity& e, const ShotPictures& pictures) {
    auto& rb = e.AddComponent<eng::Rigidbody>();
    rb.gravityScale = 0;
    rb.continuous = true;
    auto& c = e.AddComponent<eng::CircleCollider>();
    c.radius = 0.15f;
    c.isTrigger = true;
    eng::Entity& pic = e.AddChild("sprite");
    pic.localScale = {1.3f, 1.3f};
    pic.AddComponent<eng::SpriteRenderer>(Art::Sprite(pictures.plain), ArenaLayers::kProjectiles);
    pic.AddComponent<KeepUpright>();
    auto& p = e.AddComponent<Projectile>();
    p.shootVfx = &MuzzleFlash();
    p.hitVfx = &Impact();
    auto& trail = e.AddComponent<eng::LineRenderer>();
    trail.width = 0.12f;
    trail.color = Palette::kWhite.WithAlpha(0.4f);
    trail.sortingLayer = ArenaLayers::kProjectiles;
    trail.sortingOrder = -1;
    auto& look = e.AddComponent<ShotLook>();
    look.picture = pic.GetComponent<eng::SpriteRenderer>();
    look.trail = &trail;
    look.pictures = pictures;
}

}  // namespace

const eng::Template& BasicProjectile() {
    static eng::Template t{
        "BasicProjectile", [](eng::Entity& e) {
            BuildProjectile(e, {"projectile", "projectile_left", "projectile_right"});
        }};
    return t;
}

const eng::Template& NinjaProjectile() {
    static eng::Template t{
        "NinjaProjectile", [](eng::Entity& e) {
            BuildProjectile(e, {"shuriken", "shuriken", "shuriken", "shuriken_turned"});
            e.AddComponent<ProjectileNinja>();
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
