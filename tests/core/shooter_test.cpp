// The weapon's reload and spread, projectiles' hits, shields and pushes.
#include <gmock/gmock.h>

#include "core/pushable.h"
#include "core/shield_interface.h"
#include "match_fixture.h"
#include "platform/time.h"

namespace cd::testing {
namespace {

// Fires real shots between fighters held in place and checks what follows: reload timing, spread,
// damage, shields, camera shake and pushes. Tests spawn fighters through Floating, take a step so
// that they are set up, then shoot through the scripted input or directly through the Shooter.
// Hits are awaited by stepping until no projectile is left. The parameterised suites build on the
// same fixture, so its stats can be changed before a fighter is spawned.
class Shooting : public MatchFixture {
  protected:
    Shooter& ShooterOf(Fighter& f) { return *f.GetComponent<Shooter>(); }
    // A fighter that floats in place.
    Fighter& Floating(Side s, eng::Vec2 at) {
        Fighter& f = MakeFighter(s, at);
        // Turning gravity off would still let a hit or a collision move the body, so both axes are
        // frozen as well; distances in the tests then stay exact.
        BodyOf(f).gravityScale = 0;
        BodyOf(f).freezeX = BodyOf(f).freezeY = true;
        return f;
    }
};

TEST_F(Shooting, ReloadRefusesShotsUntilItsTimeIsUp) {
    Fighter& f = Floating(Side::left, {0, 0});
    Step();
    SoundLog sounds;
    std::vector<bool> fired;
    auto shootAt = [&](float t) {
        StepUntil([&] { return eng::Time::time >= t; });
        // Counted right before the press, so shots that ended while waiting do not disturb the
        // comparison. The new projectile must exist as soon as the press returns.
        size_t before = Projectiles().size();
        InputOf(f).PressShoot();
        fired.push_back(Projectiles().size() > before);
    };
    shootAt(0.1f);
    // The shot at 0.1 s starts a 0.5 s reload that ends near 0.6 s, so this press is refused and
    // the one at 0.7 s fires.
    shootAt(0.4f);
    shootAt(0.7f);
    EXPECT_THAT(fired, ::testing::ElementsAre(true, false, true));
    EXPECT_EQ(sounds.Count("shoot"), 2);
    EXPECT_EQ(sounds.Count("reload"), 1);
    EXPECT_EQ(f.LastAnimTrigger(), "shoot");
}

TEST_F(Shooting, PausedGameStopsTheReload) {
    Fighter& f = Floating(Side::left, {0, 0});
    Step();
    Shooter& s = ShooterOf(f);
    ASSERT_TRUE(s.AttemptToShoot());
    // Six steps of 1/60 s are 0.1 s, about 0.2 of the reload, comfortably above the 0.1 checked
    // below.
    Step(6);
    float progress = s.Reloading01();
    EXPECT_GT(progress, 0.1f);
    eng::Time::timeScale = 0;
    // At normal speed these 60 steps would be a full second, twice the reload, so any progress
    // would show.
    Step(60);
    EXPECT_FLOAT_EQ(s.Reloading01(), progress);
    EXPECT_FALSE(s.AttemptToShoot());
    eng::Time::timeScale = 1;
    // About 0.4 s of the reload was left at the pause, so 0.5 s finishes it.
    StepSeconds(0.5f);
    EXPECT_TRUE(s.CanShoot());
    EXPECT_EQ(s.Reloading01(), 1);
}

TEST_F(Shooting, IndicatorShowsWhileReloading) {
    Fighter& f = Floating(Side::left, {0, 0});
    auto* indicator = f.entity().GetComponentInChildren<ReloadingIndicator>(true);
    Step();
    EXPECT_FALSE(indicator->IsShown());
    InputOf(f).PressShoot();
    // 15 steps are 0.25 s, half of the reload. The 0.3 s that follow bring the total to 0.55 s,
    // past its end.
    Step(15);
    EXPECT_TRUE(indicator->IsShown());
    EXPECT_NEAR(indicator->barFill, 0.5f, 0.05f);
    StepSeconds(0.3f);
    EXPECT_FALSE(indicator->IsShown());
}

struct SpreadCase {
    Side side;
    float accuracy;
};

class Spread : public Shooting, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(Spread, ShotsLeaveAlongTheFacingWithinTheAccuracy) {
    stats.accuracyData.Value = GetParam().accuracy;
    // Shorter than one step of 1/60 s, so the single Step at the end of the loop makes the weapon
    // ready again.
    stats.reloadDurationData.Value = 0.01f;
    Fighter& f = Floating(GetParam().side, {0, 0});
    Step();
    float facing = FaceDirection(GetParam().side);
    float widest = 0;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(ShooterOf(f).AttemptToShoot());
        // The previous shot was destroyed and a step has passed, so the last projectile is the one
        // just fired.
        Projectile* p = Projectiles().back();
        eng::Vec2 v = p->rb->velocity();
        EXPECT_NEAR(v.Length(), 12, 1e-3);
        EXPECT_GT(v.x * facing, 0);
        // Scaling a vector keeps the ratio of its parts, so this recovers the offset: (1, 0.2)
        // normalised is about (0.981, 0.196), and 0.196 / 0.981 is 0.2 again.
        float deviation = v.y / std::fabs(v.x);  // the vertical part before normalising
        EXPECT_LE(std::fabs(deviation), GetParam().accuracy + 1e-5f);
        widest = std::max(widest, std::fabs(deviation));
        EXPECT_EQ(p->Owner(), &f.entity());
        p->entity().Destroy();
        Step();
    }
    if (GetParam().accuracy > 0) {
        // Guards against a spread that is never applied. With an even spread, 40 shots all landing
        // in the inner half has a chance of 1 in 2^40.
        EXPECT_GT(widest, GetParam().accuracy / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Spread,
                         ::testing::Values(SpreadCase{Side::left, 0}, SpreadCase{Side::right, 0},
                                           SpreadCase{Side::left, 0.2f},
                                           SpreadCase{Side::right, 0.2f}));

TEST_F(Shooting, HitDamagesCreditsTheShooterAndEndsTheShot) {
    MakeCam();
    int impacts = 0;
    eng::Template impact{"Impact", [&](eng::Entity&) { ++impacts; }};
    // The old build function is copied into inner first, since the assignment replaces it; the new
    // one runs it and then swaps the hit effect.
    projectileTemplate.build = [inner = projectileTemplate.build, &impact](eng::Entity& e) {
        inner(e);
        e.GetComponent<Projectile>()->hitVfx = &impact;
    };
    Fighter& l = Floating(Side::left, {-3, 0});
    Fighter& r = Floating(Side::right, {3, 0});
    eng::Entity* damager = nullptr;
    auto sub = HealthOf(r).diedEvent.Subscribe([&](eng::Entity* d) { damager = d; });
    Step();
    SoundLog sounds;
    // A shot takes 1 health, so this makes the first hit fatal and lets diedEvent name the
    // shooter.
    HealthOf(r).health = 1;
    ASSERT_TRUE(ShooterOf(l).AttemptToShoot());
    // The fighters are 6 units apart, about half a second at speed 12; 120 steps allow two
    // seconds.
    EXPECT_TRUE(StepUntil([&] { return Projectiles().empty(); }, 120));
    sub.Reset();
    EXPECT_EQ(HealthOf(l).getHealth(), 3);  // its own shot never touches it
    EXPECT_FALSE(HealthOf(r).IsAlive());
    EXPECT_EQ(damager, &l.entity());
    EXPECT_EQ(impacts, 1);
    EXPECT_EQ(sounds.Count("hit rock"), 1);
}

TEST_F(Shooting, ShotsBeyondTheViewAreRemoved) {
    Cam& cam = MakeCam();
    stats.bulletSpeedData.Value = 30;
    Fighter& f = Floating(Side::left, {0, 0});
    Step();
    ASSERT_TRUE(ShooterOf(f).AttemptToShoot());
    eng::Vec2 last;
    EXPECT_TRUE(StepUntil(
        [&] {
            auto ps = Projectiles();
            // Returns before touching last, which therefore keeps the position seen at the check
            // before the removal.
            if (ps.empty()) return true;
            last = ps[0]->entity().Position();
            return false;
        },
        200));
    // Checked before each step: it goes on the step after the one that took it past 4 units.
    EXPECT_GT(last.x, cam.Width() + 4);
    // One step at speed 30 covers 0.5 units, the furthest a shot can overshoot the limit before it
    // goes; 0.01 allows for rounding.
    EXPECT_LT(last.x, cam.Width() + 4 + 30.0f / 60 + 0.01f);
}

class TestShield : public eng::Component, public IShield {
  public:
    eng::Collider* GetCollider() override { return GetComponent<eng::Collider>(); }
};

TEST_F(Shooting, ShotPassesThroughTheShootersOwnShieldButNotAnother) {
    Fighter& l = Floating(Side::left, {-3, 0});
    Fighter& r = Floating(Side::right, {3, 0});
    // The muzzle sits about 0.71 from the fighter's centre, inside this radius of 1.2, so the
    // shooter's own shot starts within its shield and has to get out.
    auto shield = [](Fighter& f) {
        eng::Entity& s = f.entity().AddChild("shield");
        s.AddComponent<eng::CircleCollider>().radius = 1.2f;
        s.AddComponent<Health>().Init(5);
        s.AddComponent<TestShield>();
        return s.GetComponent<Health>();
    };
    Health* own = shield(l);
    Step();
    ASSERT_TRUE(ShooterOf(l).AttemptToShoot());
    ASSERT_TRUE(StepUntil([&] { return Projectiles().empty(); }, 120));
    EXPECT_EQ(own->getHealth(), 5);
    EXPECT_EQ(HealthOf(r).getHealth(), 2);

    Health* theirs = shield(r);
    // Longer than the 0.5 s reload, however little of it the first flight used up.
    StepSeconds(0.6f);
    ASSERT_TRUE(ShooterOf(l).AttemptToShoot());
    ASSERT_TRUE(StepUntil([&] { return Projectiles().empty(); }, 120));
    // The second shield takes the hit, 5 to 4, and the fighter behind it keeps the 2 left by the
    // first shot.
    EXPECT_EQ(theirs->getHealth(), 4);
    EXPECT_EQ(HealthOf(r).getHealth(), 2);
}

TEST_F(Shooting, HitShakesTheCamera) {
    MakeCam();
    Fighter& l = Floating(Side::left, {-3, 0});
    Floating(Side::right, {3, 0});
    Step();
    ShooterOf(l).AttemptToShoot();
    ASSERT_TRUE(StepUntil([&] { return Projectiles().empty(); }, 120));
    EXPECT_TRUE(Cam::inst()->shaking);
    // The left fighter shoots towards +x, and the shake follows the shot's direction.
    EXPECT_NEAR(Cam::inst()->shakeDir.x, 1, 1e-4);
    EXPECT_EQ(Cam::inst()->shakeForce, 0.2f);
}

struct PushCase {
    eng::Vec2 push, impulse;
};

class Push : public Shooting, public ::testing::WithParamInterface<PushCase> {};

TEST_P(Push, IsCappedAtTheMaximumForce) {
    eng::Entity& e = scene().CreateEntity("box");
    auto& rb = e.AddComponent<eng::Rigidbody>();
    rb.gravityScale = 0;
    // With mass 1 the change of velocity equals the impulse, so velocity can be compared with it
    // directly.
    rb.mass = 1;
    e.AddComponent<eng::BoxCollider>();
    auto& p = e.AddComponent<Pushable>();
    Step();
    // The cap of 6 applies to the length, not to each axis: (6, 8) has length 10 and is scaled by
    // 0.6 to (3.6, 4.8). A push of 3 passes unchanged.
    p.Push(GetParam().push);
    EXPECT_NEAR(rb.velocity().x, GetParam().impulse.x, 1e-4);
    EXPECT_NEAR(rb.velocity().y, GetParam().impulse.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, Push,
                         ::testing::Values(PushCase{{9, 0}, {6, 0}}, PushCase{{3, 0}, {3, 0}},
                                           PushCase{{-9, 0}, {-6, 0}},
                                           PushCase{{6, 8}, {3.6f, 4.8f}}));

TEST_F(Shooting, HitOnAPushableKnocksItAlongTheShot) {
    Fighter& l = Floating(Side::left, {-3, 0});
    eng::Entity& box = scene().CreateEntity("box");
    // The height 0.1 matches the muzzle's, so the shot meets the box at its middle.
    box.SetPosition({2, 0.1f});
    auto& rb = box.AddComponent<eng::Rigidbody>();
    rb.gravityScale = 0;
    rb.mass = 1;
    box.AddComponent<eng::BoxCollider>();
    box.AddComponent<Pushable>();
    Step();
    ShooterOf(l).AttemptToShoot();
    ASSERT_TRUE(StepUntil([&] { return Projectiles().empty(); }, 120));
    EXPECT_NEAR(rb.velocity().x, 6, 0.2f);  // 12 along x, capped at 6
}

}  // namespace
}  // namespace cd::testing
