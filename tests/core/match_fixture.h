/*
 * Sets up a match in code, without authored scenes. The fixture's constructor fills one set of
 * stats and two templates, whose build functions run on a new entity at each instantiation.
 * MakeFighter spawns from the fighter template, adds the scripted input and then wires the fighter
 * to its side. Fighters point at the fixture's own stats, portrait and projectile template, so a
 * change to one of these is shared between them. SoundLog stands apart and collects the sound
 * groups played during its lifetime.
 */
#pragma once
// A small arena for match tests: a camera, platforms, and fighters built from one template
// given a code-driven input at spawn, so each test sets up only what it changes.
#include <string>
#include <vector>

#include "arena/cam.h"
#include "core/fighter.h"
#include "core/fighter_stats.h"
#include "core/health.h"
#include "core/projectile.h"
#include "core/reloading_indicator.h"
#include "core/sfx.h"
#include "core/shooter.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/harness.h"
#include "testing/code_driven_fighter_input.h"
#include "testing/empty_effect.h"
#include "testing/fighter_wiring.h"
#include "testing/wired_cam.h"

namespace cd::testing {

// Records what a global or member event delivered while the recorder lives.
class SoundLog {
  public:
    // The handler keeps this object's address, so a log has to stay where it was built while it
    // listens.
    SoundLog()
        : sub_(
              Sfx::playedEvent().Subscribe([this](const std::string& g) { played.push_back(g); })) {
    }
    ~SoundLog() { sub_.Reset(); }
    int Count(const std::string& group) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise: "shoot", "reload", "shoot" gives 2
        // for "shoot".
        for (auto& g : played) n += g == group;
        return n;
    }
    std::vector<std::string> played;

  private:
    // Declared after played, so the list already exists when the subscription is made.
    eng::Subscription sub_;
};

class MatchFixture : public testing_support::Harness {
  protected:
    MatchFixture() {
        // Tests count on these values: a 0.5 s reload, shots that fly straight because accuracy is
        // 0, 3 health so that one hit leaves 2, and a bullet speed of 12, which is twice the push
        // cap. A test that needs others changes them in its own body.
        stats.name = "TestFighter";
        stats.jumpsAmountData.Value = 2;
        stats.reloadDurationData.Value = 0.5f;
        stats.accuracyData.Value = 0;
        stats.maxHealthData.Value = 3;
        stats.bulletSpeedData.Value = 12;
        stats.maxJumpHeightData.Value = 3;
        stats.cratesAmountData.Value = 3;

        projectileTemplate = {"TestProjectile", [](eng::Entity& root) {
                                  auto& rb = root.AddComponent<eng::Rigidbody>();
                                  // No gravity, so a shot keeps its height and its speed along the
                                  // whole flight.
                                  rb.gravityScale = 0;
                                  // At 30 units per second and 60 steps per second a shot moves
                                  // 0.5 a step, more than its own width of 0.3, so checking just
                                  // its end positions could miss a thin target.
                                  rb.continuous = true;
                                  auto& c = root.AddComponent<eng::CircleCollider>();
                                  c.radius = 0.15f;
                                  c.isTrigger = true;
                                  auto& p = root.AddComponent<Projectile>();
                                  p.shootVfx = p.hitVfx = &EmptyEffect();
                              }};
        // Captures the fixture because the fighter takes the addresses of its stats, portrait and
        // projectile template; these must outlive the fighters.
        fighterTemplate = {"TestFighter", [this](eng::Entity& root) {
                               auto& rb = root.AddComponent<eng::Rigidbody>();
                               rb.freezeRotation = true;
                               auto& box = root.AddComponent<eng::BoxCollider>();
                               box.size = {0.8f, 1.2f};
                               box.friction = 0;
                               root.AddComponent<Health>();
                               root.AddComponent<eng::Animator>();
                               eng::Entity& view = root.AddChild("view");
                               eng::Entity& muzzle = view.AddChild("muzzle");
                               // Being a child of the view, the muzzle moves with it. At 0.7 from
                               // the centre, a shot of radius 0.15 begins at 0.55, clear of the
                               // body's half width of 0.4.
                               muzzle.localPosition = {0.7f, 0.1f};
                               eng::Entity& reload = root.AddChild("reload");
                               reload.localPosition = {0, 1};
                               eng::Entity& content = reload.AddChild("content");
                               reload.AddComponent<ReloadingIndicator>().contentTr = &content;
                               auto& shooter = root.AddComponent<Shooter>();
                               shooter.view = &view;
                               shooter.shootPosTr = &muzzle;
                               // Held by address, so a test that replaces the template's build
                               // function changes what the fighters shoot.
                               shooter.projectileInst = &projectileTemplate;
                               auto& f = root.AddComponent<Fighter>();
                               f.view = &view;
                               f.rbody = &rb;
                               f.stats = &stats;
                               f.portrait = &portrait;
                               f.jumpVfx = f.landVfx = f.damageVfx = f.heartDmgInst =
                                   &EmptyEffect();
                           }};
    }

    // halfHeight runs from the centre to the top edge, so the default 5 shows 10 units of height.
    Cam& MakeCam(eng::Vec2 at = {}, float halfHeight = 5) {
        eng::Entity& e = scene().CreateEntity("Camera");
        e.SetPosition(at);
        Cam& cam = AddWiredCam(e);
        // Set after AddWiredCam so that the size asked for stands, whatever the wiring did.
        cam.orthographicSize = halfHeight;
        return cam;
    }

    eng::Entity& MakePlatform(eng::Vec2 center, eng::Vec2 size, std::string tag = "Platform") {
        eng::Entity& e = scene().CreateEntity("Platform");
        e.tag = std::move(tag);
        e.SetPosition(center);
        e.AddComponent<eng::BoxCollider>().size = size;
        return e;
    }

    Fighter& MakeFighter(Side side, eng::Vec2 at) {
        eng::Entity& e = scene().Instantiate(fighterTemplate, at);
        // Added before wiring.Init, so the fighter already has its input when it is wired.
        e.AddComponent<CodeDrivenFighterInput>();
        auto& f = *e.GetComponent<Fighter>();
        wiring.Init(f, side);
        return f;
    }

    // Needs a fighter from MakeFighter: the template alone has no scripted input, and the result
    // is dereferenced unchecked.
    static CodeDrivenFighterInput& InputOf(Fighter& f) {
        return *f.GetComponent<CodeDrivenFighterInput>();
    }
    static eng::Rigidbody& BodyOf(Fighter& f) { return *f.GetComponent<eng::Rigidbody>(); }
    static Health& HealthOf(Fighter& f) { return *f.GetComponent<Health>(); }

    std::vector<Projectile*> Projectiles() { return scene().FindAll<Projectile>(); }

    FighterStats stats;
    FighterWiring wiring;
    eng::Sprite portrait;
    eng::Template projectileTemplate;
    eng::Template fighterTemplate;
};

}  // namespace cd::testing
