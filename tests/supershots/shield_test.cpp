// The shield: a one-hit bubble left where its user stood, which its owner's body and shots
// pass through and which stops the first thing of anybody else's that hits it hard enough.
#include "supershots/shield.h"

#include "content/supershots.h"
#include "core/projectile.h"
#include "platform/particles/particle_system.h"
#include "supershot_fixture.h"
#include "supershots/shield_itself.h"

namespace cd::testing {
namespace {

// Raises shields around fighters and checks what breaks them, what passes through and when their
// supershot ends. Raise fires a copy and returns its Shield, which points to the barrier, a
// separate entity holding the health that hits are taken from. Floating fighters have no gravity
// and both axes frozen, so a bubble or fighter changes place only when a test moves it. Barriers
// and LiveCopies skip entities being destroyed, so a broken shield drops out of both after a step.
class ShieldTest : public SupershotFixture {
  protected:
    // A fighter hanging still where it is put, so only what a test does moves it.
    Fighter& Floating(Side side, eng::Vec2 at) {
        Fighter& f = MakeFighter(side, at);
        BodyOf(f).gravityScale = 0;
        BodyOf(f).freezeX = BodyOf(f).freezeY = true;
        return f;
    }

    // Fires a shield supershot as `by` would; returns the supershot copy.
    Shield& Raise(Fighter& by) {
        eng::Entity& copy = scene().Instantiate(*content::SupershotNamed("ShieldSupershot"));
        copy.GetComponent<Supershot>()->Use(&by);
        return *copy.GetComponent<Shield>();
    }

    static ShieldItself& BarrierOf(Shield& s) {
        EXPECT_NE(s.barrier.Get(), nullptr);
        return *s.barrier.Get();
    }

    // Only the horizontal direction is passed on. The shooter may be null, in which case the shot
    // is given no owner.
    Projectile& Shoot(Fighter* by, eng::Vec2 from, eng::Vec2 dir) {
        eng::Entity& shot = scene().Instantiate(projectileTemplate, from);
        auto& p = *shot.GetComponent<Projectile>();
        p.Init(by ? &by->entity() : nullptr, {dir, 0}, 12);
        return p;
    }

    bool Live(const eng::Entity& e) { return !e.IsDestroying(); }

