/*
 * Assembles a fighter on the given entity: body, view with its muzzle, reload bar, weapon, fighter
 * component and, last, any ability. Function pointers in the definition swap the weapon or the
 * fighter component, and the shared fields are then filled in on whichever fighter was added. The
 * fighter keeps a pointer to the definition's stats, so the definition must outlive it.
 */
#include "content/fighters/fighter_definition.h"

#include "content/art/art.h"
#include "content/art/palette.h"
#include "content/effects.h"
#include "content/match_core_templates.h"
#include "core/fighter.h"
#include "core/health.h"
#include "core/reloading_indicator.h"
#include "core/shooter.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cd::content {

void BuildFighter(eng::Entity& root, const FighterDefinition& definition) {
    const eng::Vec2 bodySize = definition.bodySize;
    const FighterLook& look = definition.look;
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
    // Has to come before the weapon: the sniper's weapon looks for a "pose" child of the view to
    // hang its rifle on.
    AddFighterLook(root, view, look);
    eng::Entity& reload = root.AddChild("reload");
    // 0.3 above the picture's top, measured from the body's middle: the fox gets 1.3 - 0.45 + 0.3
    // = 1.15.
    reload.localPosition = {0, look.height - bodySize.y / 2 + 0.3f};
    eng::Entity& bar = reload.AddChild("bar");
    auto& indicator = reload.AddComponent<ReloadingIndicator>();
    indicator.contentTr = &bar;
    indicator.barColor = Palette::kGold;
    indicator.backColor = Palette::kOutline.WithAlpha(0.85f);
    if (definition.weapon) {
        definition.weapon(root, muzzle);
    } else {
        auto& shooter = root.AddComponent<Shooter>();
        shooter.view = &view;
        shooter.shootPosTr = &muzzle;
        shooter.projectileInst = &BasicProjectile();
    }
    Fighter& f = definition.fighter ? definition.fighter(root) : root.AddComponent<Fighter>();
    f.view = &view;
    f.rbody = &rb;
    f.stats = &definition.stats;
    f.portrait = Art::Sprite(definition.portrait);
    f.jumpVfx = &JumpPuff();
    f.landVfx = &LandDust();
    f.damageVfx = &DamageEffect();
    f.heartDmgInst = &DamageHeartEffect();
    if (definition.ability) definition.ability(root);
}

}  // namespace cd::content
