#include "content/match_core_templates.h"

#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/effects.h"
#include "content/screens/side_flash.h"
#include "core/animated_effect.h"
#include "core/damage_flash.h"
#include "core/projectile.h"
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

}  // namespace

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