    std::vector<ShieldItself*> Barriers() {
        std::vector<ShieldItself*> out;
        for (ShieldItself* barrier : scene().FindAll<ShieldItself>())
            if (Live(barrier->entity())) out.push_back(barrier);
        return out;
    }
};

TEST_F(ShieldTest, StaysWhereItWasRaisedAndEachOneStandsAlone) {
    Fighter& user = Floating(Side::left, {-2, 1});
    Shield& first = Raise(user);
    // Moving the user after the first shield is raised shows that a bubble is not attached to its
    // user: the first stays at height 1, the second rises at 4.
    user.entity().SetPosition({-2, 4});
    Shield& second = Raise(user);
    Step(30);
    ASSERT_EQ(Barriers().size(), 2u);
    EXPECT_EQ(BarrierOf(first).entity().Position(), (eng::Vec2{-2, 1}));
    EXPECT_EQ(BarrierOf(second).entity().Position(), (eng::Vec2{-2, 4}));
    EXPECT_EQ(LiveCopies().size(), 2u) << "an untouched shield keeps its supershot live";

    BarrierOf(first).health->damage(nullptr, 1, {1, 0, 0});
    Step();
    ASSERT_EQ(Barriers().size(), 1u);
    // Comparing pointers rather than counts proves that the untouched barrier is the survivor.
    EXPECT_EQ(Barriers()[0], second.barrier.Get());
    ASSERT_EQ(LiveCopies().size(), 1u);
    EXPECT_EQ(LiveCopies()[0], second.supershot);
}

struct HitCase {
    float damage;
    bool breaks;
};

class ShieldHits : public ShieldTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ShieldHits, BreaksOnlyWhenItsOnePointIsSpent) {
    Fighter& user = Floating(Side::left, {0, 0});
    Shield& shield = Raise(user);
    ShieldItself& barrier = BarrierOf(shield);
    // Has to exist before the damage, or the breaking sound would be missed.
    SoundLog sounds;
    barrier.health->damage(nullptr, GetParam().damage, {1, 0, 0});
    Step();
    const bool broken = Barriers().empty();
    EXPECT_EQ(broken, GetParam().breaks);
    EXPECT_EQ(sounds.Count("shield out"), broken ? 1 : 0);
    EXPECT_EQ(LiveCopies().empty(), broken) << "the supershot ends with its barrier";
    EXPECT_EQ(scene().FindAll<eng::ParticleSystem>().empty(), !broken) << "the shards";
    // The barrier may be followed only while unbroken; after a hit of 0.5 it has 0.5 of its one
    // point left.
    if (!broken) {
        EXPECT_FLOAT_EQ(shield.barrier->health->getHealth(), 1 - GetParam().damage);
    }
}

// Below, exactly at and beyond the one point: spending it exactly is enough to break, and
// overspending still gives a single sound.
INSTANTIATE_TEST_SUITE_P(Damage, ShieldHits,
                         ::testing::Values(HitCase{0.5f, false}, HitCase{1, true},
                                           HitCase{3, true}));

TEST_F(ShieldTest, StopsTheFirstEnemyShotOnlyAndSparesWhoStandsInside) {
    Fighter& user = Floating(Side::left, {0, 0});
    Fighter& enemy = Floating(Side::right, {6, 0});
    Raise(user);
    Step();
    // The shot starts between the enemy and the bubble, so it has to meet the rim before it can
    // reach the user at x 0.
    Shoot(&enemy, {4, 0}, {-1, 0});
    Step(20);
    EXPECT_TRUE(Projectiles().empty()) << "the shot ends on the bubble";
    EXPECT_TRUE(Barriers().empty());
    EXPECT_FLOAT_EQ(HealthOf(user).getHealth(), HealthOf(user).InitialHealth());

    // The bubble is gone: the next shot reaches the fighter it guarded.
    Shoot(&enemy, {4, 0}, {-1, 0});
    // The same shot again, with nothing changed but the missing bubble, so the lost health shows
    // that the first was stopped by it.
    Step(20);
    EXPECT_LT(HealthOf(user).getHealth(), HealthOf(user).InitialHealth());
}

TEST_F(ShieldTest, TheOwnerShootsOutOfItsOwnBubble) {
    Fighter& user = Floating(Side::left, {0, 0});
    Fighter& enemy = Floating(Side::right, {5, 0});
    Raise(user);
    Step();
    // About 0.71 from the centre, inside a bubble roughly 1.1 in radius, so the shot must cross
    // the rim from within to reach the enemy at x 5.
    Shoot(&user, {0.7f, 0.1f}, {1, 0});
    Step(30);
    EXPECT_EQ(Barriers().size(), 1u);
    EXPECT_LT(HealthOf(enemy).getHealth(), HealthOf(enemy).InitialHealth()) << "the shot got out";
}

// Who drops onto a bubble from above: its owner or the opponent.
class ShieldBodies : public ShieldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShieldBodies, TheOwnerFallsThroughWhereAnEnemyLandsOnTop) {
    const bool owner = GetParam();
    Fighter& user = Floating(Side::left, {0, 0});
    Shield& shield = Raise(user);
    // The owner is the same fighter the bubble was raised around, lifted to height 3 while the
    // bubble stays at the origin.
    Fighter& faller = owner ? user : MakeFighter(Side::right, {0, 3});
    faller.entity().SetPosition({0, 3});
    // These two lines undo Floating for the vertical axis only; the owner's x stays frozen, so it
    // drops straight onto the bubble.
    BodyOf(faller).freezeY = false;
    BodyOf(faller).SetGravityScale(1);
    StepSeconds(1.5f);
    if (owner)
        EXPECT_LT(faller.entity().Position().y, -3);
    else
        EXPECT_GT(faller.entity().Position().y, 1.1f) << "rests on the bubble";
    // Landing on the bubble or falling through it costs it nothing; only damage to its health ends
    // it.
    EXPECT_FALSE(shield.entity().IsDestroying()) << "a body is no hit";
}

INSTANTIATE_TEST_SUITE_P(Faller, ShieldBodies, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Owner" : "Enemy"; });

}  // namespace
}  // namespace cd::testing
